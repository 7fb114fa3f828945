// The final reports window.
#include "reports/windows/FinalReportsWindow.h"

#include "app/FiscalYears.h"
#include "db/Session.h"
#include "layout/Twips.h"
#include "reports/FinalReportLayouts.h"
#include "reports/OpenerLock.h"
#include "text/TextScript.h"
#include "widgets/Commands.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/SelectOnFocus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The point size for the base window and every legacy-font control here.
constexpr double kPoints = 9.75;

// The kind the window opens on.
constexpr FinalReportKind kStartKind = FinalReportKind::BalanceSheet;

// The option's caption comes from the kind it stands for, drawn in the legacy font.
QRadioButton* NamedOption(QWidget* owner, FinalReportKind kind, const char* name)
{
    auto* option = new QRadioButton(FinalReportCaption(kind), owner);
    option->setObjectName(name);
    option->setFont(FontFor(TextScript::Legacy, kPoints));
    return option;
}

// A filled panel behind a group of controls.
QFrame* Panel(QWidget* owner, const char* name)
{
    auto* panel = new QFrame(owner);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    return panel;
}

} // namespace

// Both print layouts are built once here and reused for every print.
FinalReportsWindow::FinalReportsWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {}, kPoints), fReports_(FReportsLayout()),
      fReportBS_(FReportBSLayout())
{
    setObjectName("FinalReport");
    setWindowTitle("Final Reports");
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    const QFont legacy = FontFor(TextScript::Legacy, kPoints);

    OpTrial = NamedOption(this, FinalReportKind::Trial, "OpTrial");
    OpPL = NamedOption(this, FinalReportKind::IncomeStatement, "OpPL");
    OpBS = NamedOption(this, FinalReportKind::BalanceSheet, "OpBS");
    OpRP = NamedOption(this, FinalReportKind::ReceiptsPayments, "OpRP");
    TxtOption = new QComboBox(this);
    TxtOption->setObjectName("TxtOption");
    TxtOption->setFont(legacy);
    TxtOption->setMinimumWidth(TwipsToPixels(3015));
    ChPeriodic = NamedTick(this, kPeriodicCaption, "ChPeriodic");
    ChPeriodic->setFont(legacy);
    TxtDateFrom = new DateBox(this);
    TxtDateFrom->setObjectName("TxtDateFrom");
    TxtDate = new DateBox(this);
    TxtDate->setObjectName("TxtDate");
    // The brace joining the two date boxes.
    Label3 = NamedLabel(this, "{", "Label3");
    Label3->setFont(FontFor(TextScript::Latin, 36));
    Label3->setStyleSheet("color: #ffc0c0");
    CmdPrint = PrintButton();
    CmdShow = ShowButton();
    CmdPrint->setEnabled(true);
    // The export is the menu's "Export to Excel".
    ExportButton()->hide();
    ListView1 = Grid();

    // "Data", in the menu bar and popped up over the grid: a sub-ledger's summary, an account's
    // statement. A double click opens nothing.
    SetDrillDowns({.Items = {{"Summary Report", "MnuLedger", {TargetKind::SubLedger}},
                             {"Statement", "MnuAccount", {TargetKind::Account}}}});
    MnuLedger = DataAction("MnuLedger");
    MnuAccount = DataAction("MnuAccount");
    auto* menu = new QMenuBar(this);
    menu->addMenu(DataMenu());
    QMenu* report = menu->addMenu("Report");
    report->setObjectName("MnuReport");
    MnuExport = report->addAction("Export to Excel");
    MnuExport->setObjectName("MnuExport");

    QFrame* kinds = Panel(this, "Shape2");
    auto* kindGrid = new QGridLayout(kinds);
    kindGrid->addWidget(OpTrial, 0, 0);
    kindGrid->addWidget(OpPL, 0, 1);
    kindGrid->addWidget(OpBS, 0, 2);
    kindGrid->addWidget(OpRP, 1, 0);
    kindGrid->addWidget(TxtOption, 1, 1, 1, 2);
    QFrame* period = Panel(this, "Shape1");
    auto* dates = new QVBoxLayout;
    dates->addWidget(TxtDateFrom);
    dates->addWidget(TxtDate);
    auto* periodRow = new QHBoxLayout(period);
    periodRow->addWidget(ChPeriodic);
    periodRow->addWidget(Label3);
    periodRow->addLayout(dates);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(CmdPrint);
    buttons->addWidget(CmdShow);
    auto* bar = new QHBoxLayout;
    bar->addWidget(kinds);
    bar->addWidget(period);
    bar->addStretch(1);
    bar->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menu);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    // Each date box selects its text on focus. The window filters each one so that leaving it runs
    // the date warnings.
    for (DateBox* box : {TxtDateFrom, TxtDate}) {
        SelectOnFocus::Install(box);
        box->installEventFilter(this);
    }
    InstallKeys();

    // Each kind's option runs OptionClicked inside Run, which rebuilds the level list and the
    // columns for that kind.
    for (FinalReportKind kind : {FinalReportKind::Trial, FinalReportKind::IncomeStatement,
                                 FinalReportKind::BalanceSheet, FinalReportKind::ReceiptsPayments})
        connect(Option(kind), &QRadioButton::clicked, this,
                [this, kind] { Run([this, kind] { OptionClicked(kind); }); });
    connect(TxtOption, &QComboBox::activated, this, [this] { TxtOption_Click(); });
    // Any index change re-runs ApplyDataMenu, including the change to -1 when the list is cleared
    // or emptied. A menu choice also rebuilds the columns through TxtOption_Click.
    connect(TxtOption, &QComboBox::currentIndexChanged, this, [this] { ApplyDataMenu(); });
    connect(ChPeriodic, &QCheckBox::clicked, this, [this] { ChPeriodic_Click(); });
    connect(MnuExport, &QAction::triggered, this, [this] { Run([this] { MnuExport_Click(); }); });
}

void FinalReportsWindow::LoadWindow()
{
    Run([this] {
        TxtDateFrom->SetDate(session_.WorkingDate);
        TxtDate->SetDate(session_.WorkingDate);
        // Both levels listed, none shown: Show builds at ledger level.
        TxtOption->addItems({kLedgerLevelCaption, kSubLedgerLevelCaption});
        // With no item current, the index is -1, which SubLedgerLevel reads as ledger level.
        TxtOption->setCurrentIndex(-1);
        Option(kStartKind)->setChecked(true);
        MakeColumn(kStartKind);
        ApplyDataMenu();
    });
}

// Maps each kind to its option. A value outside the four kinds falls back to the Trial option.
QRadioButton* FinalReportsWindow::Option(FinalReportKind kind) const
{
    switch (kind) {
    case FinalReportKind::Trial:
        return OpTrial;
    case FinalReportKind::IncomeStatement:
        return OpPL;
    case FinalReportKind::BalanceSheet:
        return OpBS;
    case FinalReportKind::ReceiptsPayments:
        return OpRP;
    }
    return OpTrial;
}

// Balance sheet, income statement and receipts and payments are checked in turn. Trial is returned
// when none of the three is checked, including when no option is.
FinalReportKind FinalReportsWindow::Kind() const
{
    for (FinalReportKind kind : {FinalReportKind::BalanceSheet, FinalReportKind::IncomeStatement,
                                 FinalReportKind::ReceiptsPayments})
        if (Option(kind)->isChecked())
            return kind;
    return FinalReportKind::Trial;
}

// Only the second item means sub-ledger level. Index 0, and -1 with nothing current, both mean
// ledger level.
bool FinalReportsWindow::SubLedgerLevel() const
{
    return TxtOption->currentIndex() == 1;
}

void FinalReportsWindow::MakeColumn(FinalReportKind kind)
{
    SetColumns(FinalReportColumns(kind));
}

void FinalReportsWindow::OptionClicked(FinalReportKind kind)
{
    TxtOption->clear();
    // Receipts and payments offer ledger level only, so SubLedgerLevel stays false for them. Focus
    // goes to the from date, which Show requires for this kind.
    if (kind == FinalReportKind::ReceiptsPayments) {
        TxtOption->addItem(kLedgerLevelCaption);
        TxtDateFrom->setFocus();
    } else {
        TxtOption->addItems({kLedgerLevelCaption, kSubLedgerLevelCaption});
    }
    TxtOption->setCurrentIndex(0);
    // Only Trial enables the level list. The other kinds leave its enabled state as it was.
    if (kind == FinalReportKind::Trial)
        TxtOption->setEnabled(true);
    MakeColumn(kind);
}

void FinalReportsWindow::TxtOption_Click()
{
    // The columns depend only on the kind, so changing the level rebuilds the same set.
    MakeColumn(Kind());
}

void FinalReportsWindow::ApplyDataMenu()
{
    const bool subLedger = SubLedgerLevel();
    // The summary is offered only at ledger level and the statement only at sub-ledger level, each
    // also needing its command to be available.
    MnuLedger->setEnabled(!subLedger && HasCommand(Command::AccountsSummary));
    MnuAccount->setEnabled(subLedger && HasCommand(Command::AccountStatements));
}

void FinalReportsWindow::ChPeriodic_Click()
{
    // The to date can be edited only while periodic is ticked. Ticking it moves focus there.
    TxtDate->setEnabled(ChPeriodic->isChecked());
    if (ChPeriodic->isChecked())
        TxtDate->setFocus();
}

void FinalReportsWindow::TxtDateFrom_LostFocus()
{
    // Only warns; the date is left as typed, and nothing is checked when periodic is not ticked.
    if (ChPeriodic->isChecked() && TxtDateFrom->Date() < session_.CurrentFyearFrom)
        ShowMessage(kSelectInitialDateOfYear);
}

void FinalReportsWindow::TxtDate_LostFocus()
{
    // The date is normalized first, so the comparison with the year's end uses the normalized
    // text.
    NormalizeDateBox(*TxtDate);
    if (ChPeriodic->isChecked() && TxtDate->Date() > session_.CurrentFyearTo)
        ShowMessage(kEnterEndDateOfYear);
}

bool FinalReportsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == TxtDateFrom || watched == TxtDate)) {
        // Not when the window or a menu takes the focus for a moment.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The warnings are skipped when focus leaves only because the window was deactivated or a
        // popup opened.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == TxtDateFrom)
                TxtDateFrom_LostFocus();
            else
                TxtDate_LostFocus();
        }
    }
    // The focus event always goes on to the base class; the warnings do not stop it.
    return ReportWindow::eventFilter(watched, event);
}

void FinalReportsWindow::CmdShow_Click()
{
    // The session's current year is refreshed on every Show, before the builder reads the session.
    session_.CurrentFyear = GetCurrentFyear(session_);
    const FinalReportKind kind = Kind();
    // Only receipts and payments need a valid from date. Without one the report is not built and
    // focus returns to that box.
    if (kind == FinalReportKind::ReceiptsPayments && !CheckDateBox(*TxtDateFrom)) {
        ShowMessage(kSelectInitialDate);
        TxtDateFrom->setFocus();
        return;
    }
    const bool periodic = ChPeriodic->isChecked();
    // Both dates are always passed. The period comes from the periodic tick and the to date.
    const ReportBuilder build = FinalReportBuilder(
        session_.MainConnection(), {.Kind = kind,
                                    .SubLedgerLevel = SubLedgerLevel(),
                                    .Period = FinalPeriodOf(session_, periodic, TxtDate->Date()),
                                    .FromDate = TxtDateFrom->Date(),
                                    .ToDate = TxtDate->Date(),
                                    .ValuationMethod = session_.ValuationMethod});
    ShowReport(build);
}

ReportPreviewWindow* FinalReportsWindow::CmdPrint_Click()
{
    const FinalReportKind kind = Kind();
    // Trial prints on fReports_; every other kind prints on fReportBS_.
    return PrintReport(kind == FinalReportKind::Trial ? fReports_ : fReportBS_,
                       FinalPrintRecipe(kind, ChPeriodic->isChecked(), TxtDateFrom->Date(),
                                        TxtDate->Date(), session_.CurrentFyearText));
}

void FinalReportsWindow::MnuExport_Click()
{
    ExportReport();
}

QString FinalReportsWindow::CallerTag() const
{
    return kFinalCaller;
}

void FinalReportsWindow::AddDrillDownArgs(CommandArgs& args, [[maybe_unused]] int row) const
{
    // Every drill-down carries the window's dates, the periodic tick and whether receipts and
    // payments is chosen, whatever row it came from.
    args.FromDate = TxtDateFrom->Date();
    args.ToDate = TxtDate->Date();
    args.Periodic = ChPeriodic->isChecked();
    args.ReceiptsPayments = OpRP->isChecked();
}
