// The final reports window on the small book: the start state, the warnings on leaving the date
// boxes, Show at both levels for the year and a period (also without a current year), the "Data"
// commands per level and row kind, Print on an empty grid and after a periodic build, and the
// export.
#include "reports/windows/FinalReportsWindow.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "layout/ReportTexts.h"
#include "reports/BalanceSheet.h"
#include "reports/FinalBook.h"
#include "reports/FinalColumns.h"
#include "reports/FinalReportLayouts.h"
#include "reports/IncomeStatement.h"
#include "reports/ReceiptsPayments.h"
#include "reports/TrialBalance.h"
#include "reports/windows/ReportsWindows.h"
#include "support/LayoutCheck.h"
#include "support/NoSpreadsheet.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/DateBox.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/ReportModel.h"
#include "widgets/ReportPageSetup.h"
#include "widgets/ReportPreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

using namespace FinalBook;

namespace {

struct FinalReportsWindowTest : ::testing::Test {
    FinalReportsWindowTest()
    {
        WriteFinalBook(office);
        Session& s = office.session();
        s.WorkingDate = BsDay(2081, 6, 30);
        s.OfficeName = "gd'gf art tyf C0f ;xsf/L ;+:yf lnld6]*";
        s.OfficeAddress = "sf7df8f}+ dxfgu/kflnsf j8f g+= !), sf7df8f}+";
        w = windows.Open<FinalReportsWindow>(Command::FinalReports, "FinalReport");
    }
    ~FinalReportsWindowTest() override
    {
        UnregisterCommand(Command::AccountsSummary);
        UnregisterCommand(Command::AccountStatements);
        SetPrinterProbe({});
    }

    // Leaves a date box as the Tab key would.
    static void Leave(DateBox* box)
    {
        QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &leaving);
    }
    void ChooseLevel(int index)
    {
        w->TxtOption->setCurrentIndex(index);
        w->TxtOption_Click();
    }
    QString ShownCsv() const { return ReportCsv(w->Shown().Headings(), w->Shown().RowsOrNone()); }
    // The rows the trial balance's builder gives for the period.
    static QString BuiltCsv(const QSqlDatabase& db, bool subLedgerLevel, const FinalPeriod& period)
    {
        Report report;
        if (subLedgerLevel)
            BuildTrialAc(db, {.Period = period}, report);
        else
            BuildTrialLedger(db, {.Period = period}, report);
        return ReportCsv(report.Headings(), report.RowsOrNone());
    }
    int RowOf(ReportRowKind kind) const
    {
        const ReportRows& rows = w->Shown().RowsOrNone();
        for (int r = 0; r < rows.RowCount(); ++r)
            if (rows.Kind(r) == kind)
                return r;
        return -1;
    }

    OfficeFixture office;
    RecordingPrompt prompt;
    WindowHarness windows{office.session(), RegisterReportsCommands};
    FinalReportsWindow* w = nullptr;
};

QStringList Offered(QMenu* menu)
{
    QStringList offered;
    for (QAction* a : menu->actions())
        offered << a->text() + (a->isEnabled() ? "" : " (disabled)");
    return offered;
}

} // namespace

TEST_F(FinalReportsWindowTest, OpensOnTheBalanceSheetAndShowBuildsItAtLedgerLevel)
{
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(w->parentWidget())->isMaximized());
    EXPECT_EQ(w->windowTitle(), "Final Reports");
    EXPECT_TRUE(w->OpBS->isChecked());
    for (QRadioButton* option : {w->OpTrial, w->OpPL, w->OpBS, w->OpRP})
        EXPECT_TRUE(option->isEnabled()) << option->objectName().toStdString();
    EXPECT_EQ(w->OpTrial->text(), ";Gt\"ng k/LIf)f");
    EXPECT_EQ(w->OpBS->text(), "jf;nft");
    EXPECT_EQ(w->OpRP->text(), "k|flKt tyf e\"QmfgL");
    EXPECT_EQ(w->TxtOption->count(), 2);
    EXPECT_EQ(w->TxtOption->currentIndex(), -1); // Show builds at ledger level
    EXPECT_FALSE(w->ChPeriodic->isChecked());
    EXPECT_TRUE(w->TxtDate->isEnabled());
    EXPECT_EQ(w->TxtDateFrom->Date(), BsDay(2081, 6, 30));
    EXPECT_EQ(w->TxtDate->Date(), BsDay(2081, 6, 30));
    EXPECT_EQ(w->Model()->rowCount(), 0);
    EXPECT_EQ(w->Shown().Headings(), (QStringList{";=g+=", "vftf ljj/)f", "/sd ?=", "hDdf /sd"}));
    EXPECT_TRUE(w->CmdPrint->isEnabled());
    EXPECT_TRUE(w->MnuExport->isEnabled());
    // At ledger level the accounts summary is offered, the statement not.
    EXPECT_TRUE(w->MnuLedger->isEnabled());
    EXPECT_FALSE(w->MnuAccount->isEnabled());

    // The column sets: the total column under its own heading.
    EXPECT_EQ(MakeColumnPL().back().Heading, "hDdf /sd");
    EXPECT_EQ(MakeColumnBS().size(), 4u);
    EXPECT_EQ(MakeColumnRP().back().Heading, "hDdf ?=");
    EXPECT_EQ(MakeColumnRP().back().Align, LayoutAlign::Right);

    // Show right after loading: the ledger-level balance sheet of the whole year, its stock
    // valued by the session's method.
    office.session().ValuationMethod = "CMV";
    w->CmdShow->click();
    Report sheet;
    BuildBSLedger(office.Db(), {.Period = WholeYear(office.session()), .ValuationMethod = "CMV"},
                  sheet);
    EXPECT_EQ(ShownCsv(), ReportCsv(sheet.Headings(), sheet.RowsOrNone()));
    EXPECT_GT(w->Model()->rowCount(), 0);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

// Each kind at each level it offers is built by its builder, from the window's dates, period
// flag and the session's valuation method.
TEST_F(FinalReportsWindowTest, ShowBuildsEachKindAtItsLevels)
{
    ASSERT_NE(w, nullptr);
    Session& s = office.session();
    s.ValuationMethod = "CV";
    const QSqlDatabase db = office.Db();
    const auto built = [&](const std::function<void(Report&)>& build) {
        Report report;
        build(report);
        return ReportCsv(report.Headings(), report.RowsOrNone());
    };
    w->TxtDateFrom->SetDate(kPeriodFrom);
    w->TxtDate->SetDate(kPeriodEnd);
    for (const bool periodic : {false, true}) {
        SCOPED_TRACE(periodic ? "periodic" : "year");
        w->ChPeriodic->setChecked(periodic);
        const FinalPeriod period = periodic ? UpToPeriodEnd(s) : WholeYear(s);
        const struct {
            QRadioButton* Option;
            int Level;
            QString Expected;
        } cases[] = {
            {w->OpPL, 0, built([&](Report& r) {
                 BuildPLLedger(
                     db, {.Period = period, .FromDate = kPeriodFrom, .ValuationMethod = "CV"}, r);
             })},
            {w->OpPL, 1, built([&](Report& r) {
                 BuildPLAc(db, {.Period = period, .FromDate = kPeriodFrom}, r);
             })},
            {w->OpBS, 0, built([&](Report& r) {
                 BuildBSLedger(db, {.Period = period, .ValuationMethod = "CV"}, r);
             })},
            {w->OpBS, 1, built([&](Report& r) { BuildBSAc(db, {.Period = period}, r); })},
            {w->OpRP, 0, built([&](Report& r) {
                 BuildRP1(db,
                          {.Period = {.Fyear = s.CurrentFyear, .Periodic = periodic, .EndDate = {}},
                           .FromDate = kPeriodFrom,
                           .ToDate = kPeriodEnd},
                          r);
             })},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Option->objectName().toStdString() + " " + std::to_string(c.Level));
            c.Option->click();
            ChooseLevel(c.Level);
            w->CmdShow->click();
            EXPECT_EQ(ShownCsv(), c.Expected);
        }
    }
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

// The rows of the income statement, balance sheet and receipts and payments offer what their
// kind allows: a sub-ledger line at ledger level (the cost-of-goods-sold breakdown too) its
// summary, in the receipts-and-payments form for that report; an account line at sub-ledger
// level its statement; a group row showing a sub-ledger's code nothing.
TEST_F(FinalReportsWindowTest, DataCommandsOfTheOtherReports)
{
    ASSERT_NE(w, nullptr);
    std::vector<std::pair<QString, CommandArgs>> ran;
    for (const QString& command : {Command::AccountsSummary, Command::AccountStatements})
        RegisterCommand(command, [&ran, command](WindowHost&, const CommandArgs& args) {
            ran.push_back({command, args});
        });
    const auto rowNamed = [&](const QString& name) {
        const ReportRows& rows = w->Shown().RowsOrNone();
        for (int r = 0; r < rows.RowCount(); ++r)
            if (rows.Cell(r, 1) == name)
                return r;
        return -1;
    };
    const auto offered = [&](int row) {
        QMenu* popup = w->PopupDataMenu(row, {});
        const QStringList list = popup ? Offered(popup) : QStringList();
        if (popup)
            popup->close();
        return list;
    };

    // FinalBook's expense sub-ledger 41 is a cost-of-goods-sold sub-ledger.
    w->OpPL->click();
    w->CmdShow->click();
    const int breakdown = rowNamed("  " + AdminExpenseLedgerName + " sub -hf]*\\g]_");
    ASSERT_GE(breakdown, 0);
    EXPECT_EQ(offered(breakdown), (QStringList{"Summary Report", "Statement (disabled)"}));
    w->SelectRow(breakdown);
    w->MnuLedger->trigger();
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran.back().second.Account, "41");
    EXPECT_FALSE(ran.back().second.ReceiptsPayments);
    EXPECT_EQ(offered(rowNamed("ljlqm ")), QStringList());

    ChooseLevel(1);
    w->CmdShow->click();
    const int group = rowNamed(OtherIncomeLedgerName + " sub");
    ASSERT_GE(group, 0);
    EXPECT_EQ(w->Shown().RowsOrNone().Cell(group, 0), "31");
    EXPECT_EQ(offered(group), QStringList());
    w->SelectRow(group);
    EXPECT_EQ(w->SelectedTarget().Code, 0);
    EXPECT_EQ(offered(rowNamed("  " + OtherIncomeLedgerName + " account")),
              (QStringList{"Summary Report (disabled)", "Statement"}));

    w->OpBS->click();
    ChooseLevel(1);
    w->CmdShow->click();
    const int account = rowNamed("  " + CashLedgerName + " account");
    ASSERT_GE(account, 0);
    w->SelectRow(account);
    w->MnuAccount->trigger();
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran.back().first, Command::AccountStatements);
    EXPECT_EQ(ran.back().second.Account, "110");
    EXPECT_EQ(offered(rowNamed(CashLedgerName + " sub -1_")), QStringList());

    w->OpRP->click();
    w->TxtDateFrom->SetDate(BsDay(2081, 4, 1));
    w->CmdShow->click();
    const int receipt = rowNamed("  " + OtherIncomeLedgerName + " sub");
    ASSERT_GE(receipt, 0);
    w->SelectRow(receipt);
    w->MnuLedger->trigger();
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran.back().first, Command::AccountsSummary);
    EXPECT_EQ(ran.back().second.Account, "31");
    EXPECT_TRUE(ran.back().second.ReceiptsPayments);
    EXPECT_EQ(ran.back().second.FromDate, BsDay(2081, 4, 1));
    EXPECT_EQ(offered(rowNamed(OtherIncomeLedgerName)), QStringList());
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

TEST_F(FinalReportsWindowTest, LeavingADateBoxWarnsWhenAPeriodLeavesTheYearAndKeepsTheDate)
{
    ASSERT_NE(w, nullptr);
    w->OpTrial->click();
    const struct {
        bool Periodic;
        bool From; // the From box, else the To box
        QString Typed;
        QString Kept;
        QString Said; // empty: nothing
    } cases[] = {
        {true, true, BsDay(2081, 3, 32), BsDay(2081, 3, 32), kSelectInitialDateOfYear},
        {true, true, BsDay(2081, 4, 1), BsDay(2081, 4, 1), {}},
        {false, true, BsDay(2080, 1, 1), BsDay(2080, 1, 1), {}},
        {true, false, BsDay(2082, 4, 1), BsDay(2082, 4, 1), kEnterEndDateOfYear},
        {true, false, BsDay(2082, 3, 32), BsDay(2082, 3, 32), {}},
        // The To box is repaired first: month 13 becomes 12, inside the year.
        {true, false, "2081\u00F713\u00F705", BsDay(2081, 12, 5), {}},
        {false, false, BsDay(2083, 1, 1), BsDay(2083, 1, 1), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        prompt.Shown.clear();
        w->ChPeriodic->setChecked(c.Periodic);
        DateBox* box = c.From ? w->TxtDateFrom : w->TxtDate;
        box->SetDate(c.Typed);
        Leave(box);
        EXPECT_EQ(box->Date(), c.Kept);
        EXPECT_EQ(prompt.Shown, c.Said.isEmpty() ? QStringList() : QStringList{c.Said});
        if (!c.Said.isEmpty()) {
            EXPECT_EQ(prompt.LastIcon, PromptIcon::Information);
        }
    }
    // A message box or a menu taking the focus for a moment is no leaving.
    prompt.Shown.clear();
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(w->TxtDateFrom, &away);
    EXPECT_TRUE(prompt.Shown.isEmpty());

    // The period flag enables the To box; Show still builds up to the date that was warned of.
    w->ChPeriodic->setChecked(false);
    w->ChPeriodic_Click();
    EXPECT_FALSE(w->TxtDate->isEnabled());
    w->ChPeriodic->click();
    EXPECT_TRUE(w->TxtDate->isEnabled());
    w->TxtDate->SetDate(BsDay(2082, 4, 1));
    w->CmdShow->click();
    EXPECT_EQ(ShownCsv(), BuiltCsv(office.Db(), false,
                                   FinalPeriodOf(office.session(), true, BsDay(2082, 4, 1))));
}

// Show re-reads the current year and builds the trial balance of the level the list shows
// (ledger level when it shows none), for the year or up to the To date.
TEST_F(FinalReportsWindowTest, ShowBuildsTheTrialBalanceAtBothLevelsForTheYearAndAPeriod)
{
    ASSERT_NE(w, nullptr);
    w->OpTrial->click();
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    s.CurrentFyear = 7; // stale: Show reads it again
    w->CmdShow->click();
    EXPECT_EQ(s.CurrentFyear, 2);
    EXPECT_EQ(ShownCsv(), BuiltCsv(db, false, WholeYear(s)));
    // By hand: cash Dr 1645, and 1885.00 on both sides after the balancing 527.
    EXPECT_EQ(w->Model()->data(w->Model()->index(0, 3)).toString(), "1645.00");
    const int total = RowOf(ReportRowKind::Total);
    ASSERT_GT(total, 0);
    EXPECT_EQ(w->Shown().RowsOrNone().Cells(total).mid(3), (QStringList{"1885.00", "1885.00"}));
    EXPECT_EQ(w->Shown().TotalDr, Money::FromText("1885.00"));

    ChooseLevel(1);
    EXPECT_EQ(w->Model()->rowCount(), 0); // the level list empties the grid
    w->ChPeriodic->setChecked(true);
    w->TxtDate->SetDate(kPeriodEnd);
    w->CmdShow->click();
    EXPECT_EQ(ShownCsv(), BuiltCsv(db, true, UpToPeriodEnd(s)));
    EXPECT_EQ(w->Shown().RowsOrNone().Cells(RowOf(ReportRowKind::Total)).mid(3),
              (QStringList{"1817.00", "1817.00"}));

    ChooseLevel(0);
    w->CmdShow->click();
    EXPECT_EQ(ShownCsv(), BuiltCsv(db, false, UpToPeriodEnd(s)));
    w->ChPeriodic->setChecked(false);
    ChooseLevel(1);
    w->CmdShow->click();
    EXPECT_EQ(ShownCsv(), BuiltCsv(db, true, WholeYear(s)));

    // No current year: the report is still built, for year 0, without a word.
    RunSql(db, "UPDATE YearSetting SET " + QuoteName("Using") + " = 0");
    w->CmdShow->click();
    EXPECT_EQ(s.CurrentFyear, 0);
    EXPECT_EQ(ShownCsv(), BuiltCsv(db, true, NoCurrentYear(s)));
    EXPECT_GT(w->Model()->rowCount(), 0);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();

    // A failing query is shown as number: description, and the grid keeps what was built.
    ExecSql(db, "DROP TABLE Master");
    w->CmdShow->click();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].contains(": ")) << prompt.Shown[0].toStdString();
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);
    EXPECT_EQ(w->Shown().Headings().size(), 5);
}

TEST_F(FinalReportsWindowTest, ReceiptsAndPaymentsRefuseABlankFromDate)
{
    ASSERT_NE(w, nullptr);
    // Offered once its builder exists; the date check comes before any building.
    w->OpRP->setChecked(true);
    w->OptionClicked(FinalReportKind::ReceiptsPayments);
    EXPECT_EQ(w->TxtOption->count(), 1);
    EXPECT_EQ(w->Shown().Headings().back(), "hDdf ?=");
    w->TxtDateFrom->SetDate(BlankDateMask);
    w->CmdShow->click();
    EXPECT_EQ(prompt.Shown, QStringList{kSelectInitialDate});
    EXPECT_EQ(w->Model()->rowCount(), 0);
}

TEST_F(FinalReportsWindowTest, DataCommandsActOnTheSubLedgerOrAccountOfTheLineClicked)
{
    ASSERT_NE(w, nullptr);
    // The trial balance, the level list still showing nothing.
    w->OpTrial->setChecked(true);
    w->TxtOption_Click();
    std::vector<std::pair<QString, CommandArgs>> ran;
    w->CmdShow->click();
    const int subLedgerRow = RowOf(ReportRowKind::SubLedger);
    ASSERT_EQ(subLedgerRow, 1);

    // Both commands open their windows; a sub-ledger line offers its summary.
    QMenu* menu = w->PopupDataMenu(subLedgerRow, {});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "Data");
    EXPECT_EQ(Offered(menu), (QStringList{"Summary Report", "Statement (disabled)"}));
    menu->close();

    for (const QString& command : {Command::AccountsSummary, Command::AccountStatements})
        RegisterCommand(command, [&ran, command](WindowHost&, const CommandArgs& args) {
            ran.push_back({command, args});
        });
    ChooseLevel(0);
    w->CmdShow->click();
    EXPECT_TRUE(w->MnuLedger->isEnabled());
    EXPECT_FALSE(w->MnuAccount->isEnabled());
    // Ledger level: a sub-ledger line offers its summary; a ledger, blank, rule or total line
    // offers nothing, and the menu's command then does nothing.
    const struct {
        ReportRowKind Kind;
        QStringList Offered; // empty: no pop-up
        qint64 Code;
    } ledgerLevel[] = {
        {ReportRowKind::Group, {}, 0},
        {ReportRowKind::SubLedger, {"Summary Report", "Statement (disabled)"}, 11},
        {ReportRowKind::Blank, {}, 0},
        {ReportRowKind::Rule, {}, 0},
        {ReportRowKind::Total, {}, 0},
    };
    for (const auto& c : ledgerLevel) {
        SCOPED_TRACE(ReportRowKindName(c.Kind).toStdString());
        const int row = RowOf(c.Kind);
        w->SelectRow(row);
        EXPECT_EQ(w->SelectedTarget().Code, c.Code);
        QMenu* popup = w->PopupDataMenu(row, {});
        EXPECT_EQ(popup ? Offered(popup) : QStringList(), c.Offered);
        if (popup)
            popup->close();
        w->MnuLedger->trigger();
    }
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].first, Command::AccountsSummary);
    EXPECT_EQ(ran[0].second.Caller, "Final");
    EXPECT_EQ(ran[0].second.Account, "11");
    EXPECT_EQ(ran[0].second.ToDate, BsDay(2081, 6, 30));
    EXPECT_FALSE(ran[0].second.Periodic);
    EXPECT_FALSE(ran[0].second.ReceiptsPayments);

    // Sub-ledger level: an account line offers its statement; the sub-ledger's own row
    // (a group) offers nothing.
    ChooseLevel(1);
    EXPECT_FALSE(w->MnuLedger->isEnabled());
    EXPECT_TRUE(w->MnuAccount->isEnabled());
    w->ChPeriodic->setChecked(true);
    w->TxtDateFrom->SetDate(kPeriodFrom);
    w->TxtDate->SetDate(kPeriodEnd);
    w->CmdShow->click();
    w->SelectRow(RowOf(ReportRowKind::Group));
    EXPECT_EQ(w->SelectedTarget().Code, 0);
    EXPECT_EQ(w->PopupDataMenu(RowOf(ReportRowKind::Group), {}), nullptr);
    const int accountRow = RowOf(ReportRowKind::Account);
    menu = w->PopupDataMenu(accountRow, {});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Offered(menu), (QStringList{"Summary Report (disabled)", "Statement"}));
    office.session().StatementCaller.clear();
    menu->actions()[1]->trigger();
    menu->close();
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[1].first, Command::AccountStatements);
    EXPECT_EQ(ran[1].second.Account, "110");
    EXPECT_EQ(ran[1].second.FromDate, kPeriodFrom);
    EXPECT_EQ(ran[1].second.ToDate, kPeriodEnd);
    EXPECT_TRUE(ran[1].second.Periodic);
    EXPECT_EQ(office.session().StatementCaller, "Final");
    w->SelectRow(accountRow);
    w->MnuAccount->trigger();
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

TEST_F(FinalReportsWindowTest, PrintSaysRecordNotFoundOnAnEmptyGridAndOpensNoLayout)
{
    ASSERT_NE(w, nullptr);
    SetPrinterProbe([] { return true; });
    w->CmdPrint->click();
    EXPECT_EQ(prompt.Shown, QStringList{kRecordNotFound});
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Information);
    EXPECT_EQ(w->CmdPrint_Click(), nullptr);
    EXPECT_TRUE(windows.frame.findChildren<ReportPreviewWindow*>().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Every line goes to paper: the header from the office, the year and the controls, the codes
// and amounts through their masks, other texts as they stand.
TEST_F(FinalReportsWindowTest, PrintsEveryLineOnFReportsAfterAPeriodicBuild)
{
    ASSERT_NE(w, nullptr);
    w->OpTrial->click();
    SetPrinterProbe([] { return true; });
    Session& s = office.session();
    w->ChPeriodic->setChecked(true);
    w->TxtDate->SetDate(kPeriodEnd);
    w->CmdShow->click();
    const int lines = w->Model()->rowCount();
    ReportPreviewWindow* preview = w->CmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    const PagedReport& paper = preview->Report();
    ASSERT_EQ(paper.PageCount(), 1);
    const PlacedPage& page = paper.Pages[0];
    EXPECT_EQ(page.Texts("lblcomname"), QStringList{s.OfficeName});
    EXPECT_EQ(page.Texts("lblcomm"), QStringList{s.OfficeAddress});
    EXPECT_EQ(page.Texts("LblCap"), QStringList{kTrialCaption + " -cfjlws_"});
    EXPECT_EQ(page.Texts("Lblyear"), QStringList{"cf=a= " + s.CurrentFyearText});
    EXPECT_EQ(page.Texts("lbldate"), QStringList{"ldltM " + kPeriodEnd});
    EXPECT_EQ(page.Texts("Label5"), QStringList{"1"});

    const QStringList codes = page.Texts("text1");
    ASSERT_EQ(codes.size(), lines);
    EXPECT_EQ(codes[0], " ");
    EXPECT_EQ(codes[1], "00011");
    EXPECT_EQ(codes[lines - 1], "===========");
    EXPECT_EQ(page.Texts("text3")[1], "-1602.00_");
    EXPECT_EQ(page.Texts("text4")[0], "1,602.00");
    EXPECT_EQ(page.Texts("text4")[lines - 2], "1,817.00");
    EXPECT_EQ(page.Texts("text5")[lines - 1], RuleText(22));
    EXPECT_EQ(page.Texts("text2")[lines - 2], "           hDdf /sd ?=");
    for (const PlacedItem* item : page.Named("text2"))
        EXPECT_EQ(ScriptOfFamily(item->Font.Family), TextScript::Legacy);
    EXPECT_EQ(ScriptOfFamily(page.Named("Label8")[0]->Font.Family), TextScript::Latin);
    EXPECT_EQ(ScriptOfFamily(page.Named("Label5")[0]->Font.Family), TextScript::Latin);
    EXPECT_EQ(LayoutFaults(paper).join('\n').toStdString(), "");
    ClosePreview(preview);

    // The same layout again, bound anew: a yearly build prints the title without the mark.
    w->ChPeriodic->setChecked(false);
    w->CmdShow->click();
    preview = w->CmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Report().Pages[0].Texts("LblCap"), QStringList{kTrialCaption});
    EXPECT_EQ(preview->Report().Pages[0].Texts("text4")[0], "1,645.00");
    ClosePreview(preview);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

// The income statement and the receipts and payments go to FReportBS under their own titles
// and date lines; the statement's heading rows print their four cells, while the export
// carries their blank cells beyond the columns.
TEST_F(FinalReportsWindowTest, PrintsAndExportsTheOtherReportsOnFReportBS)
{
    ASSERT_NE(w, nullptr);
    SetPrinterProbe([] { return true; });
    NoSpreadsheet noSpreadsheet;
    w->OpPL->click();
    w->TxtDateFrom->SetDate(kPeriodFrom);
    w->CmdShow->click();
    const int lines = w->Model()->rowCount();
    ReportPreviewWindow* preview = w->CmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    const PagedReport& paper = preview->Report();
    const PlacedPage& page = paper.Pages[0];
    EXPECT_EQ(page.Texts("LblCap"), QStringList{kIncomeStatementCaption});
    EXPECT_EQ(page.Texts("lbldate"),
              QStringList{"ldltM " + kPeriodFrom + " b]lv " + BsDay(2081, 6, 30)});
    QStringList names;
    for (const PlacedPage& p : paper.Pages)
        names += p.Texts("text2");
    ASSERT_EQ(names.size(), lines);
    EXPECT_EQ(names[1], "cfDbfgL ljj/)F");
    EXPECT_EQ(LayoutFaults(paper).join('\n').toStdString(), "");
    ClosePreview(preview);
    w->MnuExport->trigger();
    const QStringList exported = QGuiApplication::clipboard()->text().split("\r\n");
    ASSERT_GT(exported.size(), 3);
    EXPECT_EQ(exported[1], " \t \t \t \t \t ");
    EXPECT_EQ(exported[2], " \tcfDbfgL ljj/)F\t \t \t ");

    w->OpRP->click();
    w->CmdShow->click();
    preview = w->CmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Report().Pages[0].Texts("LblCap"),
              QStringList{kReceiptsPaymentsCaption + " lx;fa"});
    EXPECT_EQ(preview->Report().Pages[0].Texts("lbldate"), QStringList{""});
    ClosePreview(preview);
}

TEST_F(FinalReportsWindowTest, ExportsEveryCellOfEveryLineAndTheHeadingsOfAnEmptyGrid)
{
    ASSERT_NE(w, nullptr);
    w->OpTrial->click();
    NoSpreadsheet noSpreadsheet;
    const QString headings = ";=g+=\tvftf ljj/)f\t/sd ?=\t*]lj^ ?=\tqm]l*^ ?=";
    w->MnuExport->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), headings + "\r\n");

    // Cells beyond the columns go with their line; the last line ends without CR LF.
    auto rows = std::make_shared<ReportRowList>();
    rows->Add({{" ", "cfo", " ", " ", "587.00", " ", " "}, ReportRowKind::Group, GroupTarget(30)});
    rows->Add(
        {{"0031", "  cfo sub", "587.00", " ", " "}, ReportRowKind::SubLedger, SubLedgerTarget(31)});
    w->ShowBuilt({.Columns = MakeColumnTRIAL(), .Rows = rows});
    w->MnuExport->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              headings + "\r\n \tcfo\t \t \t587.00\t \t \r\n0031\t  cfo sub\t587.00\t \t ");
    EXPECT_EQ(prompt.Shown.last(), kNoSpreadsheetMessage);
}
