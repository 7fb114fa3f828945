// The loan statement window.
#include "loans/windows/LoanStatementWindow.h"

#include "db/Session.h"
#include "layout/ReportTexts.h"
#include "layout/Twips.h"
#include "loans/LoanLookups.h"
#include "loans/LoanReportLayouts.h"
#include "loans/windows/LoansWindows.h"
#include "reports/windows/StatementWindows.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/windows/VoucherWindow.h"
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

LoanStatementWindow::LoanStatementWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ShowName = "CmdPreview", .ShowCaption = "&Show"})
{
    setObjectName("LoanStatement");
    setWindowTitle("Loan Statement");
    setFixedSize(TwipsToPixels(13665), TwipsToPixels(6960));

    BuildPicker(this);
    CmdPreview = ShowButton();
    CmdPreview->setEnabled(true);
    CmdPrint = PrintButton();
    ExportButton()->hide();
    CmdClose = NamedButton(this, "&Close", "CmdClose");
    ListView1 = Grid();
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);

    BuildDataMenu(this);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(StatementTopRow(PickerGrid(), {CmdPreview, CmdPrint, CmdClose}));
    outer->addWidget(ListView1, 1);

    InstallKeys();
    InstallCopyKey(this, [this] { Run([this] { mnucopy_Click(); }); });
    ConnectPicker(
        this, [this] { Run([this] { TxtSearch_Change(); }); }, NormalizeDateBox);
    ListView1->installEventFilter(this);
    connect(CmdClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
    connect(MnuVno, &QAction::triggered, this, [this] { LoadVoucher(); });
    connect(mnucopy, &QAction::triggered, this, [this] { Run([this] { mnucopy_Click(); }); });
    connect(ListView1, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        SelectRow(index.row());
        LoadVoucher();
    });
}

void LoanStatementWindow::LoadWindow()
{
    Run([this] {
        SetColumns(LoanStatementColumns());
        accounts_ = ReadLoanAccountChoices(session_.MainConnection());
        ApplyOpenerOnLoad(session_, frame_, OpenerRule::LockOpener);
    });
}

void LoanStatementWindow::TxtSearch_Change()
{
    choices_ = AccountsBeginning(accounts_, TxtSearch->text());
    ShowChoices(choices_);
}

void LoanStatementWindow::TxtSearch_LostFocus()
{
    const int row = ChosenRow(choices_.size());
    lblaccode->setText(row >= 0 ? CodeText(choices_[size_t(row)].Code, 3) : QString());
    LstText->hide();
}

void LoanStatementWindow::TxtSearch_Enter()
{
    const std::optional<AccountChoice> chosen = TakeChoice(choices_);
    if (!chosen) {
        code_ = 0;
        CmdPreview->setEnabled(false);
        CmdPrint->setEnabled(false);
        return;
    }
    code_ = chosen->Code;
    ShowDateSpan(AccountDates(session_.MainConnection(), code_, std::nullopt));
    CmdPreview->setEnabled(true);
    lblaccode->setText(CodeText(code_, 3));
}

void LoanStatementWindow::CmdPreview_Click()
{
    const StatementDates dates = PickedDates();
    if (Refused(CheckStatementInput(code_, dates)))
        return;
    const QSqlDatabase db = session_.MainConnection();
    run_ = {};
    ShowReport([&](Report& report, const ReportProgress& progress) {
        run_ = BuildLoanStatement(db, code_, dates, report, progress);
    });
}

void LoanStatementWindow::RowsShown()
{
    CmdPrint->setEnabled(run_.LineCount > 0);
}

ReportPreviewWindow* LoanStatementWindow::CmdPrint_Click()
{
    ReportPreviewWindow* preview = nullptr;
    Run([&] {
        ReportLayout layout = LoanStateLayout();
        preview = PrintReport(
            layout,
            LoanStatementPrintRecipe(run_.AccountName, code_,
                                     GetLoanRate(session_.MainConnection(), code_), PickedDates()));
    });
    return preview;
}

LoanStatementVoucher LoanStatementWindow::SelectedVoucher() const
{
    const int row = SelectedRow();
    return row >= 0 && row < int(run_.Vouchers.size()) ? run_.Vouchers[size_t(row)]
                                                       : LoanStatementVoucher{};
}

void LoanStatementWindow::LoadVoucher()
{
    TrapAs(PromptIcon::Information, false, [this] {
        const LoanStatementVoucher voucher = SelectedVoucher();
        if (!AskYesNo(kOpenVoucherQuestion, true, PromptIcon::Question) || !frame_)
            return;
        switch (LoanStatementDrillDown(voucher, session_.CurrentFyear)) {
        case LoanDrillDown::Nothing:
            return;
        case LoanDrillDown::OpeningRefused:
            ShowMessage(kOpeningVoucherMessage, PromptIcon::Critical);
            return;
        case LoanDrillDown::OtherYearRefused:
            ShowMessage(kOnlyCurrentYearMessage, PromptIcon::Critical);
            return;
        case LoanDrillDown::Receipt:
            session_.OpenVoucherNo = voucher.VoucherNo;
            session_.VoucherOpenMode = kFinalTransMode;
            RunCommand(LoanCommand::OpenReceipt, *frame_,
                       {.Caller = objectName(),
                        .VoucherNo = voucher.VoucherNo,
                        .Fyear = voucher.Fyear,
                        .Mode = "Edit"});
            return;
        case LoanDrillDown::Disbursement:
            session_.OpenVoucherNo = voucher.VoucherNo;
            session_.VoucherOpenMode = kFinalTransMode;
            ShowMessage(kLoanVoucherMessage, PromptIcon::Critical);
            return;
        case LoanDrillDown::Voucher:
            Refused(FinalTransOpen(session_, *frame_, voucher.VoucherNo, voucher.Fyear));
            return;
        }
    });
}

QString LoanStatementWindow::ExportText()
{
    std::vector<int> chosen;
    for (const QModelIndex& index : ListView1->selectionModel()->selectedRows())
        chosen.push_back(index.row());
    std::sort(chosen.begin(), chosen.end());
    const ReportRows& rows = Shown().RowsOrNone();
    ReportRowList selected;
    for (const int row : chosen)
        selected.Add({.Cells = rows.Cells(row), .Kind = rows.Kind(row), .Code = rows.Code(row)});
    return ReportExportText(Shown().Headings(), selected);
}

void LoanStatementWindow::mnucopy_Click()
{
    PutExportOnClipboard(ExportText());
}

QMenu* LoanStatementWindow::PopupDataMenu(int row, const QPoint& globalPos)
{
    SelectRow(row);
    if (SelectedVoucher().VoucherNo == 0 && !SelectedVoucher().Opening)
        return nullptr;
    MnuData->popup(globalPos);
    return MnuData;
}

void LoanStatementWindow::Closing()
{
    ApplyOpenerOnClose(session_, frame_, OpenerRule::LockOpener);
}

bool LoanStatementWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto gotFocus = [this] {
        Run([this] { TxtSearch_Change(); });
        LstText->hide();
    };
    if (PickerEvent(watched, event,
                    {.GotFocus = gotFocus,
                     .LostFocus = [this] { TxtSearch_LostFocus(); },
                     .Enter = [this] { Run([this] { TxtSearch_Enter(); }); }}))
        return true;
    if (watched == ListView1 && EnterPress(event)) {
        SelectRow(ListView1->currentIndex().row());
        LoadVoucher();
        return true;
    }
    return ReportWindow::eventFilter(watched, event);
}
