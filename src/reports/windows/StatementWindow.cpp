// The account statement window.
#include "reports/windows/StatementWindow.h"

#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "layout/ReportTexts.h"
#include "layout/Twips.h"
#include "reports/StatementLayouts.h"
#include "reports/windows/StatementWindows.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/ReportPreviewWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Both report base classes meet here: ReportWindow supplies the Show, Print and Export buttons and
// the grid, and ReportPicker supplies the account name box, its list and the date pair that the
// handlers below read.
StatementWindow::StatementWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ShowName = "CmdPreview", .ShowCaption = "&Show"})
{
    setObjectName("Statement");
    setWindowTitle("Statement");
    setFixedSize(TwipsToPixels(13245), TwipsToPixels(8610));

    // Typing and Enter run their handlers inside Run. Entering the box goes through
    // TxtSearch_GotFocus, which calls Run itself. Leaving the box only hides the list. A date box
    // is checked with CheckDateBox when it is left.
    BuildPicker(this, {.Changed = [this] { Run([this] { TxtSearch_Change(); }); },
                       .GotFocus = [this] { TxtSearch_GotFocus(); },
                       .LostFocus = [this] { TxtSearch_LostFocus(); },
                       .Enter = [this] { Run([this] { TxtSearch_Enter(); }); },
                       .DateLeft = CheckDateBox});
    ChBillCount = NamedTick(this, "Bill Details", "ChBillCount");
    CmdPreview = ShowButton();
    CmdPrint = PrintButton();
    // The export button is hidden, so the spreadsheet export is reached through the Data menu item
    // named "mnucopy" or through ExportPressed.
    ExportButton()->hide();
    CmdClose = NamedButton(this, "&Close", "CmdClose");
    ListView1 = Grid();

    Menu = new QMenuBar(this);
    MnuReFresh = Menu->addMenu("Refresh");
    MnuReFresh->setObjectName("MnuReFresh");
    // "Data" pops up over a voucher's line, not over the opening or closing rows.
    SetDrillDowns({.Opens = {TargetKind::Voucher},
                   .Items = {{"Load Voucher", "MnuVno", {TargetKind::Voucher}}},
                   .ExportCaption = "Export to Ms Excel",
                   .ExportName = "mnucopy"});
    Menu->addMenu(DataMenu());

    QGridLayout* picker = PickerGrid();
    // The tick goes into column 4 of row 0 of the picker's grid.
    picker->addWidget(ChBillCount, 0, 4);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(Menu);
    outer->addLayout(ReportTopRow(picker, {CmdPreview, CmdPrint, CmdClose}));
    // Stretch 1 gives the grid all the spare height below the top row.
    outer->addWidget(ListView1, 1);

    InstallKeys();
    connect(CmdClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
}

void StatementWindow::LoadWindow()
{
    Run([this] {
        SetColumns(StatementLoadColumns());
        // LockOpener disables the window named by the session's StatementCaller. Closing passes
        // the same rule to enable it again.
        ApplyOpenerOnLoad(session_, frame_, OpenerRule::LockOpener);
    });
}

// Account passes through toInt, so an empty or non-numeric value gives 0 and the window is left as
// it is. code_ is not set here. CmdPreview_Click finds the code again from the name put into the
// box.
void StatementWindow::TakeHandOff(const CommandArgs& args)
{
    const int code = args.Account.toInt();
    if (code == 0)
        return;
    Run([&] {
        // Setting the text fires the Changed handler, which refills the list. The list is
        // therefore hidden after the text is set, not before.
        TxtSearch->setText(GetFieldValue(session_.MainConnection(), "Acc", "Name", "Accode", code));
        lblaccode->setText(QString::number(code));
        LstText->hide();
    });
}

void StatementWindow::TxtSearch_Change()
{
    // choices_ keeps the codes of the names now listed, so Enter can turn the selected row back
    // into its code.
    choices_ = StatementAccountNames(session_.MainConnection(), TxtSearch->text());
    ShowChoices(choices_);
}

void StatementWindow::TxtSearch_GotFocus()
{
    Run([this] { TxtSearch_Change(); });
    // The list is hidden after the refill, so entering the box shows no list until the user types.
    LstText->hide();
}

void StatementWindow::TxtSearch_LostFocus()
{
    LstText->hide();
}

void StatementWindow::TxtSearch_Enter()
{
    // With nothing selected, the code is cleared and Show and Print are disabled until an account
    // is taken again.
    const std::optional<AccountChoice> chosen = TakeChoice(choices_);
    if (!chosen) {
        code_ = 0;
        CmdPreview->setEnabled(false);
        CmdPrint->setEnabled(false);
        return;
    }
    code_ = chosen->Code;
    const std::optional<AccountDateSpan> span =
        AccountDates(session_.MainConnection(), code_, session_.CurrentFyear);
    // The first date is the earliest date of the account's rows in the current year, or the start
    // of the year when it has none. The second date is always the end of the year.
    txtdate->SetDate(span ? span->First : session_.CurrentFyearFrom);
    txtdate1->SetDate(session_.CurrentFyearTo);
    // Only Show is enabled here. Print is left as it was.
    CmdPreview->setEnabled(true);
    lblaccode->setText(CodeText(code_, 3));
}

// The code comes from the exact name now in the box, not from code_. A name typed in full
// therefore works without Enter, and a name that matches nothing gives 0, which
// CheckStatementInput receives. lblaccode shows the code even when the input is refused, but code_
// changes only after the check passes.
void StatementWindow::CmdPreview_Click()
{
    const QSqlDatabase db = session_.MainConnection();
    const int code = GetCodeByName(db, "Acc", "Accode", TxtSearch->text());
    lblaccode->setText(QString::number(code));
    const AccountStatementRequest request{session_.CurrentFyear, code, PickedDates()};
    if (Refused(CheckStatementInput(code, request.Dates)))
        return;
    code_ = code;
    ShowReport([&](Report& report, const ReportProgress& progress) {
        BuildAccountStatement(db, request, report, progress);
    });
}

ReportPreviewWindow* StatementWindow::CmdPrint_Click()
{
    ReportLayout layout = AcLedger1Layout();
    // The subject comes from the report last shown, but the dates of the heading are read from the
    // boxes at print time.
    return PrintReport(layout,
                       StatementPrintRecipe(session_.OfficeName, Shown().Subject, PickedDates()));
}

ExportTable StatementWindow::Exported()
{
    // A line break inside a cell (a bank line's payee) would split the spreadsheet's row.
    return StatementExport(Shown(), QString());
}

void StatementWindow::mnucopy_Click()
{
    ExportReport();
}

void StatementWindow::Closing()
{
    // This is the same LockOpener rule as at load, so the opener disabled then is enabled here.
    ApplyOpenerOnClose(session_, frame_, OpenerRule::LockOpener);
}
