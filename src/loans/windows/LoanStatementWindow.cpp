// The loan statement window.
#include "loans/windows/LoanStatementWindow.h"

#include "db/Session.h"
#include "layout/CommonRows.h"
#include "layout/ReportTexts.h"
#include "layout/Twips.h"
#include "loans/LoanLookups.h"
#include "loans/LoanReportLayouts.h"
#include "reports/windows/StatementWindows.h"
#include "widgets/Commands.h"
#include "widgets/DateBox.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/ReportPreviewWindow.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What the statement's lines open: the disbursement (or the opening balances' voucher, or a
// payment voucher that paid the loan out) and the receipts.
const std::vector<TargetKind> kLineTargets = {TargetKind::LoanPayout, TargetKind::OpeningVoucher,
                                              TargetKind::Voucher, TargetKind::LoanReceipt};

} // namespace

// Builds the picker, the Show, Print and Close buttons and the grid. Show is the report window's
// own show button, named "CmdPreview" and captioned "&Show".
LoanStatementWindow::LoanStatementWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ShowName = "CmdPreview", .ShowCaption = "&Show"})
{
    setObjectName("LoanStatement");
    setWindowTitle("Loan Statement");
    setFixedSize(TwipsToPixels(13665), TwipsToPixels(6960));

    // Typing or pressing Enter in the search box re-filters the accounts. Gaining focus also
    // filters but then hides the list, so the list appears only once the user types. Leaving the
    // box just updates the code label.
    BuildPicker(this, {.Changed = [this] { Run([this] { TxtSearch_Change(); }); },
                       .GotFocus =
                           [this] {
                               Run([this] { TxtSearch_Change(); });
                               LstText->hide();
                           },
                       .LostFocus = [this] { TxtSearch_LostFocus(); },
                       .Enter = [this] { Run([this] { TxtSearch_Enter(); }); },
                       .DateLeft = NormalizeDateBox});
    CmdPreview = ShowButton();
    // Show starts enabled; an Enter that picks no account disables it again.
    CmdPreview->setEnabled(true);
    CmdPrint = PrintButton();
    ExportButton()->hide();
    CmdClose = NamedButton(this, "&Close", "CmdClose");
    ListView1 = Grid();
    // Several rows can be selected at once, and Exported copies all of them.
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // The statement's lines open the four target kinds, and the "Load Voucher" menu item offers
    // the same kinds.
    SetDrillDowns({.Opens = kLineTargets,
                   .Items = {{"Load Voucher", "MnuVno", kLineTargets}},
                   .ExportCaption = "Export to Ms Excel",
                   .ExportName = "mnucopy"});

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(ReportTopRow(PickerGrid(), {CmdPreview, CmdPrint, CmdClose}));
    outer->addWidget(ListView1, 1);

    InstallKeys();
    InstallCopyKey(this, [this] { Run([this] { mnucopy_Click(); }); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
}

void LoanStatementWindow::LoadWindow()
{
    Run([this] {
        SetColumns(LoanStatementColumns());
        // accounts_ is the full list that TxtSearch_Change filters, so nothing can be found until
        // it is read here.
        accounts_ = ReadLoanAccountChoices(session_.MainConnection());
        // The lock taken on the opener here is released by the same rule in Closing.
        ApplyOpenerOnLoad(session_, frame_, OpenerRule::LockOpener);
    });
}

void LoanStatementWindow::TxtSearch_Change()
{
    // choices_ is kept so that LostFocus and Enter index the very list that was shown.
    choices_ = AccountsBeginning(accounts_, TxtSearch->text());
    ShowChoices(choices_);
}

void LoanStatementWindow::TxtSearch_LostFocus()
{
    // A negative row means nothing is chosen and the label is blanked. code_ is left unchanged
    // here; only Enter sets it.
    const int row = ChosenRow(choices_.size());
    lblaccode->setText(row >= 0 ? CodeText(choices_[size_t(row)].Code, 3) : QString());
    LstText->hide();
}

void LoanStatementWindow::TxtSearch_Enter()
{
    const std::optional<AccountChoice> chosen = TakeChoice(choices_);
    if (!chosen) {
        // Clearing code_ makes a later Show fail its input check instead of reusing the previous
        // account.
        code_ = 0;
        CmdPreview->setEnabled(false);
        CmdPrint->setEnabled(false);
        return;
    }
    code_ = chosen->Code;
    // The date span is read for the chosen account. Print stays as it was until RowsShown runs
    // after a report.
    ShowDateSpan(AccountDates(session_.MainConnection(), code_, std::nullopt));
    CmdPreview->setEnabled(true);
    lblaccode->setText(CodeText(code_, 3));
}

void LoanStatementWindow::CmdPreview_Click()
{
    const StatementDates dates = PickedDates();
    // When the code or dates are refused, the window returns without building a report.
    if (Refused(CheckStatementInput(code_, dates)))
        return;
    const QSqlDatabase db = session_.MainConnection();
    // The request copies code_ and the dates at the moment of the click.
    const LoanStatementRequest request{code_, dates};
    ShowReport([&](Report& report, const ReportProgress& progress) {
        BuildLoanStatement(db, request, report, progress);
    });
}

void LoanStatementWindow::RowsShown()
{
    // Print is enabled only when the shown report has at least one line.
    CmdPrint->setEnabled(Shown().LineCount > 0);
}

ReportPreviewWindow* LoanStatementWindow::CmdPrint_Click()
{
    ReportPreviewWindow* preview = nullptr;
    Run([&] {
        ReportLayout layout = LoanStateLayout();
        // The rate is read from the database for code_ when printing, and the dates are the
        // picker's at that time.
        preview = PrintRows(PrintedDates(Shown().RowsOrNone(), 1, 1), layout,
                            LoanStatementPrintRecipe(Shown().Subject, code_,
                                                     GetLoanRate(session_.MainConnection(), code_),
                                                     PickedDates()));
    });
    return preview;
}

ExportTable LoanStatementWindow::Exported()
{
    std::vector<int> chosen;
    for (const QModelIndex& index : ListView1->selectionModel()->selectedRows())
        chosen.push_back(index.row());
    // The rows are sorted so the export follows the grid order rather than the click order. For
    // example, selecting rows 5 and then 2 exports row 2 before row 5.
    std::sort(chosen.begin(), chosen.end());
    const ReportRows& rows = Shown().RowsOrNone();
    ReportRowList selected;
    for (const int row : chosen)
        selected.Add({.Cells = rows.Cells(row), .Kind = rows.Kind(row)});
    return ReportExport(Shown().Columns, selected);
}

void LoanStatementWindow::mnucopy_Click()
{
    // The copy key and the "Export to Ms Excel" menu both end here.
    PutExportOnClipboard(Exported());
}

void LoanStatementWindow::Closing()
{
    // Releases the opener lock that LoadWindow took.
    ApplyOpenerOnClose(session_, frame_, OpenerRule::LockOpener);
}
