// The statement windows opened by their commands on the small book: the voucher drill-down
// from a statement line, OpenerLock and the account hand-off, the pickers of the account,
// source and reference statements, the multi-account and periodic windows, and the accounts
// summary leading on to the statement.
#include "reports/windows/AccountsSummaryWindow.h"
#include "reports/windows/FinalReportsWindow.h"
#include "reports/windows/LedgerStatementWindow.h"
#include "reports/windows/PeriodicWindow.h"
#include "reports/windows/ReferenceStatementWindow.h"
#include "reports/windows/ReportsWindows.h"
#include "reports/windows/SourceStatementWindow.h"
#include "reports/windows/StatementWindow.h"

#include "accounts/ChartNames.h"
#include "db/Session.h"
#include "inventory/windows/InventoryVoucherWindow.h"
#include "layout/LayoutPager.h"
#include "reports/FinalBook.h"
#include "reports/StatementBook.h"
#include "shell/MainPanel.h"
#include "support/NoSpreadsheet.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/VoucherOpeners.h"
#include "vouchers/windows/VoucherWindow.h"
#include "widgets/DateBox.h"
#include "widgets/PopupLookupList.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace StatementBook;

namespace {

const QString kInventoryWindow = QStringLiteral("Journal1");

// Opens nothing: records the vouchers the statement asks the voucher windows to open.
class RecordingVoucherWindows {
public:
    RecordingVoucherWindows()
    {
        Register(kJournalWindowName, kJournalWindowTypes);
        Register(kInventoryWindow, kInventoryTypes);
    }
    ~RecordingVoucherWindows()
    {
        for (const QString& window : {kJournalWindowName, kInventoryWindow}) {
            UnregisterVoucherTypes(window);
            UnregisterCommand(OpenVoucherCommand(window));
        }
    }
    QStringList Opened; // "window voucher"

private:
    void Register(const QString& window, const QStringList& types)
    {
        RegisterVoucherTypes(window, types);
        RegisterCommand(OpenVoucherCommand(window),
                        [this, window](WindowHost&, const CommandArgs& args) {
                            Opened << window + " " + QString::number(args.VoucherNo);
                        });
    }
};

// The report windows, and the voucher openers their lines run.
void RegisterStatementWindows()
{
    RegisterVoucherOpeners();
    RegisterReportsCommands();
}

// A window standing for the inventory window as an opener of the statements.
class InventoryStandIn : public WorkingWindow {
public:
    InventoryStandIn(Session& session, WindowHost* frame) : WorkingWindow(session, frame)
    {
        setObjectName("Journal1");
    }
};

class StatementWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteStatementBook(office);
        windows.frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
    }

    void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    StatementWindow* HandOff(int code, const QString& caller = {})
    {
        office.session().StatementCaller = caller;
        CommandArgs args;
        args.Caller = caller;
        args.Account = QString::number(code);
        return windows.Open<StatementWindow>(Command::AccountStatements, "Statement", args);
    }

    OfficeFixture office;
    RecordingPrompt prompt;
    WindowHarness windows{office.session(), RegisterStatementWindows};
};

// The row of a statement that shows the line of that voucher and year.
int RowOf(const StatementWindow& w, int voucherNo, int fyear)
{
    const ReportRows& rows = w.Shown().RowsOrNone();
    for (int r = 0; r < rows.RowCount(); ++r)
        if (rows.Target(r) == VoucherTarget(voucherNo, fyear))
            return r;
    return -1;
}

} // namespace

TEST_F(StatementWindows, MainPanelOffersTheStatements)
{
    windows.LoadFrame();
    MainPanel* panel = windows.frame.Panel();
    panel->UpdateMenus();
    for (const char* item :
         {"AcStatement > Account Statements", "AcStatement > Source Account Statement",
          "AcStatement > Reference Account Reports", "AcStatement > Ledger Statement"}) {
        QAction* action = panel->Action(item);
        ASSERT_NE(action, nullptr) << item;
        EXPECT_TRUE(action->isEnabled()) << item;
    }
    EXPECT_TRUE(HasCommand(Command::AccountsSummary));
    EXPECT_TRUE(HasCommand(Command::PeriodicStatement));
}

// The three triggers of a line: the steps before the voucher opens, the routing by type, and
// the refusals, which leave the session's request to open a voucher as it was.
TEST_F(StatementWindows, DrillDownFromStatementLines)
{
    Session& session = office.session();
    RecordingVoucherWindows vouchers;
    StatementWindow* w = HandOff(kCash);
    ASSERT_NE(w, nullptr);
    w->txtdate->SetDate(FromEarlierYear().From);
    w->txtdate1->SetDate(FromEarlierYear().To);
    w->CmdPreview->click();
    ASSERT_EQ(w->Shown().RowCount(), 1 + 8 + 3);

    enum class Trigger { DoubleClick, Enter, Menu };
    struct Case {
        QString What;
        int Row;
        bool Answer;
        QStringList Shown;
        QStringList Opened;
    };
    const QString onlyCurrent = kOnlyCurrentYearMessage;
    const int rule = w->Shown().RowCount() - 3;
    const Case cases[] = {
        {"opening row", 0, true, {onlyCurrent}, {}},
        {"earlier year", RowOf(*w, 5, kEarlierYear), true, {onlyCurrent}, {}},
        {"rule", rule, true, {onlyCurrent}, {}},
        {"answer No", RowOf(*w, kJournalF, kThisYear), false, {kOpenVoucherQuestion}, {}},
        {"Journal-F", RowOf(*w, kJournalF, kThisYear), true, {kOpenVoucherQuestion}, {"Journal 2"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What.toStdString());
        ASSERT_GE(c.Row, 0);
        session.OpenVoucherNo = 99;
        session.VoucherOpenMode = "Earlier";
        vouchers.Opened.clear();
        prompt.Shown.clear();
        prompt.Answers = {c.Answer};
        const QModelIndex cell = w->ListView1->model()->index(c.Row, 1);
        w->ListView1->setCurrentIndex(cell);
        switch (Trigger(n++ % 3)) {
        case Trigger::DoubleClick:
            emit w->ListView1->doubleClicked(cell);
            break;
        case Trigger::Enter:
            QTest::keyClick(w->ListView1, Qt::Key_Return);
            break;
        case Trigger::Menu:
            w->SelectRow(c.Row);
            w->DataAction("MnuVno")->trigger();
            break;
        }
        EXPECT_EQ(prompt.Shown, c.Shown);
        EXPECT_EQ(vouchers.Opened, c.Opened);
        if (c.Opened.isEmpty()) {
            EXPECT_EQ(session.OpenVoucherNo, 99);
            EXPECT_EQ(session.VoucherOpenMode, "Earlier");
        } else {
            EXPECT_EQ(session.OpenVoucherNo, kJournalF);
            EXPECT_EQ(session.VoucherOpenMode, kFinalTransMode);
        }
    }
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Question);

    // A sale opens in the inventory window; a current-year line of an opening-balance voucher
    // is refused by the opening routine, leaving the session as it was.
    const auto open = [&](int code, int voucherNo) {
        StatementWindow* s = HandOff(code);
        s->txtdate->SetDate(ThisYear().From);
        s->txtdate1->SetDate(ThisYear().To);
        s->CmdPreview->click();
        const int row = RowOf(*s, voucherNo, kThisYear);
        EXPECT_GE(row, 0);
        s->SelectRow(row);
        prompt.Shown.clear();
        prompt.Answers = {true};
        vouchers.Opened.clear();
        session.OpenVoucherNo = 99;
        session.VoucherOpenMode = "Earlier";
        s->OpenSelectedRow();
    };
    open(kDebtor, kSales);
    EXPECT_EQ(vouchers.Opened, QStringList{"Journal1 3"});
    open(kFundA, kOpeningTyped);
    EXPECT_TRUE(vouchers.Opened.isEmpty());
    EXPECT_EQ(prompt.Shown, (QStringList{kOpenVoucherQuestion, kOpeningVoucherMessage}));
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);
    EXPECT_EQ(session.OpenVoucherNo, 99);
    EXPECT_EQ(session.VoucherOpenMode, "Earlier");

    // Read-only: nothing at all.
    session.IsReadOnly = true;
    prompt.Shown.clear();
    w = HandOff(kCash);
    w->SelectRow(0);
    w->OpenSelectedRow();
    EXPECT_TRUE(prompt.Shown.isEmpty());
    session.IsReadOnly = false;

    // "Data" pops up over a voucher's line, not over the opening or closing rows.
    auto* report = static_cast<ReportWindow*>(w);
    w->CmdPreview->click();
    w->SelectRow(0);
    EXPECT_EQ(report->PopupDataMenu(0, {}), nullptr);
    const int line = RowOf(*w, kJournalF, kThisYear);
    w->SelectRow(line);
    QMenu* menu = report->PopupDataMenu(line, {});
    ASSERT_EQ(menu, w->DataMenu());
    menu->hide();
}

// The final reports hand an account to the statement, which disables them until it closes; an
// open statement disables nothing; without the final reports nothing fails. Their "Summary
// Report" hands a sub-ledger to the accounts summary. The inventory window opens the statement
// as a super user's. The source statement enables its opener when it closes; the multi-account
// statement leaves the tag alone.
TEST_F(StatementWindows, OpenerLockAndHandOffs)
{
    Session& session = office.session();
    auto* final = windows.Open<FinalReportsWindow>(Command::FinalReports, "FinalReport");
    ASSERT_NE(final, nullptr);
    const auto rowOf = [&](qint64 code) {
        const ReportRows& rows = final->Shown().RowsOrNone();
        for (int r = 0; r < rows.RowCount(); ++r)
            if (rows.Code(r) == code)
                return r;
        return -1;
    };
    final->TxtOption->setCurrentIndex(1); // sub-ledger level: the accounts
    final->TxtOption_Click();
    final->CmdShow_Click();
    final->SelectRow(rowOf(kCash));
    final->MnuAccount->trigger();
    auto* w = qobject_cast<StatementWindow*>(windows.FindWindow("Statement"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(final->isEnabled());
    EXPECT_EQ(session.StatementCaller, "Final");
    EXPECT_EQ(w->TxtSearch->text(), "gub");
    EXPECT_EQ(w->lblaccode->text(), "1010");
    EXPECT_FALSE(w->LstText->isVisible());
    EXPECT_EQ(w->LstText->count(), 1); // the name's change filled the list
    // The dates are not handed over.
    w->CmdPreview->click();
    EXPECT_EQ(prompt.Shown, QStringList{"Enter Beginning Date."});
    w->CloseWindow();
    Flush();
    EXPECT_TRUE(final->isEnabled());
    EXPECT_EQ(session.StatementCaller, "");

    // Open already: a second hand-off disables nothing, and the close enables all the same.
    w = HandOff(kCash);
    w = HandOff(kBank, "Final");
    EXPECT_TRUE(final->isEnabled());
    EXPECT_EQ(w->TxtSearch->text(), "g]kfn a}+s");
    final->setEnabled(false);
    w->CloseWindow();
    Flush();
    EXPECT_TRUE(final->isEnabled());
    EXPECT_EQ(session.StatementCaller, "");

    // "Summary Report" at ledger level: the sub-ledger's accounts.
    final->TxtOption->setCurrentIndex(0);
    final->TxtOption_Click();
    final->CmdShow_Click();
    final->SelectRow(rowOf(kCashSub));
    final->MnuLedger->trigger();
    auto* summary = qobject_cast<AccountsSummaryWindow*>(windows.FindWindow("LedgerDetails"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->LblName->text(), CashSubLedgerName);
    EXPECT_EQ(summary->Shown().RowCount(), 2 + 3);
    summary->CloseWindow();

    // The final reports window closed.
    final->CloseWindow();
    Flush();
    w = HandOff(kCash, "Final");
    ASSERT_NE(w, nullptr);
    w->CloseWindow();
    Flush();
    EXPECT_EQ(session.StatementCaller, "");

    // The inventory window's "S&tatement", offered now that the statement exists.
    RegisterWindow<InventoryStandIn>("Test.Journal1", "Journal1", Place::At(0, 0));
    {
        InventoryVoucherWindow inventoryWindow(session, &windows.frame);
        EXPECT_TRUE(inventoryWindow.CmdStatement->isEnabled());
        session.IsSuperUser = true;
        inventoryWindow.CmdStatement_Click();
    }
    ASSERT_NE(windows.FindWindow("Statement"), nullptr);
    EXPECT_EQ(session.StatementCaller, "Inventory");
    qobject_cast<StatementWindow*>(windows.FindWindow("Statement"))->CloseWindow();
    Flush();

    // The source statement enables the inventory window.
    QWidget* inventory = windows.Open("Test.Journal1", "Journal1");
    ASSERT_NE(inventory, nullptr);
    inventory->setEnabled(false);
    session.StatementCaller = "Inventory";
    auto* source = windows.Open<SourceStatementWindow>(Command::SourceStatement, "SStatement");
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(inventory->isEnabled());
    source->CloseWindow();
    Flush();
    EXPECT_TRUE(inventory->isEnabled());
    EXPECT_EQ(session.StatementCaller, "");
    session.StatementCaller = "Inventory";
    auto* ledger = windows.Open<LedgerStatementWindow>(Command::LedgerStatement, "GStatement");
    ASSERT_NE(ledger, nullptr);
    ledger->CloseWindow();
    Flush();
    EXPECT_EQ(session.StatementCaller, "Inventory");
    UnregisterCommand("Test.Journal1");
}

// Enter takes the selected account with its first date of the year; nothing selected disables
// Show and Print. Show finds the account again by its exact name.
TEST_F(StatementWindows, StatementPickerShowPrintAndExport)
{
    NoSpreadsheet noSpreadsheet;
    auto* w = windows.Open<StatementWindow>(Command::AccountStatements, "Statement");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Shown().Columns.size(), size_t(7));
    EXPECT_FALSE(w->CmdPrint->isEnabled());
    w->TxtSearch->setFocus();
    QTest::keyClicks(w->TxtSearch, "GU");
    EXPECT_TRUE(w->LstText->isVisible());
    EXPECT_EQ(w->LstText->GetListText(), "gub");
    QTest::keyClick(w->TxtSearch, Qt::Key_Return);
    EXPECT_EQ(w->AccountCode(), kCash);
    EXPECT_EQ(w->lblaccode->text(), "1010");
    EXPECT_EQ(w->TxtSearch->text(), "gub");
    EXPECT_EQ(w->txtdate->Date(), BsDay(2081, 4, 5));
    EXPECT_EQ(w->txtdate1->Date(), office.session().CurrentFyearTo);
    EXPECT_FALSE(w->LstText->isVisible());

    w->CmdPreview->click();
    EXPECT_EQ(w->Shown().Columns.size(), size_t(8));
    EXPECT_TRUE(w->ListView1->isColumnHidden(0));
    EXPECT_TRUE(w->CmdPrint->isEnabled());
    ReportPreviewWindow* preview = w->CmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Report().Pages.at(0).Texts("lblacname"), QStringList{"ljj/)fM gub"});
    preview->close();
    w->DataAction("mnucopy")->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("ef}r/\tldlt\tljj/)F\tef}r/\t"));

    // A name that no account has: Show says so; Enter without a selection disables Show.
    w->TxtSearch->setFocus();
    QTest::keyClicks(w->TxtSearch, "zz");
    prompt.Shown.clear();
    w->CmdPreview_Click();
    EXPECT_EQ(prompt.Shown, QStringList{"Select Account Name."});
    EXPECT_EQ(w->lblaccode->text(), "0");
    QTest::keyClick(w->TxtSearch, Qt::Key_Return);
    EXPECT_FALSE(w->CmdPreview->isEnabled());
    EXPECT_FALSE(w->CmdPrint->isEnabled());
}

TEST_F(StatementWindows, SourceStatementPickerAndExport)
{
    NoSpreadsheet noSpreadsheet;
    auto* w = windows.Open<SourceStatementWindow>(Command::SourceStatement, "SStatement");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(w->parentWidget())->isMaximized());
    w->TxtSearch->setFocus();
    QTest::keyClicks(w->TxtSearch, "g]");
    QTest::keyClick(w->TxtSearch, Qt::Key_Return);
    EXPECT_EQ(w->TxtSearch->text(), "g]kfn a}+s");
    EXPECT_EQ(w->lblaccode->text(), "1110");
    EXPECT_EQ(w->txtdate->Date(), BsDay(2081, 5, 10));
    EXPECT_EQ(w->txtdate1->Date(), BsDay(2081, 6, 1));
    w->CmdPreview->click();
    EXPECT_EQ(w->Shown().RowCount(), 1 + 2 * 3 + 3);
    // Ctrl+C in the name box exports the list.
    w->TxtSearch->setFocus();
    QTest::keyClick(w->TxtSearch, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("ef}=g+=\tldlt\t"));
    ReportPreviewWindow* preview = w->CmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Report().Pages.at(0).Texts("Text2").at(0), "2081/05/10");
    preview->close();

    // Leaving the box takes the code of the exact name, or 0.
    w->TxtSearch->setFocus();
    w->TxtSearch->setText("zz");
    w->txtdate->setFocus();
    EXPECT_EQ(w->lblaccode->text(), "000");
    prompt.Shown.clear();
    w->CmdPreview->click();
    EXPECT_EQ(prompt.Shown, QStringList{"Select Account Name."});
}

// Details reports the account whose name the box holds, also when typed in full; the two
// Enters pick from the list with the account's dates.
TEST_F(StatementWindows, ReferenceStatementDetailsOfTypedName)
{
    auto* w = windows.Open<ReferenceStatementWindow>(Command::ReferenceStatement, "RStatement");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TxtWithAccount->count(), 3);
    EXPECT_EQ(w->TxtWithAccount->currentText(), ";a}");
    EXPECT_FALSE(w->TxtSearch->isEnabled());
    EXPECT_EQ(w->Shown().Columns.front().Heading, "VNO");

    w->Option2->click();
    ASSERT_TRUE(w->TxtSearch->isEnabled());
    w->txtdate->SetDate(ThisYear().From);
    w->txtdate1->SetDate(ThisYear().To);
    w->TxtSearch->setFocus();
    QTest::keyClicks(w->TxtSearch, "zo/fd");
    w->txtdate->setFocus(); // leaving the box
    EXPECT_EQ(w->lblaccode->text(), "2010");
    EXPECT_EQ(w->ChosenCode(), 0);
    w->CmdPreview->click();
    EXPECT_EQ(w->Shown().RowCount(), 6 + 3);
    EXPECT_EQ(w->Shown().RowsOrNone().Cell(0, 2), "sf]if s");

    // The two Enters.
    w->TxtSearch->setFocus();
    w->TxtSearch->clear();
    QTest::keyClicks(w->TxtSearch, "/f");
    QTest::keyClick(w->TxtSearch, Qt::Key_Return);
    EXPECT_TRUE(w->LstText->isVisible());
    EXPECT_EQ(w->LstText->GetListText(), "/fd k;n");
    QTest::keyClick(w->TxtSearch, Qt::Key_Return);
    EXPECT_EQ(w->ChosenCode(), kDebtor);
    EXPECT_EQ(w->TxtSearch->text(), "/fd k;n");
    EXPECT_EQ(w->txtdate->Date(), BsDay(2081, 5, 2));
    EXPECT_EQ(w->txtdate1->Date(), BsDay(2081, 5, 10));

    // Summary needs no account; Details refuses none.
    w->Option1->click();
    w->CmdPreview->click();
    EXPECT_EQ(w->Shown().RowsOrNone().Cell(0, 2), "/fd k;n");
    ReportPreviewWindow* preview = w->CmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Report().Pages.at(0).Texts("lblacname"), QStringList{";a} vftfx?"});
    preview->close();
    w->Option2->click();
    w->TxtSearch->setFocus();
    w->TxtSearch->setText("zz");
    w->txtdate->setFocus();
    prompt.Shown.clear();
    w->CmdPreview->click();
    EXPECT_EQ(prompt.Shown, QStringList{"Select Account Name."});
}

TEST_F(StatementWindows, MultiAccountListsChecksAndPreview)
{
    NoSpreadsheet noSpreadsheet;
    auto* w = windows.Open<LedgerStatementWindow>(Command::LedgerStatement, "GStatement");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtdate->Date(), office.session().CurrentFyearFrom);
    EXPECT_EQ(w->TxtGroup->itemText(w->TxtGroup->count() - 1), "dflysf ;a}");
    w->TxtGroup->setCurrentText(CashSubLedgerName);
    w->TxtGroup_Click();
    ASSERT_EQ(ListTexts(w->LstText), (QStringList{"12345  7fhf gub", "1010  gub"}));
    // Nothing selected yet: the checks, in their order.
    w->CmdPreview_Click();
    EXPECT_EQ(prompt.Shown.last(), "Select Account Name from the list.");
    EXPECT_EQ(QApplication::focusWidget(), w->LstText);
    w->LstText->setCurrentRow(0);
    w->CmdSend_Click();
    w->CmdSend_Click();
    w->CmdSendAll_Click();
    EXPECT_EQ(ListTexts(w->LstSend), (QStringList{"12345  7fhf gub", "1010  gub"}));
    EXPECT_EQ(w->SelectedAccounts().front(), (AccountChoice{"7fhf gub", kBig}));
    w->LstSend->setCurrentRow(1);
    w->CmdBack_Click();
    EXPECT_EQ(w->LstSend->count(), 1);

    // A search text with an apostrophe is refused.
    prompt.Shown.clear();
    w->TxtSearch->setText("7'");
    EXPECT_EQ(prompt.Shown, QStringList{"Do not use Symbol the symbol like Single Code or [ etc."});
    w->TxtSearch->setText("7f");
    EXPECT_EQ(w->LstText->count(), 1);

    w->txtdate1->SetDate(BlankDateMask);
    w->CmdPreview_Click();
    EXPECT_EQ(prompt.Shown.last(), "Enter Ending Date.");
    EXPECT_EQ(QApplication::focusWidget(), w->txtdate1);
    w->txtdate1->SetDate(office.session().CurrentFyearTo);
    ReportPreviewWindow* preview = w->CmdPreview_Click();
    ASSERT_NE(preview, nullptr);
    const PlacedPage& page = preview->Report().Pages.at(0);
    EXPECT_EQ(page.Texts("lblacname"), QStringList{"[ 7fhf gub]"});
    EXPECT_TRUE(page.Texts("Text2").contains("0012"));
    preview->close();
    w->Check1->setChecked(true);
    w->CmdExport_Click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(office.session().OfficeName + "\r\n"));
}

TEST_F(StatementWindows, PeriodicWindowChecksAndPreview)
{
    Session& session = office.session();
    auto* w = windows.Open<PeriodicWindow>(Command::PeriodicStatement, "Periodic");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Periodic Reports");
    EXPECT_EQ(w->CmdPreview_Click(), nullptr);
    EXPECT_EQ(prompt.Shown.last(), "Enter Beginning Date.");
    EXPECT_EQ(QApplication::focusWidget(), w->txtdate);
    w->txtdate->SetDate(BsDay(2081, 5, 1));
    w->txtdate1->SetDate(BsDay(2081, 4, 1));
    w->CmdPreview_Click();
    EXPECT_EQ(prompt.Shown.last(), "Beginning date must be less then ending date.");
    w->txtdate1->SetDate(BsDay(2081, 5, 31));
    // The session's account is 0 until something sets it: no record.
    w->CmdPreview_Click();
    EXPECT_EQ(prompt.Shown.last(), "No Record found.");
    session.PeriodicAccountCode = kCash;
    ReportPreviewWindow* preview = w->CmdPreview_Click();
    ASSERT_NE(preview, nullptr);
    const PlacedPage& page = preview->Report().Pages.at(0);
    EXPECT_EQ(page.Texts("lblacname"), QStringList{"gubsf] ljj/)F"});
    EXPECT_EQ(page.Texts("Text2").at(0), "c=Nof=");
    preview->close();
    // Cancel hides the window; it stays loaded.
    w->CmdClose->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(windows.FindWindow("Periodic"), w);
    // Entering a box that holds no date shows it blank.
    w->txtdate->SetDate(NoDate);
    windows.Open(Command::PeriodicStatement, "Periodic");
    w->txtdate->setFocus();
    EXPECT_EQ(w->txtdate->Date(), BlankDateMask);
}

// The final reports hand a sub-ledger over; an account of it leads on to its statement.
TEST_F(StatementWindows, AccountsSummaryHandOffAndStatement)
{
    NoSpreadsheet noSpreadsheet;
    CommandArgs args;
    args.Caller = "Final";
    args.Account = QString::number(kCashSub);
    args.ToDate = BsDay(2081, 5, 31);
    args.Periodic = true;
    auto* w = windows.Open<AccountsSummaryWindow>(Command::AccountsSummary, "LedgerDetails", args);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LblName->text(), CashSubLedgerName + " -cfjlws_");
    EXPECT_EQ(w->LblCode->text(), QString::number(kCashSub));
    ASSERT_EQ(w->Shown().RowCount(), 1 + 3);
    EXPECT_EQ(w->Shown().RowsOrNone().Cell(0, 3), "280.00"); // the year's debits to Bhadra

    // Again for the year, and as receipts and payments: the window fills again.
    args.Periodic = false;
    RunCommand(Command::AccountsSummary, windows.frame, args);
    EXPECT_EQ(w->Shown().RowCount(), 2 + 3);
    EXPECT_EQ(w->LblName->text(), CashSubLedgerName);
    args.ReceiptsPayments = true;
    args.FromDate = ThisYear().From;
    args.ToDate = ThisYear().To;
    RunCommand(Command::AccountsSummary, windows.frame, args);
    EXPECT_EQ(w->Shown().RowsOrNone().Cell(1, 5), "0.00");

    // A rule row selects nothing; an account row its statement.
    w->SelectRow(2);
    w->DataAction("MnuAccount")->trigger();
    EXPECT_EQ(windows.FindWindow("Statement"), nullptr);
    w->SelectRow(1);
    EXPECT_EQ(w->SelectedTarget(), AccountTarget(kCash));
    w->DataAction("MnuAccount")->trigger();
    auto* statement = qobject_cast<StatementWindow*>(windows.FindWindow("Statement"));
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(statement->TxtSearch->text(), "gub");
    EXPECT_EQ(office.session().StatementCaller, "Final");

    ReportPreviewWindow* preview = w->CmdShow_Click();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Report().Pages.at(0).Texts("lblacname"), QStringList{CashSubLedgerName});
    preview->close();
    statement->CloseWindow();
    Flush();
    windows.frame.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    w->ListView1->setFocus();
    QTest::keyClick(w->ListView1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("sf]*\tvftfsf] gfd\t"));
}
