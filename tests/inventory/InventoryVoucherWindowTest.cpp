// The inventory voucher window: a purchase typed, saved, loaded in Edit mode and saved again;
// a voucher kept loaded by a save with the search frame open, saved again until another
// workstation cancels it; a stock-journal issue priced or refused in New and Edit mode; the
// window's keys ahead of the frame's shortcuts; the accounts editor opened with Ctrl+A and given
// back; its number and amount boxes each reading a typed or pasted text one way.
#include "inventory/windows/InventoryVoucherWindow.h"

#include "inventory/RiceBook.h"

#include "accounts/ChartNames.h"
#include "accounts/StockMoves.h"
#include "accounts/windows/AccountsWindows.h"
#include "db/Sql.h"
#include "inventory/InventoryLineEntry.h"
#include "inventory/InventoryLoading.h"
#include "inventory/InventoryPosting.h"
#include "inventory/windows/InventoryWindows.h"
#include "shell/MainPanel.h"
#include "support/BookBuilder.h"
#include "support/DisplayClicks.h"
#include "support/OfficeFixture.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "support/TypedFigureCases.h"
#include "support/TypedKeyByKey.h"
#include "support/WindowClosing.h"
#include "support/WindowHarness.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/UnsavedWork.h"
#include "vouchers/VoucherCancel.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/CancelVoucherWindow.h"
#include "vouchers/windows/JournalWindow.h"
#include "vouchers/windows/VouchersWindows.h"
#include "widgets/DateBox.h"
#include "widgets/FigureBoxes.h"
#include "widgets/MainMenuLock.h"
#include "widgets/ReportPageSetup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString kDay2 = kRiceDay2;
const QString kDay3 = kRiceDay3;

// Rice bought twice (RiceBook), a supplier and a debtor; the session of a super user in the
// year 2081/82.
void TradeBook(OfficeFixture& office)
{
    RiceBook(office);
    BookBuilder book(office);
    book.Branch("Head", true);
    book.Group(2, CapitalLiabilitiesGroupName);
    book.Ledger(20, 2, CreditorsLedgerName);
    book.SubLedger(200, 20, "Suppliers");
    book.Account(2001, 200, "Raj Traders");
    Session& s = office.session();
    s.CurrentFyear = 1;
    s.CurrentFyearFrom = kBookDate;
    s.CurrentFyearTo = QString::fromUtf8("2082\u00F703\u00F732");
    s.CurrentBranchId = 1;
    s.CurrentUserId = 1;
    s.IsSuperUser = true;
    s.WorkingDate = kDay3;
}

void RegisterForTests()
{
    RegisterAccountsCommands();
    RegisterVouchersCommands();
    RegisterInventoryCommands();
}

// The window opened with Ctrl+I's command in an active frame, loaded first when asked.
struct Window {
    explicit Window(Session& session, bool loadFrame = false) : windows(session, RegisterForTests)
    {
        if (loadFrame)
            windows.LoadFrame();
    }
    void Open()
    {
        w = windows.Open<InventoryVoucherWindow>(Command::InventoryVoucher, kInventoryWindowName);
        windows.frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
    void Type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QCoreApplication::processEvents();
    }
    // Takes the account with Enter and leaves its box.
    void Account(const QString& typed)
    {
        Type(w->txtParticulars, typed);
        Key(Qt::Key_Return);
        w->TxtLhead->setFocus();
        QCoreApplication::processEvents();
    }
    void SetType(const QString& type)
    {
        w->txtvtype1->setCurrentText(type);
        w->txtvtype1_Click();
    }
    // A purchase of rice at 2.5 from Raj Traders, whose credit is the amount proposed.
    void BuyRice(const QString& qty)
    {
        SetType("Purchase");
        Account("Ric");
        Type(w->TxtQty, qty);
        Type(w->TxtRate, "2.5");
        w->txtDebit->setFocus();
        QCoreApplication::processEvents();
        Key(Qt::Key_Return);
        Account("Raj");
        w->txtCredit->setFocus();
        QCoreApplication::processEvents();
        Key(Qt::Key_Return);
    }
    WindowHarness windows;
    InventoryVoucherWindow* w = nullptr;
};

const QString kDr = kDebitMark;
const QString kCr = kCreditMark;

} // namespace

TEST(InventoryVoucherWindow, PurchaseSavedLoadedInEditModeAndSavedAgain)
{
    OfficeFixture office;
    TradeBook(office);
    RecordingPrompt prompt;
    Window inv(office.session());
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    EXPECT_EQ(w.Mode(), InventoryVoucherWindow::VoucherMode::New);
    EXPECT_EQ(w.LblVoucherNo->text(), "0004");

    inv.SetType("Sales");
    EXPECT_EQ(w.LblStatus->text(), "C");
    EXPECT_EQ(w.LblVno->text(), "0003");
    EXPECT_FALSE(w.TxtPONo->isEnabled());
    EXPECT_EQ(w.TxtBillDate->Date(), QString::fromUtf8("0000\u00F700\u00F700"));
    inv.SetType("Stock Journal");
    EXPECT_EQ(w.LblStatus->text(), "S");
    EXPECT_EQ(w.LblVno->text(), "0001");
    inv.SetType("Purchase");
    EXPECT_TRUE(w.TxtPONo->isEnabled());
    w.TxtCustomer->setText("Raj Traders");

    // The stock line: 4 bags at 2.5 give 10.00 when the rate box is left.
    inv.Account("Ric");
    EXPECT_EQ(w.txtParticulars->text(), "Rice" + kDr);
    EXPECT_TRUE(w.TxtQty->isEnabled());
    inv.Type(w.TxtQty, "4");
    inv.Type(w.TxtRate, "2.5");
    w.txtDebit->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.TxtRate->text(), "2.500");
    EXPECT_EQ(w.txtDebit->text(), "10.00");
    inv.Key(Qt::Key_Return);
    ASSERT_EQ(w.Lines().size(), 1u);
    EXPECT_EQ(w.Lines()[0].Qty, 4);
    EXPECT_EQ(w.Lines()[0].Rate, 2.5);
    EXPECT_EQ(w.Lines()[0].Debit, *Money::FromText("10.00"));
    EXPECT_FALSE(w.txtvtype1->isEnabled()); // the type is locked while lines exist
    EXPECT_EQ(w.CmdCancel->text(), "&Cancel");

    // The supplier: the credit box proposes the balance.
    inv.Account("Raj");
    EXPECT_EQ(w.txtParticulars->text(), "Raj Traders" + kCr);
    w.txtCredit->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.txtCredit->text(), "10.00");
    inv.Key(Qt::Key_Return);
    ASSERT_EQ(w.Lines().size(), 2u);
    EXPECT_EQ(w.LblTDr->text(), "10.00");
    EXPECT_FALSE(w.txtinwords->text().isEmpty());
    w.TxtRemarks1->setText("Rice bought");
    w.CmdSave->click();
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    EXPECT_EQ(w.LblVInfo->text(), " Voucher No: 0004");
    EXPECT_TRUE(w.Lines().empty());
    EXPECT_EQ(w.Mode(), InventoryVoucherWindow::VoucherMode::New);
    const QSqlDatabase db = office.Db();
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master WHERE Voucher_No = 4").toInt(), 2);
    EXPECT_EQ(
        ScalarSql(db, "SELECT PQty FROM Master WHERE Voucher_No = 4 AND Code = 1101").toDouble(),
        4);
    EXPECT_EQ(
        ScalarSql(db, "SELECT aCode FROM Master WHERE Voucher_No = 4 AND Code = 2001").toInt(),
        2001);

    // Edit mode: the voucher loads with its lines and its reference account, and is saved again
    // in place.
    w.Option2->click();
    w.cmbVoucher->setEditText("4");
    w.cmbVoucher_Click();
    ASSERT_EQ(w.Lines().size(), 2u);
    EXPECT_EQ(w.LoadedVoucherNo(), 4);
    EXPECT_EQ(w.LoadedVoucherType(), "Purchase");
    EXPECT_EQ(w.TxtCustomer->text(), "Raj Traders");
    EXPECT_EQ(w.TxtRemarks1->text(), "Rice bought");
    EXPECT_EQ(w.DataGrid1->topLevelItem(0)->text(InventoryVoucherWindow::ColRate), "2.500");
    w.TxtRemarks1->setText("Rice bought again");
    w.CmdSave->click();
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master WHERE Voucher_No = 4").toInt(), 2);
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master WHERE Remarks = ?", {"Rice bought again"})
                  .toInt(),
              2);
    EXPECT_EQ(ScalarSql(db, "SELECT max(Voucher_No) FROM Master").toInt(), 4);

    // A database failure is told with "Continue ..." after it; the lines stay to be saved again.
    w.Option2->click();
    w.cmbVoucher->setEditText("4");
    w.cmbVoucher_Click();
    ExecSql(db, "ALTER TABLE Master RENAME TO MasterAway");
    w.CmdSave->click();
    ExecSql(db, "ALTER TABLE MasterAway RENAME TO Master");
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].endsWith("\n\nContinue ...")) << prompt.Shown[0].toStdString();
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);
    EXPECT_EQ(w.Lines().size(), 2u);
}

TEST(InventoryVoucherWindow, SavedWithTheSearchFrameOpenItStaysLoadedTillChangedElsewhere)
{
    OfficeFixture office;
    TradeBook(office);
    RecordingPrompt prompt;
    InventoryVoucher bought;
    bought.Vtype = "Purchase";
    bought.Date = kDay3;
    bought.Remarks = "Rice bought";
    const Money ten = Money::FromRupeesChecked(10);
    bought.Lines = {
        {.SN = 1, .Code = 1101, .Particulars = "Rice" + kDr, .Qty = 4, .Rate = 2.5, .Debit = ten},
        {.SN = 2, .Code = 2001, .Particulars = "Raj Traders" + kCr, .Credit = ten}};
    ASSERT_EQ(PostInventoryVoucher(office.session(), bought).VoucherNo, 4);
    Window inv(office.session(), true);
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    w.Option2->click();
    w.cmbVoucher->setEditText("4");
    w.cmbVoucher_Click();
    ASSERT_EQ(w.Lines().size(), 2u);
    w.TxtRemarks1->setFocus();
    inv.Key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(w.Frame2->isVisible());
    const auto saveWith = [&](const QString& qty) {
        if (w.Lines().empty())
            inv.BuyRice(qty);
        w.CmdSave->click();
    };
    const QString quantities = "SELECT Code, PQty FROM Master WHERE Voucher_No = 4 ORDER BY Code";

    // The voucher stays loaded, its lines emptied: lines entered again replace it again.
    saveWith("4");
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    EXPECT_EQ(w.Mode(), InventoryVoucherWindow::VoucherMode::Edit);
    EXPECT_EQ(w.LoadedVoucherNo(), 4);
    saveWith("6");
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    EXPECT_EQ(RowsSql(office.Db(), quantities), (std::vector<SqlRow>{{1101, 6.0}, {2001, 0.0}}));

    // Cancelled on another workstation: the next save here is refused and writes nothing.
    Session& other = office.OtherWorkstation("ws-b");
    const auto there = Inventory::LoadVoucher(other.MainConnection(), other, 4);
    CancelVoucher(other, {4, kDay3, "4", there->Voucher.LoadedRows});
    const auto cancelled = RowsSql(office.Db(), "SELECT * FROM Master ORDER BY Index_Rec");
    saveWith("8");
    EXPECT_EQ(prompt.Shown, QStringList{kChangedElsewhereMessage});
    EXPECT_EQ(RowsSql(office.Db(), "SELECT * FROM Master ORDER BY Index_Rec"), cancelled);
}

TEST(InventoryVoucherWindow, StockJournalIssuesArePricedFirstInFirstOut)
{
    OfficeFixture office;
    TradeBook(office);
    RecordingPrompt prompt;
    const QSqlDatabase db = office.Db();

    Window inv(office.session());
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    inv.SetType("Stock Journal");
    inv.Account("Rice");
    ASSERT_EQ(w.txtParticulars->text(), "Rice" + kDr); // the debit entry comes first
    inv.Type(w.txtParticulars, "Rice");
    inv.Key(Qt::Key_Down);
    inv.Key(Qt::Key_Return);
    w.TxtLhead->setFocus();
    ASSERT_EQ(w.txtParticulars->text(), "Rice" + kCr);

    // Too much: refused, the quantity emptied.
    inv.Type(w.TxtQty, "11");
    w.TxtRate->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompt.Shown, QStringList{"Not sufficient stock."});
    EXPECT_EQ(w.TxtQty->text(), "0");
    // Eight: 5 at 10 and 3 at 12, the rate of their cost, locked.
    inv.Type(w.TxtQty, "8");
    w.TxtRate->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.TxtRate->text(), "10.75");
    EXPECT_TRUE(w.TxtRate->isReadOnly());
    EXPECT_EQ(w.txtCredit->text(), "86.00");

    // In Edit mode a stored issue of 8, taken back, still finds its 8 bags at the same cost.
    BookBuilder(office).Voucher({.VoucherNo = 5,
                                 .Vno = "0001",
                                 .Class = "S",
                                 .Type = "Stock Journal",
                                 .Status = "SP",
                                 .Date = kDay3},
                                {{1001, 86, 0}, {1101, 0, 86}});
    RunSql(db, "UPDATE Master SET SQty = 8, Rate = 10.75 WHERE Voucher_No = 5 AND Code = 1101");
    w.Option2->click();
    w.cmbVoucher->setEditText("5");
    w.cmbVoucher_Click();
    ASSERT_EQ(w.Lines().size(), 2u);
    w.DataGrid1->setCurrentItem(w.DataGrid1->topLevelItem(1));
    w.DataGrid1->setFocus();
    inv.Key(Qt::Key_Return);
    EXPECT_TRUE(w.EditingLine());
    EXPECT_EQ(w.TxtQty->text(), "8");
    inv.Key(Qt::Key_Return); // the account again, with its side
    w.TxtLhead->setFocus();
    w.TxtQty->setFocus();
    w.TxtRate->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(w.TxtRate->text(), "10.75");
    // A new issue line in Edit mode finds only the 2 bags left.
    inv.Type(w.txtParticulars, "x");
    inv.Key(Qt::Key_Escape);
    EXPECT_FALSE(w.EditingLine());
    inv.Type(w.txtParticulars, "Rice");
    inv.Key(Qt::Key_Down);
    inv.Key(Qt::Key_Return);
    w.TxtLhead->setFocus();
    inv.Type(w.TxtQty, "8");
    w.TxtRate->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown.last(), "Not sufficient stock.");
}

// A purchase entered late, before a stock journal's issue, and then cancelled: each save says
// how many issues it priced again, and the issue takes the stock it takes then.
TEST(InventoryVoucherWindow, ASaveOrCancelSaysHowManyIssuesItPricedAgain)
{
    OfficeFixture office;
    TradeBook(office);
    RecordingPrompt prompt;
    const QSqlDatabase db = office.Db();
    // 7 bags used on the third day: 5 at 10 and 2 at 12, 7 x 10.57.
    BookBuilder(office).Voucher({.VoucherNo = 4,
                                 .Vno = "0001",
                                 .Class = "S",
                                 .Type = "Stock Journal",
                                 .Status = "SP",
                                 .Date = kDay3},
                                {{1001, 73.99, 0}, {1101, 0, 73.99}});
    RunSql(db, "UPDATE Master SET SQty = 7, Rate = 10.57 WHERE Voucher_No = 4 AND Code = 1101");
    // The issue's credit and the debit against it.
    const auto issue = [&] {
        const SqlRow r =
            RowsSql(db, "SELECT sum(Debit), sum(Credit) FROM Master WHERE Voucher_No = 4").at(0);
        return AmountOf(r[0]).ToText("0.00") + " " + AmountOf(r[1]).ToText("0.00");
    };

    Window inv(office.session());
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    w.txtdate->setText(kBookDate);
    w.TxtCustomer->setText("Raj Traders");
    inv.BuyRice("4"); // at 2.5 on the first day: the issue takes 5 at 10 and 2 at 2.5
    w.TxtRemarks1->setText("Rice bought late");
    w.CmdSave->click();
    EXPECT_EQ(prompt.Shown, QStringList{PricedAgainText(1)});
    EXPECT_EQ(issue(), "55.02 55.02"); // 7 x 7.86

    prompt.Shown.clear();
    w.Option2->click();
    w.cmbVoucher->setEditText("5");
    w.cmbVoucher_Click();
    prompt.Answers = {true};
    EXPECT_TRUE(w.Cancel(5));
    EXPECT_EQ(prompt.Shown,
              (QStringList{kCancelQuestion, kCancelDoneMessage + "\n" + PricedAgainText(1)}));
    EXPECT_EQ(issue(), "73.99 73.99");
}

TEST(InventoryVoucherWindow, ItsKeysComeBeforeTheFramesShortcuts)
{
    OfficeFixture office;
    TradeBook(office);
    RecordingPrompt prompt;
    Window inv(office.session(), true);
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    int comparisons = 0;
    RegisterCommand(Command::MonthlyComparison,
                    [&](WindowHost&, const CommandArgs&) { ++comparisons; });
    QAction* comparison = inv.windows.frame.Panel()->Action("Reports > Monthly Comparison Reports");
    ASSERT_TRUE(comparison);
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 0); // the window holds no menu lock
    inv.windows.frame.Panel()->UpdateMenus();         // the command registered above
    EXPECT_TRUE(comparison->isEnabled());

    // Ctrl+D in Edit mode without a voucher asks for one; the frame's Ctrl+D does not run.
    w.Option2->click();
    w.TxtRemarks1->setFocus();
    inv.Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(prompt.Shown, QStringList{"Select Voucher No from the list."});
    EXPECT_EQ(comparisons, 0);
    // Ctrl+F opens the search frame in Edit mode.
    w.TxtRemarks1->setFocus();
    inv.Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(w.Frame2->isVisible());
    // F2 shows the journal window and minimises this one.
    w.TxtRemarks1->setFocus();
    inv.Key(Qt::Key_F2);
    EXPECT_TRUE(inv.windows.FindWindow(kJournalWindowName));
    EXPECT_EQ(comparisons, 0);
    UnregisterCommand(Command::MonthlyComparison);

    // "S&tatement" refuses a user who is not a super user.
    office.session().IsSuperUser = false;
    w.CmdStatement_Click();
    EXPECT_EQ(prompt.Shown.last(), "No Authority Asigned.");
}

// A click into the balance proposed for the supplier selects it whole, in each state in which a
// real display's click finds the box, and the amount typed then replaces it.
TEST(InventoryVoucherWindow, AClickIntoAProposalSelectsIt)
{
    for (const DisplayClick way : kDisplayClicks) {
        OfficeFixture office;
        TradeBook(office);
        RecordingPrompt prompt;
        Window inv(office.session());
        inv.Open();
        ASSERT_TRUE(inv.w);
        InventoryVoucherWindow& w = *inv.w;
        inv.SetType("Purchase");
        inv.Account("Ric");
        inv.Type(w.TxtQty, "4");
        inv.Type(w.TxtRate, "2.5");
        w.txtDebit->setFocus();
        inv.Key(Qt::Key_Return);
        ASSERT_EQ(w.Lines().size(), 1u);
        inv.Account("Raj");
        ClickAsOnADisplay(w.txtCredit, way, w.TxtLhead);
        EXPECT_EQ(w.txtCredit->selectedText(), "10.00") << DisplayClickName(way);
        TypeKeyByKey("12.50");
        EXPECT_EQ(w.txtCredit->text(), "12.50") << DisplayClickName(way);
    }
}

TEST(InventoryVoucherWindow, CtrlAOpensTheAccountsEditorAndComesBack)
{
    OfficeFixture office;
    TradeBook(office);
    RecordingPrompt prompt;
    Window inv(office.session(), true);
    // Opening it closes the journal window.
    RunCommand(Command::JournalVoucher, inv.windows.frame);
    ASSERT_TRUE(inv.windows.FindWindow(kJournalWindowName));
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(inv.windows.FindWindow(kJournalWindowName));

    // A line half typed: the account taken, the quantity, and the rate being typed.
    inv.SetType("Purchase");
    inv.Account("Ric");
    inv.Type(w.TxtQty, "4");
    inv.Type(w.TxtRate, "2");
    inv.Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(office.session().DialogCaller, "Item");
    EXPECT_FALSE(w.isVisible());
    QWidget* editor = inv.windows.FindWindow("LedgerAc");
    ASSERT_TRUE(editor);
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 1);
    QAction* ledgers = inv.windows.frame.Panel()->Action("Windows > Ledgers/Accounts");
    ASSERT_TRUE(ledgers);
    EXPECT_FALSE(ledgers->isEnabled());

    EnterAsTab::CloseWindow(editor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 0);
    EXPECT_TRUE(ledgers->isEnabled());
    EXPECT_TRUE(inv.windows.frame.Panel()->isEnabled());
    // The line as it was typed, the rate going on where it stopped.
    EXPECT_EQ(w.txtParticulars->text(), "Rice" + kDr);
    EXPECT_EQ(w.TxtQty->text(), "4");
    EXPECT_EQ(QApplication::focusWidget(), w.TxtRate);
    TypeKeyByKey(".5");
    w.txtDebit->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.txtDebit->text(), "10.00");
    inv.Key(Qt::Key_Return);
    ASSERT_EQ(w.Lines().size(), 1u);
    EXPECT_EQ(w.Lines()[0].Rate, 2.5);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();

    // A name half typed stays too, to be taken once the editor gave the window back.
    inv.Type(w.txtParticulars, "Ra");
    inv.Key(Qt::Key_A, Qt::ControlModifier);
    EnterAsTab::CloseWindow(inv.windows.FindWindow("LedgerAc"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.txtParticulars->text(), "Ra");
    EXPECT_EQ(QApplication::focusWidget(), w.txtParticulars);
}

TEST(InventoryVoucherWindow, AUserWhoIsNotASuperUserOnlyLooksAtVouchers)
{
    OfficeFixture office;
    TradeBook(office);
    office.session().IsSuperUser = false;
    RecordingPrompt prompt;
    Window inv(office.session());
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    EXPECT_EQ(w.Mode(), InventoryVoucherWindow::VoucherMode::Edit);
    EXPECT_FALSE(w.Option1->isEnabled());
    w.cmbVoucher->setEditText("3");
    w.cmbVoucher_Click();
    ASSERT_EQ(w.Lines().size(), 1u);
    EXPECT_EQ(w.LoadedVoucherType(), "Purchase");
    EXPECT_FALSE(w.CmdSave->isEnabled());
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

TEST(InventoryVoucherWindow, PrintButtonsFollowTheVoucherChosen)
{
    OfficeFixture office;
    TradeBook(office);
    RecordingPrompt prompt;
    Window inv(office.session());
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    SetPrinterProbe([] { return true; });
    const auto previews = [] {
        int n = 0;
        for (QWidget* t : QApplication::allWidgets())
            n += qobject_cast<ReportPreviewWindow*>(t) != nullptr;
        return n;
    };
    const auto closePreviews = [] {
        QList<QPointer<ReportPreviewWindow>> open;
        for (QWidget* t : QApplication::allWidgets())
            if (auto* p = qobject_cast<ReportPreviewWindow*>(t))
                open << p;
        for (const QPointer<ReportPreviewWindow>& p : open)
            ClosePreview(p);
    };

    // New mode: the voucher print waits for a chosen number, the goods receipt is disabled.
    EXPECT_TRUE(w.CmdPrint->isEnabled());
    EXPECT_FALSE(w.CmdBill->isEnabled());
    w.CmdPrint->click();
    EXPECT_EQ(prompt.Shown, QStringList{"No voucher found."});
    EXPECT_EQ(previews(), 0);

    // A voucher chosen in Edit mode: both prints preview it; the goods receipt's date goes
    // into the date filter.
    w.Option2->click();
    w.cmbVoucher->setEditText("3");
    w.cmbVoucher_Click();
    ASSERT_EQ(w.Lines().size(), 1u);
    EXPECT_TRUE(w.CmdPrint->isEnabled());
    EXPECT_TRUE(w.CmdBill->isEnabled());
    w.CmdPrint->click();
    EXPECT_EQ(previews(), 1);
    closePreviews();
    w.VDate->SetDate(kDay3);
    w.CmdBill->click();
    EXPECT_EQ(previews(), 1);
    EXPECT_EQ(w.VDate->Date(), kDay2);
    closePreviews();
    EXPECT_EQ(prompt.Shown.size(), 1) << prompt.Shown.join('|').toStdString();

    // A number that is no number: the voucher print is disabled again.
    w.cmbVoucher->setEditText("x");
    w.cmbVoucher_Click();
    EXPECT_EQ(prompt.Shown.last(), "Not a valid voucher no.");
    EXPECT_FALSE(w.CmdPrint->isEnabled());
    SetPrinterProbe({});
}

TEST(InventoryVoucherWindow, AReportOpensAVoucherAndCtrlDOffersItsCancellation)
{
    OfficeFixture office;
    TradeBook(office);
    RecordingPrompt prompt;
    Window inv(office.session(), true);
    // A report line of voucher 3 opens it in the window, in Edit mode with the modes locked.
    ASSERT_TRUE(FinalTransOpen(office.session(), inv.windows.frame, 3, 1).Passed());
    auto* w = qobject_cast<InventoryVoucherWindow*>(inv.windows.FindWindow(kInventoryWindowName));
    ASSERT_TRUE(w);
    inv.windows.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&inv.windows.frame));
    EXPECT_EQ(w->Mode(), InventoryVoucherWindow::VoucherMode::Edit);
    EXPECT_EQ(w->LoadedVoucherNo(), 3);
    ASSERT_EQ(w->Lines().size(), 1u);
    EXPECT_FALSE(w->Option1->isEnabled());
    EXPECT_TRUE(office.session().VoucherOpenMode.isEmpty());

    // Ctrl+D: the cancel window for this voucher, with the window as its caller.
    w->TxtRemarks1->setFocus();
    inv.Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    QPointer<CancelVoucherWindow> cancel;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "AmtEdit" && top->isVisible())
            cancel = qobject_cast<CancelVoucherWindow*>(top);
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->lblVno->text(), "C0002"); // voucher 3 by the reference the user knows
    EXPECT_EQ(office.session().DialogCaller, kInventoryCaller);
    // Cancelled: the window loads the voucher again, its amounts now 0.
    prompt.Answers = {true};
    cancel->cmdApply->click();
    EXPECT_EQ(prompt.Shown.last(), kCancelDoneMessage);
    EXPECT_EQ(w->LoadedVoucherNo(), 3);
    ASSERT_EQ(w->Lines().size(), 1u);
    EXPECT_EQ(w->Lines()[0].Debit, Money());
    EXPECT_EQ(w->LblTDr->text(), "0.00");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete cancel.data();
}

// Escape and the close box close the window at once over nothing unsaved (nothing typed, a
// purchase loaded and left as it was); a line in New mode, or a loaded purchase whose
// narration or lines changed, make it ask, and No keeps the window with its lines.
TEST(InventoryVoucherWindow, ClosingAsksOnlyOverUnsavedWork)
{
    OfficeFixture office;
    TradeBook(office);
    RecordingPrompt prompt;
    Window inv(office.session());
    const auto line = [&] {
        inv.SetType("Purchase");
        inv.Account("Ric");
        inv.Type(inv.w->TxtQty, "4");
        inv.Type(inv.w->TxtRate, "2.5");
        inv.w->txtDebit->setFocus();
        QCoreApplication::processEvents();
        inv.Key(Qt::Key_Return);
        ASSERT_EQ(inv.w->Lines().size(), 1u);
    };
    const auto load = [&] {
        inv.w->Option2->click();
        inv.w->cmbVoucher->setEditText("2");
        inv.w->cmbVoucher_Click();
        ASSERT_EQ(inv.w->LoadedVoucherNo(), 2);
    };
    CheckClosing(
        {
            {"New, nothing typed", [] {}, false},
            {"New, a line", line, true},
            {"New, a line, close box", line, true, CloseWay::CloseBox},
            {"Edit, loaded as saved", load, false},
            {"Edit, narration changed",
             [&] {
                 load();
                 inv.Type(inv.w->TxtRemarks1, "Rice bought again");
             },
             true},
            {"Edit, a line deleted",
             [&] {
                 load();
                 inv.w->DataGrid1->setCurrentItem(inv.w->DataGrid1->topLevelItem(0));
                 inv.w->DataGrid1->setFocus();
                 inv.Key(Qt::Key_Delete);
             },
             true, CloseWay::CloseBox},
        },
        {[&] {
             inv.Open();
             return inv.w;
         },
         [&] { return inv.w->TxtRemarks1; }, [&] { return int(inv.w->Lines().size()); }},
        kExitWithoutSavingQuestion, prompt);
}

// A voucher opened read-only keeps Save disabled for a super user, and so does every voucher
// picked after it, as the opening promised (picking one once enabled Save again).
TEST(InventoryVoucherWindow, AfterAReadOnlyOpeningEveryVoucherPickedStaysReadOnly)
{
    OfficeFixture office;
    TradeBook(office);
    Window inv(office.session());
    inv.Open();
    InventoryVoucherWindow& w = *inv.w;
    w.OpenPostedVoucher({.VoucherNo = 3, .Fyear = 1, .Vtype = "Sales", .ReadOnly = true});
    ASSERT_EQ(w.LoadedVoucherNo(), 3);
    EXPECT_FALSE(w.CmdSave->isEnabled());
    w.cmbVoucher->setEditText("2");
    w.cmbVoucher_Click();
    ASSERT_EQ(w.LoadedVoucherNo(), 2);
    EXPECT_FALSE(w.CmdSave->isEnabled());
}

namespace {

// What a box of a kind reads from a case's text ("refused"), to two places; none when the text
// is longer than the box takes (a longer paste is refused whole, FigureBoxCapTest).
std::optional<QString> Reads(const TypedFigureCase& c, const QLineEdit* box, bool whole)
{
    if (QString::fromUtf8(c.Text).size() > CappedChars(box))
        return std::nullopt;
    return QString(whole ? c.WholeNumber : c.Number);
}

QString Twice(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

// The purchase-order and registration number boxes read a typed or pasted text by the one
// grammar, whether the box was left before the save or not: a whole number is written as its
// value; any other text is refused on leaving and at the save, naming the box, and nothing is
// written ("1,0000" was written as 1, "12abc" as 12, "x" as 0).
TEST(InventoryVoucherWindow, TheHeaderNumberBoxesReadATypedFigureOneWay)
{
    OfficeFixture office;
    TradeBook(office);
    const QSqlDatabase db = office.Db();
    // The orders that the table's numbers name, for leaving the box to find them.
    for (const int order : {5, 7, 500, 1250, 100000, 10000000})
        RunSql(db, "INSERT INTO PO (SN, PNo, Fyear, Code, Qty) VALUES (?, ?, 1, 1101, 1)",
               {order, order});
    RecordingPrompt prompt;
    Window inv(office.session());
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    const auto enterLines = [&] {
        if (!w.Lines().empty())
            return; // a refused save keeps them
        inv.BuyRice("4");
        w.TxtRemarks1->setText("Rice bought");
    };
    const struct {
        QLineEdit* box;
        const char* column;
        const char* what;
        QLineEdit* next;
    } boxes[] = {{w.TxtPONo, "PONo", "purchase order number", w.TxtBillNo},
                 {w.TxtDarta, "DartaNo", "Darta number", w.TxtRemarks1}};
    for (const auto& b : boxes)
        for (const TypedFigureCase& c : kTypedFigureCases)
            for (const bool left : {false, true}) {
                const QString typed = QString::fromUtf8(c.Text);
                const std::optional<QString> expected = Reads(c, b.box, true);
                if (!expected)
                    continue;
                SCOPED_TRACE(
                    (b.box->objectName() + " \"" + typed + (left ? "\" left" : "\" not left"))
                        .toStdString());
                enterLines();
                ASSERT_EQ(w.Lines().size(), 2u) << prompt.Shown.join('|').toStdString();
                // Not left: pasted while the focus is elsewhere, and saved.
                (left ? b.box : w.TxtCheckno)->setFocus();
                QCoreApplication::processEvents();
                b.box->setText(typed);
                prompt.Shown.clear();
                if (left) {
                    b.next->setFocus();
                    QCoreApplication::processEvents();
                }
                const QStringList leftMessages = prompt.Shown;
                prompt.Shown.clear();
                const int rows = ScalarSql(db, "SELECT count(*) FROM Master").toInt();
                w.CmdSave->click();
                if (*expected != "refused") {
                    EXPECT_TRUE(leftMessages.isEmpty()) << leftMessages.join('|').toStdString();
                    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
                    const QVariant saved = ScalarSql(db, "SELECT max(Voucher_No) FROM Master");
                    const std::vector<SqlRow> written =
                        RowsSql(db,
                                QString("SELECT DISTINCT %1 FROM Master WHERE Voucher_No = ?")
                                    .arg(b.column),
                                {saved});
                    ASSERT_EQ(written.size(), 1u);
                    EXPECT_EQ(Twice(written[0].at(0).toDouble()), *expected);
                    // Gone again, so that the order it names stays free for the next case.
                    RunSql(db, "DELETE FROM Master WHERE Voucher_No = ?", {saved});
                    continue;
                }
                const QString says = QString("The %1 \"%2\"").arg(b.what, typed.trimmed());
                EXPECT_TRUE(prompt.Shown.value(0).startsWith(says))
                    << prompt.Shown.join('|').toStdString();
                if (left) {
                    EXPECT_EQ(leftMessages, QStringList{prompt.Shown.value(0)});
                }
                EXPECT_EQ(b.box->text(), typed) << "the box keeps what was typed";
                EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master").toInt(), rows);
                b.box->setText("0");
            }
}

// The entry row's boxes read a typed or pasted text by the one grammar when Enter adds the line:
// the quantity and the rate, left, refuse any other text naming the box, its text kept and the
// focus back in it (the quantity emptied itself); the debit and credit amounts refuse it on
// leaving and at Enter, whether left or not, and add no line (the credit emptied itself and
// added 0.00). A figure adds the line with its value ("1,0000" was a rate or a debit of 0,
// "1,00,000" a quantity of 0).
TEST(InventoryVoucherWindow, TheEntryRowBoxesReadATypedFigureOneWay)
{
    OfficeFixture office;
    TradeBook(office);
    RecordingPrompt prompt;
    Window inv(office.session());
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    const auto lineStarts = [&](QLineEdit* box) {
        for (QLineEdit* b : {w.TxtQty, w.TxtRate, w.txtDebit, w.txtCredit})
            b->clear(); // a refused text would hold the focus
        if (!w.Lines().empty())
            w.CmdCancel->click();
        inv.Type(w.txtParticulars, "x");
        inv.Key(Qt::Key_Escape);
        if (box == w.TxtQty || box == w.TxtRate) {
            inv.SetType("Purchase");
            inv.Account("Ric");
        } else {
            // A supplier's line of a stock journal, without quantity or rate, on either side.
            inv.SetType("Stock Journal");
            inv.Type(w.txtParticulars, "Raj");
            if (box == w.txtCredit)
                inv.Key(Qt::Key_Down);
            inv.Key(Qt::Key_Return);
            w.TxtLhead->setFocus();
            QCoreApplication::processEvents();
        }
        prompt.Shown.clear();
    };
    const auto enter = [&](QLineEdit* box) {
        box->setFocus();
        inv.Key(Qt::Key_Return);
    };
    const auto value = [](const QString& reading) { return reading.toDouble(); };
    for (QLineEdit* box : {w.TxtQty, w.TxtRate, w.txtDebit, w.txtCredit})
        for (const TypedFigureCase& c : kTypedFigureCases)
            for (const bool left : {false, true}) {
                const QString typed = QString::fromUtf8(c.Text);
                const std::optional<QString> reads = Reads(c, box, false);
                // The quantity and the rate are left on the way to the amount.
                if (!reads || (!left && (box == w.TxtQty || box == w.TxtRate)))
                    continue;
                SCOPED_TRACE(
                    (box->objectName() + " \"" + typed + (left ? "\" left" : "\" not left"))
                        .toStdString());
                lineStarts(box);
                if (box == w.TxtRate)
                    inv.Type(w.TxtQty, "4");
                box->setFocus();
                box->setText(typed);
                const QString expected = *reads;
                if (box == w.TxtQty && expected == "refused") {
                    w.TxtRate->setFocus();
                    QCoreApplication::processEvents();
                    EXPECT_EQ(prompt.Shown.size(), 1);
                    EXPECT_TRUE(prompt.Shown.value(0).startsWith("The quantity \"" +
                                                                 typed.trimmed() + "\""))
                        << prompt.Shown.join('|').toStdString();
                    EXPECT_EQ(QApplication::focusWidget(), w.TxtQty);
                    EXPECT_EQ(w.TxtQty->text(), typed);
                    continue;
                }
                if (box == w.TxtQty) {
                    inv.Type(w.TxtRate, "2");
                    EXPECT_EQ(w.TxtQty->text(), TakenBackQtyText(value(expected)));
                    enter(w.txtDebit);
                    ASSERT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
                    if (expected == "0.00") { // a stock line waits for its quantity
                        EXPECT_TRUE(w.Lines().empty());
                        continue;
                    }
                    ASSERT_EQ(w.Lines().size(), 1u);
                    EXPECT_EQ(Twice(w.Lines()[0].Qty), expected);
                    EXPECT_EQ(w.Lines()[0].Debit, CalcAmount(value(expected), 2));
                    continue;
                }
                if (left) {
                    w.TxtLhead->setFocus();
                    QCoreApplication::processEvents();
                }
                const QStringList leftMessages = prompt.Shown;
                if (box == w.TxtRate) {
                    if (expected == "refused") {
                        EXPECT_EQ(leftMessages.size(), 1);
                        EXPECT_TRUE(leftMessages.value(0).startsWith("The rate \"" +
                                                                     typed.trimmed() + "\""))
                            << leftMessages.join('|').toStdString();
                        EXPECT_EQ(QApplication::focusWidget(), w.TxtRate);
                        EXPECT_EQ(w.TxtRate->text(), typed);
                        continue;
                    }
                    EXPECT_TRUE(leftMessages.isEmpty()) << leftMessages.join('|').toStdString();
                    EXPECT_EQ(w.TxtRate->text(), RateBoxText(value(expected)));
                    enter(w.txtDebit);
                    if (expected == "0.00") { // a stock line waits for its rate
                        EXPECT_TRUE(w.Lines().empty());
                        continue;
                    }
                    ASSERT_EQ(w.Lines().size(), 1u);
                    EXPECT_EQ(Twice(w.Lines()[0].Rate), expected);
                    EXPECT_EQ(w.Lines()[0].Debit, CalcAmount(4, value(expected)));
                    continue;
                }
                prompt.Shown.clear();
                enter(box);
                if (expected != "refused") {
                    EXPECT_TRUE(leftMessages.isEmpty()) << leftMessages.join('|').toStdString();
                    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
                    ASSERT_EQ(w.Lines().size(), 1u);
                    const InventoryLine& line = w.Lines()[0];
                    EXPECT_EQ((box == w.txtDebit ? line.Debit : line.Credit).ToText("0.00"),
                              expected);
                    continue;
                }
                const QString says =
                    QString(box == w.txtDebit ? "The debit amount" : "The credit amount") + " \"" +
                    typed.trimmed() + "\"";
                EXPECT_EQ(prompt.Shown.size(), 1) << prompt.Shown.join('|').toStdString();
                EXPECT_TRUE(prompt.Shown.value(0).startsWith(says))
                    << prompt.Shown.join('|').toStdString();
                if (left) {
                    EXPECT_EQ(leftMessages, prompt.Shown);
                }
                EXPECT_EQ(box->text(), typed) << "the box keeps what was typed";
                EXPECT_TRUE(w.Lines().empty());
            }
}

// A quantity or a credit typed key by key is the figure saved, the box left with Tab, with a
// click, or not at all before its Enter (".5" of rice was a quantity of 5, and a credit ".05"
// 5.00: the boxes emptied themselves at "."). A text that is no figure pasted over the figure of
// a line taken back is refused, naming the box, and the line keeps its figure.
TEST(InventoryVoucherWindow, AQuantityOrCreditTypedKeyByKeyIsTheFigureSaved)
{
    OfficeFixture office;
    TradeBook(office);
    const QSqlDatabase db = office.Db();
    RecordingPrompt prompt;
    Window inv(office.session());
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    const auto saved = [&](const QString& column, int code) {
        return ScalarSql(db,
                         "SELECT " + column + " FROM Master WHERE Code = ? AND " + column +
                             " > 0 AND Voucher_No = (SELECT max(Voucher_No) FROM Master)",
                         {code})
            .toDouble();
    };
    const auto save = [&] {
        ASSERT_EQ(w.Lines().size(), 2u) << prompt.Shown.join('|').toStdString();
        w.TxtRemarks1->setText("Typed");
        w.CmdSave->click();
        EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    };
    // The supplier's line of a stock journal, on the credit side or the debit side.
    const auto supplier = [&](bool credit) {
        inv.Type(w.txtParticulars, "Raj");
        if (credit)
            inv.Key(Qt::Key_Down);
        inv.Key(Qt::Key_Return);
        w.TxtLhead->setFocus();
        QCoreApplication::processEvents();
    };
    for (const bool qty : {true, false})
        for (const KeyByKeyCase& c : kKeyByKeyCases)
            for (const Leaving way : kLeavings) {
                SCOPED_TRACE(QString("%1 \"%2\" %3")
                                 .arg(qty ? "quantity" : "credit", c.Text, LeavingName(way))
                                 .toStdString());
                prompt.Shown.clear();
                const double typed = QString(c.Reads).toDouble();
                if (qty) {
                    // Rice at 2, then the supplier's credit the voucher proposes.
                    inv.SetType("Purchase");
                    inv.Account("Ric");
                    inv.Type(w.TxtRate, "2");
                    TypeKeyByKeyAndLeave(w.TxtQty, c.Text, way, w.TxtLhead);
                    if (way == Leaving::NotLeft)
                        inv.Key(Qt::Key_Return); // the quantity's Enter moves on
                    w.txtDebit->setFocus();
                    inv.Key(Qt::Key_Return);
                    inv.Account("Raj");
                    w.txtCredit->setFocus();
                    inv.Key(Qt::Key_Return);
                    save();
                    EXPECT_NEAR(saved("PQty", 1101), typed, 1e-9);
                    EXPECT_EQ(Money::FromRupeesChecked(saved("Debit", 1101)), CalcAmount(typed, 2));
                    continue;
                }
                // The supplier's credit, then the debit the voucher proposes.
                inv.SetType("Stock Journal");
                supplier(true);
                TypeKeyByKeyAndLeave(w.txtCredit, c.Text, way, w.TxtLhead);
                w.txtCredit->setFocus();
                inv.Key(Qt::Key_Return);
                supplier(false);
                w.txtDebit->setFocus();
                inv.Key(Qt::Key_Return);
                save();
                EXPECT_EQ(Money::FromRupeesChecked(saved("Credit", 2001)).ToText("0.00"), c.Reads);
            }

    inv.BuyRice("4");
    ASSERT_EQ(w.Lines().size(), 2u);
    const struct {
        int line;
        QLineEdit* box;
        QLineEdit* enter; // the amount box whose Enter takes the line
        const char* what;
        const char* figure;
    } boxes[] = {{0, w.TxtQty, w.txtDebit, "quantity", "4"},
                 {1, w.txtCredit, w.txtCredit, "credit amount", "10.00"}};
    for (const auto& b : boxes)
        for (const char* pasted : kPastedNoFigures) {
            const QString text = QString::fromUtf8(pasted);
            if (text.size() > b.box->maxLength())
                continue; // longer than the box takes
            SCOPED_TRACE((b.box->objectName() + " \"" + text + "\"").toStdString());
            w.DataGrid1->setCurrentItem(w.DataGrid1->topLevelItem(b.line));
            w.DataGrid1->setFocus();
            inv.Key(Qt::Key_Return); // taken back
            w.TxtLhead->setFocus();  // its account accepted again
            QCoreApplication::processEvents();
            PasteOver(b.box, text);
            prompt.Shown.clear();
            // The quantity is refused as it is left for the debit box, the credit at its Enter.
            b.enter->setFocus();
            QCoreApplication::processEvents();
            if (QApplication::focusWidget() == b.enter)
                inv.Key(Qt::Key_Return);
            ASSERT_EQ(prompt.Shown.size(), 1) << prompt.Shown.join('|').toStdString();
            EXPECT_TRUE(prompt.Shown[0].startsWith(QString("The %1 \"%2\"").arg(b.what, text)))
                << prompt.Shown.join('|').toStdString();
            EXPECT_EQ(QApplication::focusWidget(), b.box);
            EXPECT_EQ(b.box->text(), text);
            EXPECT_EQ(w.Lines()[0].Qty, 4);
            EXPECT_EQ(w.Lines()[1].Credit, *Money::FromText("10.00"));
            // Mended, the line is taken again.
            prompt.Shown.clear();
            inv.Type(b.box, b.figure);
            b.enter->setFocus();
            QCoreApplication::processEvents();
            inv.Key(Qt::Key_Return);
            EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
        }
    save();
    EXPECT_EQ(saved("PQty", 1101), 4);
    EXPECT_EQ(saved("Credit", 2001), 10);
}

// Stored vouchers loaded, each line taken back and passed through every box of the row by Enter,
// and saved, with no other change and with the narration changed: every figure of the lines is
// written as it was stored. A purchase of 100 at 12.345 is 1,234.50, stored with the rate 12.35:
// passed through, the rate box was rewritten "12.350" and the amount 1,235.00 was saved; a
// stock-journal issue priced at an average rate of three decimals likewise, and a rate of three
// decimals from an older copy was rounded to two.
TEST(InventoryVoucherWindow, AStoredVoucherTakenBackAndSavedAgainKeepsEveryFigure)
{
    OfficeFixture office;
    TradeBook(office);
    RecordingPrompt prompt;
    const auto amount = [](const char* text) { return *Money::FromText(text); };
    InventoryVoucher bought;
    bought.Vtype = "Purchase";
    bought.Date = kDay3;
    bought.Remarks = "Rice bought";
    bought.Lines = {{.SN = 1,
                     .Code = 1101,
                     .Particulars = "Rice" + kDr,
                     .Unit = "Bag",
                     .Qty = 100,
                     .Rate = 12.35,
                     .Debit = amount("1234.50")},
                    {.SN = 2,
                     .Code = 1101,
                     .Particulars = "Rice" + kDr,
                     .Unit = "Bag",
                     .Qty = 1234.5678,
                     .Rate = 1000.005,
                     .Debit = amount("1234573.97")},
                    {.SN = 3,
                     .Code = 2001,
                     .Particulars = "Raj Traders" + kCr,
                     .Credit = amount("1235808.47")}};
    ASSERT_EQ(PostInventoryVoucher(office.session(), bought).VoucherNo, 4);
    InventoryVoucher issued;
    issued.Vtype = "Stock Journal";
    issued.Date = kDay3;
    issued.Remarks = "Rice issued";
    issued.Lines = {{.SN = 1, .Code = 1001, .Particulars = "Ram" + kDr, .Debit = amount("31.00")},
                    {.SN = 2,
                     .Code = 1101,
                     .Particulars = "Rice" + kCr,
                     .Unit = "Bag",
                     .Qty = 3,
                     .Rate = 10.33, // 3 at the average 10.333
                     .Credit = amount("31.00")}};
    ASSERT_EQ(PostInventoryVoucher(office.session(), issued).VoucherNo, 5);

    Window inv(office.session());
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    const QString figures = "SELECT Rec_No, Code, Debit, Credit, PQty, SQty, Rate, Unit FROM "
                            "Master WHERE Voucher_No = ? ORDER BY Rec_No";
    for (const int voucher : {4, 5})
        for (const bool narrated : {false, true}) {
            SCOPED_TRACE(QString("voucher %1%2")
                             .arg(voucher)
                             .arg(narrated ? " narrated" : "")
                             .toStdString());
            const std::vector<SqlRow> stored = RowsSql(office.Db(), figures, {voucher});
            w.Option2->click();
            w.cmbVoucher->setEditText(QString::number(voucher));
            w.cmbVoucher_Click();
            ASSERT_EQ(int(w.Lines().size()), int(stored.size()));
            for (int i = 0; i < int(stored.size()); ++i) {
                w.DataGrid1->setCurrentItem(w.DataGrid1->topLevelItem(i));
                w.DataGrid1->setFocus();
                inv.Key(Qt::Key_Return);
                ASSERT_TRUE(w.EditingLine());
                // Enter through the account, the remark, the bill, the unit, the quantity and
                // the rate to the amount, whose Enter takes the line.
                for (int k = 0; k < 12 && w.EditingLine(); ++k)
                    inv.Key(Qt::Key_Return);
                EXPECT_FALSE(w.EditingLine())
                    << QApplication::focusWidget()->objectName().toStdString();
            }
            if (narrated)
                w.TxtRemarks1->setText("mended");
            prompt.Shown.clear();
            w.CmdSave->click();
            EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
            EXPECT_EQ(RowsSql(office.Db(), figures, {voucher}), stored);
        }
}

// The unit box of a stock item typed key by key takes the unit of the item that its text names,
// left with Tab or taken with Enter: "B" is Bag with Bag's rate, "k" Kg; the line saved carries
// the unit the box shows, and the rate written to the item is that unit's. A text that names none
// of its units ("Box") is refused in words naming the box, kept, the focus back in it (a beginning
// was kept and read as the small unit, its rate fifty times smaller and the item's rate written
// fifty times larger, and another text became the first unit).
TEST(InventoryVoucherWindow, TheUnitTypedIsAUnitOfTheItemOrRefused)
{
    OfficeFixture office;
    TradeBook(office);
    const QSqlDatabase db = office.Db();
    RecordingPrompt prompt;
    Window inv(office.session());
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    RunSql(db, "UPDATE Acc SET Prate = 100 WHERE Accode = 1101"); // a bag; a kilo is 2
    const auto typeUnit = [&](const QString& typed, bool enter) {
        inv.SetType("Purchase");
        inv.Account("Ric");
        w.txtUnit->setFocus();
        QCoreApplication::processEvents();
        w.txtUnit->selectAll();
        TypeKeyByKey(typed);
        prompt.Shown.clear();
        inv.Key(enter ? Qt::Key_Return : Qt::Key_Tab);
    };
    // The rate each unit proposes, with its name typed whole.
    std::map<QString, QString> rates;
    for (const char* unit : {"Bag", "Kg"}) {
        typeUnit(unit, true);
        rates[unit] = w.TxtRate->text();
        w.EmptyRow();
    }
    ASSERT_NE(rates["Bag"], rates["Kg"]);
    const struct {
        const char* Typed;
        bool Enter;
        const char* Shown; // nullptr: refused
    } cases[] = {
        {"B", true, "Bag"},     {"b", false, "Bag"},     {"k", true, "Kg"},
        {"Box", true, nullptr}, {"Box", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("\"%1\" %2").arg(c.Typed, c.Enter ? "Enter" : "Tab").toStdString());
        RunSql(db, "UPDATE Acc SET Prate = 100 WHERE Accode = 1101"); // each save writes it
        typeUnit(c.Typed, c.Enter);
        if (!c.Shown) {
            EXPECT_EQ(prompt.Shown, QStringList{kUnitNotListedMessage});
            EXPECT_EQ(QApplication::focusWidget(), w.txtUnit);
            EXPECT_EQ(w.txtUnit->text(), c.Typed);
            w.EmptyRow();
            continue;
        }
        EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
        EXPECT_EQ(w.txtUnit->text(), c.Shown);
        if (c.Enter) {
            EXPECT_EQ(w.TxtRate->text(), rates[c.Shown]);
        }
        inv.Type(w.TxtQty, "2");
        inv.Type(w.TxtRate, "3");
        w.txtDebit->setFocus();
        inv.Key(Qt::Key_Return);
        inv.Account("Raj");
        w.txtCredit->setFocus();
        inv.Key(Qt::Key_Return);
        ASSERT_EQ(w.Lines().size(), 2u) << prompt.Shown.join('|').toStdString();
        w.TxtRemarks1->setText("Units");
        w.CmdSave->click();
        EXPECT_EQ(ScalarSql(db, "SELECT Unit FROM Master WHERE Code = 1101 AND Voucher_No = "
                                "(SELECT max(Voucher_No) FROM Master)")
                      .toString(),
                  c.Shown);
        // The purchase rate written to the item is a bag's: 3 a bag, or 3 a kilo times fifty.
        EXPECT_DOUBLE_EQ(ScalarSql(db, "SELECT Prate FROM Acc WHERE Accode = 1101").toDouble(),
                         QString(c.Shown) == "Bag" ? 3 : 150);
    }
}

// The quantity and the rate typed key by key with a comma, a second point or a sign: every key
// reaches the box, and the line takes the figure the grammar reads, or the box refuses the text
// in words on leaving and at Enter and no line is taken ("12,5" was a quantity of 125 and
// "1250,50" a rate of 125050).
TEST(InventoryVoucherWindow, AQuantityOrRateTypedWithACommaIsReadOrRefused)
{
    OfficeFixture office;
    TradeBook(office);
    RecordingPrompt prompt;
    Window inv(office.session());
    inv.Open();
    ASSERT_TRUE(inv.w);
    InventoryVoucherWindow& w = *inv.w;
    for (const bool qty : {true, false})
        for (const TypedFigureCase& c : kTypedCommaCases)
            for (const Leaving way : {Leaving::Tab, Leaving::NotLeft}) {
                SCOPED_TRACE(QString("%1 \"%2\" %3")
                                 .arg(qty ? "quantity" : "rate", c.Text, LeavingName(way))
                                 .toStdString());
                inv.SetType("Purchase");
                inv.Account("Ric");
                const size_t lines = w.Lines().size();
                QLineEdit* box = qty ? w.TxtQty : w.TxtRate;
                inv.Type(qty ? w.TxtRate : w.TxtQty, "2");
                prompt.Shown.clear();
                TypeKeyByKeyAndLeave(box, c.Text, Leaving::NotLeft, nullptr);
                EXPECT_EQ(box->text(), c.Text) << "every key reached the box";
                inv.Key(way == Leaving::Tab ? Qt::Key_Tab : Qt::Key_Return);
                const QString reads = c.Number;
                if (reads == "refused") {
                    const QString says =
                        QString("The %1 \"%2\"").arg(qty ? "quantity" : "rate", c.Text);
                    ASSERT_FALSE(prompt.Shown.isEmpty());
                    EXPECT_TRUE(prompt.Shown[0].startsWith(says)) << prompt.Shown[0].toStdString();
                    EXPECT_EQ(QApplication::focusWidget(), box);
                    EXPECT_EQ(box->text(), c.Text);
                    // The amount box cannot be reached: no line is taken.
                    w.txtDebit->setFocus();
                    QCoreApplication::processEvents();
                    inv.Key(Qt::Key_Return);
                    EXPECT_EQ(QApplication::focusWidget(), box);
                    EXPECT_EQ(w.Lines().size(), lines);
                    w.EmptyRow();
                    continue;
                }
                EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
                w.txtDebit->setFocus();
                QCoreApplication::processEvents();
                inv.Key(Qt::Key_Return);
                ASSERT_EQ(w.Lines().size(), lines + 1) << prompt.Shown.join('|').toStdString();
                const InventoryLine& line = w.Lines().back();
                EXPECT_NEAR(qty ? line.Qty : line.Rate, QString(reads).toDouble(), 1e-9);
            }
}
