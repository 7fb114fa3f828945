// The purchase-order window in the frame: it closes the journal window when it opens, its own
// Ctrl keys come before the frame's menu shortcuts, an order entered, saved, printed, loaded
// and left unchanged, an order updated twice but refused once another workstation changed it,
// the accounts editor of Ctrl+A giving the window back, and its entry row's figure boxes each
// reading a typed or pasted text one way.
#include "inventory/windows/PurchaseOrderWindow.h"

#include "accounts/ChartNames.h"
#include "accounts/windows/AccountsWindows.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "inventory/PurchaseOrderPrint.h"
#include "inventory/PurchaseOrders.h"
#include "inventory/windows/InventoryWindows.h"
#include "support/BookBuilder.h"
#include "support/DisplayClicks.h"
#include "support/OfficeFixture.h"
#include "support/PasteByKeys.h"
#include "support/RecordingPrompt.h"
#include "support/TypedFigureCases.h"
#include "support/TypedKeyByKey.h"
#include "support/WindowClosing.h"
#include "support/WindowHarness.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/UnsavedWork.h"
#include "vouchers/windows/CancelVoucherWindow.h"
#include "vouchers/windows/VouchersWindows.h"
#include "widgets/DateBox.h"
#include "widgets/FigureBoxes.h"
#include "widgets/MainMenuLock.h"
#include "widgets/ReportPageSetup.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

const QString kDate = QString::fromUtf8("2081\u00F704\u00F710");

void SmallBook(OfficeFixture& office)
{
    BookBuilder book(office);
    book.FiscalYear(2081);
    book.Group(1, AssetsGroupName);
    book.Group(2, CapitalLiabilitiesGroupName);
    book.Ledger(10, 1, StockLedgerName);
    book.Ledger(20, 2, CreditorsLedgerName);
    book.SubLedger(100, 10, "Grains", "BS", true);
    book.SubLedger(200, 20, "Suppliers");
    book.Account(1501, 100, "Rice bag");
    book.Account(2001, 200, "Shree Traders");
    RunSql(office.Db(),
           "UPDATE Acc SET Stock = 1, BigUnit = 'Bag', Prate = 40 WHERE Accode = 1501");
    Session& s = office.session();
    s.CurrentFyear = 1;
    s.CurrentUserId = 1;
    s.IsSuperUser = true;
    s.WorkingDate = kDate;
}

void RegisterForTests()
{
    RegisterAccountsCommands();
    RegisterVouchersCommands();
    RegisterInventoryCommands();
}

bool PreviewShown()
{
    for (const QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == kPurchaseOrderLayout && widget->isVisible())
            return true;
    return false;
}

struct Frame {
    explicit Frame(OfficeFixture& office) : windows(office.session(), RegisterForTests)
    {
        SetPrinterProbe([] { return true; });
        windows.LoadFrame();
        windows.frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
    }
    ~Frame()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetPrinterProbe({});
    }
    PurchaseOrderWindow* Open()
    {
        return windows.Open<PurchaseOrderWindow>(Command::PurchaseOrder, kPurchaseOrderWindowName);
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
    WindowHarness windows;
};

} // namespace

TEST(PurchaseOrderWindow, OpensInPlaceOfTheJournalAndItsCtrlKeysComeFirst)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Frame f(office);
    ASSERT_TRUE(f.windows.Open<QWidget>(Command::JournalVoucher, "Journal"));
    bool menuShortcut = false;
    RegisterCommand(Command::MonthlyComparison,
                    [&](WindowHost&, const CommandArgs&) { menuShortcut = true; });
    PurchaseOrderWindow* w = f.Open();
    ASSERT_TRUE(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f.windows.FindWindow("Journal"));
    EXPECT_EQ(w->TxtPONo->text(), "1");
    EXPECT_EQ(w->TxtDate->Date(), office.session().WorkingDate);
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 0); // the window does not hold the menus

    // New mode: Ctrl+D says why nothing is cancelled; Print has no order.
    w->txtParticulars->setFocus();
    Frame::Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(prompt.Shown, QStringList{kLoadToCancelMessage});
    w->CmdPrint_Click();
    EXPECT_EQ(prompt.Shown, QStringList({kLoadToCancelMessage, kOrderNotMatchedMessage.arg(0)}));

    w->Option2->setChecked(true);
    EXPECT_EQ(w->TxtPONo->text(), "0");
    w->cmbVoucher->setFocus();
    Frame::Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(prompt.Shown.last(), "Select PO Number from the list.");
    EXPECT_FALSE(menuShortcut);
    UnregisterCommand(Command::MonthlyComparison);

    // Saving in Edit mode with no order chosen says so and writes nothing.
    w->LblCID->setText("2001");
    w->txtParticulars->setText("Rice bag");
    w->txtCode->setText("1501");
    w->MakeBuffer();
    w->SaveOrder();
    EXPECT_EQ(prompt.Shown.last(), kNoOrderLoadedMessage);
    EXPECT_EQ(ScalarSql(office.Db(), "SELECT count(*) FROM PO").toInt(), 0);
}

TEST(PurchaseOrderWindow, AnOrderSavedPrintedLoadedAndLeftUnchanged)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Frame f(office);
    PurchaseOrderWindow* w = f.Open();
    ASSERT_TRUE(w);

    // Nothing to save yet: the supplier first, then the lines.
    w->SaveOrder();
    EXPECT_EQ(prompt.Shown.last(), kSelectSupplierMessage);
    w->Text1->setText("Shree Traders");
    w->LblCID->setText("2001");
    w->SaveOrder();
    EXPECT_EQ(prompt.Shown.last(), kInsertItemsMessage);

    // A line: the item, its unit, a rate with the tax added and a quantity.
    w->txtParticulars->setFocus();
    QTest::keyClicks(w->txtParticulars, "Rice");
    Frame::Key(Qt::Key_Return);
    EXPECT_EQ(w->txtParticulars->text(), "Rice bag");
    EXPECT_EQ(w->txtCode->text(), "1501");
    w->txtUnit->setFocus();
    Frame::Key(Qt::Key_Return); // the unit and its default rate
    EXPECT_EQ(w->txtUnit->text(), "Bag");
    EXPECT_EQ(w->TxtRate->text(), "40.000");
    w->TxtQty->setFocus();
    QTest::keyClicks(w->TxtQty, "2.5");
    w->TxtRate->setFocus();
    w->TxtRate->clear();
    QTest::keyClicks(w->TxtRate, "=100");
    w->txtDebit->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->TxtQty->text(), "2.50");
    EXPECT_EQ(w->TxtRate->text(), "113.000");
    EXPECT_EQ(w->txtDebit->text(), "282.50");
    Frame::Key(Qt::Key_Return);
    ASSERT_EQ(w->DataGrid1->topLevelItemCount(), 1);
    EXPECT_EQ(w->LblTDr->text(), "282.50");
    EXPECT_EQ(w->CmdCancel->text(), "&Cancel");

    // Taken back, the line keeps its quantity's decimals.
    w->DataGrid1->setCurrentItem(w->DataGrid1->topLevelItem(0));
    w->EditSelectedLine();
    EXPECT_TRUE(w->EditingLine());
    EXPECT_EQ(w->TxtQty->text(), "2.50");
    w->MakeBuffer();
    EXPECT_EQ(w->DataGrid1->topLevelItem(0)->text(PurchaseOrderWindow::ColQty), "2.50");

    prompt.Answers = {true};
    const int shown = prompt.Shown.size();
    w->SaveOrder();
    EXPECT_EQ(prompt.Shown.size(), shown + 1); // the question only
    EXPECT_EQ(prompt.Shown.last(), kPostOrderQuestion);
    EXPECT_EQ(w->DataGrid1->topLevelItemCount(), 0);
    EXPECT_EQ(w->TxtPONo->text(), "2");
    const auto rows = RowsSql(office.Db(), "SELECT PNo, Qty, Rate, Amount FROM PO");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (SqlRow{1, 2.5, 113.0, 282.5}));
    EXPECT_TRUE(PreviewShown()); // the print after the save

    // Loaded in Edit mode; answering No to the update leaves the order as it was.
    w->Option2->setChecked(true);
    ASSERT_EQ(w->cmbVoucher->count(), 1);
    w->cmbVoucher->setCurrentIndex(0);
    w->cmbVoucher_Click();
    EXPECT_EQ(w->DataGrid1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Text1->text(), "Shree Traders");
    EXPECT_TRUE(w->CmdPrint->isEnabled());
    delete w->DataGrid1->topLevelItem(0);
    w->txtParticulars->setText("Rice bag");
    w->txtCode->setText("1501");
    w->TxtQty->setText("1.00");
    w->MakeBuffer();
    prompt.Answers = {false};
    w->SaveOrder();
    EXPECT_EQ(prompt.Shown.last(), kUpdateOrderQuestion);
    EXPECT_EQ(RowsSql(office.Db(), "SELECT PNo, Qty, Rate, Amount FROM PO"), rows);
}

TEST(PurchaseOrderWindow, AnOrderUpdatedTwiceHereButChangedElsewhereSinceIsRefused)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    PurchaseOrder order;
    order.Date = kDate;
    order.SupplierCode = 2001;
    order.Lines = {{.Code = 1501,
                    .Unit = "Bag",
                    .Qty = 2,
                    .Rate = 40,
                    .Amount = Money::FromRupeesChecked(80)}};
    SavePurchaseOrder(office.session(), order);
    Frame f(office);
    PurchaseOrderWindow* w = f.Open();
    ASSERT_TRUE(w);
    w->Option2->setChecked(true);
    w->cmbVoucher->setCurrentIndex(0);
    w->cmbVoucher_Click();
    const auto updateWith = [&](const QString& qty) {
        w->txtParticulars->setText("Rice bag");
        w->txtCode->setText("1501");
        w->TxtQty->setText(qty);
        w->MakeBuffer();
        prompt.Answers = {true};
        w->SaveOrder();
    };
    const QString lines = "SELECT Qty, Remarks FROM PO ORDER BY SN";

    // The order stays chosen after its update, with an empty grid: saved again, the lines
    // added replace it again.
    updateWith("3.00");
    EXPECT_EQ(prompt.Shown.last(), kUpdateOrderQuestion);
    updateWith("4.00");
    EXPECT_EQ(prompt.Shown.last(), kUpdateOrderQuestion);
    EXPECT_EQ(RowsSql(office.Db(), lines), (std::vector<SqlRow>{{4.0, "==="}}));

    // Another workstation updates it: neither a save nor a cancellation from here goes through.
    Session& other = office.OtherWorkstation("ws-b");
    PurchaseOrder there = *LoadPurchaseOrder(other.MainConnection(), 1, 1);
    there.Remarks = "Changed there";
    SavePurchaseOrder(other, there);
    const auto stored = RowsSql(office.Db(), lines);
    updateWith("5.00");
    EXPECT_EQ(prompt.Shown.last(), kChangedElsewhereMessage);
    w->cmbVoucher->setFocus();
    Frame::Key(Qt::Key_D, Qt::ControlModifier);
    CancelVoucherWindow* cancel = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "AmtEdit" && top->isVisible())
            cancel = qobject_cast<CancelVoucherWindow*>(top);
    ASSERT_TRUE(cancel);
    cancel->cmdApply->click();
    EXPECT_EQ(prompt.Shown.last(), kChangedElsewhereMessage);
    EXPECT_EQ(RowsSql(office.Db(), lines), stored);
    cancel->close();
}

// A click into the amount proposed from the quantity and rate selects it whole, in each state in
// which a real display's click finds the box, and the amount typed then replaces it.
TEST(PurchaseOrderWindow, AClickIntoAProposalSelectsIt)
{
    for (const DisplayClick way : kDisplayClicks) {
        OfficeFixture office;
        SmallBook(office);
        RecordingPrompt prompt;
        Frame f(office);
        PurchaseOrderWindow* w = f.Open();
        ASSERT_TRUE(w);
        w->txtParticulars->setFocus();
        QTest::keyClicks(w->txtParticulars, "Rice");
        Frame::Key(Qt::Key_Return);
        w->txtUnit->setFocus();
        Frame::Key(Qt::Key_Return); // the unit and its rate, 40.000
        w->TxtQty->setFocus();
        QTest::keyClicks(w->TxtQty, "2.5");
        w->TxtRate->setFocus();
        w->TxtQty->setFocus(); // leaving the rate proposes the amount
        QCoreApplication::processEvents();
        ClickAsOnADisplay(w->txtDebit, way, w->TxtQty);
        EXPECT_EQ(w->txtDebit->selectedText(), "100.00") << DisplayClickName(way);
        TypeKeyByKey("95.50");
        EXPECT_EQ(w->txtDebit->text(), "95.50") << DisplayClickName(way);
    }
}

TEST(PurchaseOrderWindow, CtrlAOpensTheAccountsEditorAndComesBack)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Frame f(office);
    PurchaseOrderWindow* w = f.Open();
    ASSERT_TRUE(w);
    // A line half typed: the item, its unit and rate, and the quantity being typed.
    w->txtParticulars->setFocus();
    QTest::keyClicks(w->txtParticulars, "Rice");
    Frame::Key(Qt::Key_Return);
    w->txtUnit->setFocus();
    Frame::Key(Qt::Key_Return);
    w->TxtQty->setFocus();
    QTest::keyClicks(w->TxtQty, "2");
    Frame::Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(office.session().DialogCaller, "PO");
    EXPECT_FALSE(w->isVisible());
    QWidget* editor = f.windows.FindWindow("LedgerAc");
    ASSERT_TRUE(editor);
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 1);

    EnterAsTab::CloseWindow(editor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 0); // the six items enabled again
    // The line as it was typed, the quantity going on where it stopped.
    EXPECT_EQ(w->txtParticulars->text(), "Rice bag");
    EXPECT_EQ(w->txtUnit->text(), "Bag");
    EXPECT_EQ(w->TxtRate->text(), "40.000");
    EXPECT_EQ(w->focusWidget(), w->TxtQty);
    TypeKeyByKey(".5");
    w->TxtRate->setFocus();
    w->txtDebit->setFocus(); // leaving the rate makes the amount
    QCoreApplication::processEvents();
    EXPECT_EQ(w->txtDebit->text(), "100.00");
    Frame::Key(Qt::Key_Return);
    ASSERT_EQ(w->DataGrid1->topLevelItemCount(), 1);
    EXPECT_EQ(w->DataGrid1->topLevelItem(0)->text(PurchaseOrderWindow::ColQty), "2.50");
}

// Escape and the close box close the window at once over nothing unsaved (nothing typed, an
// order loaded and left as it was); a line in New mode, or a loaded order whose remarks or lines
// changed, make it ask, and No keeps the window with its lines.
TEST(PurchaseOrderWindow, ClosingAsksOnlyOverUnsavedWork)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    PurchaseOrder order;
    order.Date = kDate;
    order.SupplierCode = 2001;
    order.SupplierName = "Shree Traders";
    order.Remarks = "For the shop";
    order.Lines = {{.Code = 1501,
                    .Item = "Rice bag",
                    .Unit = "Bag",
                    .Qty = 2,
                    .Rate = 40,
                    .Amount = Money::FromRupeesChecked(80)}};
    SavePurchaseOrder(office.session(), order);
    Frame f(office);
    PurchaseOrderWindow* w = nullptr;
    const auto line = [&] {
        w->txtParticulars->setText("Rice bag");
        w->txtCode->setText("1501");
        w->TxtQty->setText("1.00");
        w->MakeBuffer();
    };
    const auto load = [&] {
        w->Option2->setChecked(true);
        w->cmbVoucher->setCurrentIndex(0);
        w->cmbVoucher_Click();
        ASSERT_EQ(w->DataGrid1->topLevelItemCount(), 1);
    };
    CheckClosing(
        {
            {"New, nothing typed", [] {}, false},
            {"New, a line", line, true},
            {"New, a line, close box", line, true, CloseWay::CloseBox},
            {"Edit, loaded as saved", load, false},
            {"Edit, remarks changed",
             [&] {
                 load();
                 w->TxtRemarks->setText("For the store");
             },
             true},
            {"Edit, a line deleted",
             [&] {
                 load();
                 w->DataGrid1->setCurrentItem(w->DataGrid1->topLevelItem(0));
                 w->DataGrid1->setFocus();
                 Frame::Key(Qt::Key_Delete);
             },
             true, CloseWay::CloseBox},
        },
        {[&] { return w = f.Open(); }, [&] { return w->TxtRemarks; },
         [&] { return w->DataGrid1->topLevelItemCount(); }},
        kExitWithoutSavingQuestion, prompt);
}

namespace {

// The entry row with a stock item taken: one rice bag at 2.000, its boxes open as taking the
// item opens them.
void TakeRiceBag(PurchaseOrderWindow* w)
{
    w->txtParticulars->setText("Rice bag");
    w->txtCode->setText("1501");
    for (const auto& [box, text] :
         {std::pair{w->TxtQty, "1"}, {w->TxtRate, "2.000"}, {w->txtDebit, "2.00"}}) {
        box->setEnabled(true);
        box->setText(text);
    }
}

} // namespace

// The entry row's quantity, rate and amount boxes read a typed or pasted text by the one
// grammar, whether the box was left before the line is added or not: a figure goes into the line
// as its value; any other text is refused on leaving and when the line is added, naming the box,
// and no line is added ("1,0000" was a quantity, rate or amount of 0; typed, "12,5" was a
// quantity of 125).
TEST(PurchaseOrderWindow, EveryLineFigureBoxReadsATypedFigureOneWay)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Frame f(office);
    PurchaseOrderWindow* w = f.Open();
    ASSERT_TRUE(w);
    const struct {
        QLineEdit* box;
        int column;
        const char* what;
    } boxes[] = {{w->TxtQty, PurchaseOrderWindow::ColQty, "quantity"},
                 {w->TxtRate, PurchaseOrderWindow::ColRate, "rate"},
                 {w->txtDebit, PurchaseOrderWindow::ColAmount, "amount"}};
    // Pasted, and typed key by key with a comma, a second point or a sign.
    std::vector<std::pair<TypedFigureCase, bool>> cases;
    for (const TypedFigureCase& c : kTypedFigureCases)
        cases.push_back({c, false});
    for (const TypedFigureCase& c : kTypedCommaCases)
        cases.push_back({c, true});
    for (const auto& b : boxes)
        for (const auto& [c, byKeys] : cases)
            for (const bool left : {false, true}) {
                const QString typed = QString::fromUtf8(c.Text);
                if (typed.size() > CappedChars(b.box))
                    continue; // a longer paste is refused whole (FigureBoxCapTest)
                SCOPED_TRACE(
                    (b.box->objectName() + " \"" + typed + (left ? "\" left" : "\" not left"))
                        .toStdString());
                TakeRiceBag(w);
                b.box->setFocus();
                if (byKeys) {
                    QCoreApplication::processEvents();
                    b.box->selectAll();
                    TypeKeyByKey(typed);
                    EXPECT_EQ(b.box->text(), typed) << "every key reached the box";
                } else {
                    b.box->setText(typed);
                }
                prompt.Shown.clear();
                if (left) {
                    w->TxtLhead->setFocus();
                    QCoreApplication::processEvents();
                }
                const QStringList leftMessages = prompt.Shown;
                prompt.Shown.clear();
                const int lines = w->DataGrid1->topLevelItemCount();
                w->MakeBuffer();
                if (QString(c.Number) != "refused") {
                    EXPECT_TRUE(leftMessages.isEmpty()) << leftMessages.join('|').toStdString();
                    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
                    ASSERT_EQ(w->DataGrid1->topLevelItemCount(), lines + 1);
                    EXPECT_EQ(w->DataGrid1->topLevelItem(lines)->text(b.column), c.Number);
                    continue;
                }
                const QString says = QString("The %1 \"%2\"").arg(b.what, typed.trimmed());
                EXPECT_EQ(prompt.Shown.size(), 1);
                EXPECT_TRUE(prompt.Shown.value(0).startsWith(says))
                    << prompt.Shown.join('|').toStdString();
                if (left) {
                    EXPECT_EQ(leftMessages, prompt.Shown);
                }
                EXPECT_EQ(QApplication::focusWidget(), b.box);
                EXPECT_EQ(b.box->text(), typed) << "the box keeps what was typed";
                EXPECT_EQ(w->DataGrid1->topLevelItemCount(), lines);
            }
}

// A figure pasted longer than its box takes (a quantity of fourteen characters, a rate and an
// amount of seventeen: ten and twelve with their grouping commas) is refused whole, naming the
// box, and the line is added with the figures the boxes held ("1,23,45,678.95" was cut to an
// amount of 12345678, "12345678901" to a quantity of 1234567890); a paste within them is taken,
// a grouped figure of as many digits as the box took before among them.
TEST(PurchaseOrderWindow, AFigurePastedLongerThanItsBoxIsRefusedNeverCut)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Frame f(office);
    PurchaseOrderWindow* w = f.Open();
    ASSERT_TRUE(w);
    const struct {
        QLineEdit* box;
        int most;
        const char* what;
        const char* longer;
        const char* within;
    } boxes[] = {{w->TxtQty, 14, "quantity", "123,456,789,012", "1,23,45,678.90"},
                 {w->TxtRate, 17, "rate", "12,345,678,901.125", "1,234,567,890.125"},
                 {w->txtDebit, 17, "amount", "10,00,00,00,000.95", "1,00,00,00,000.95"}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        TakeRiceBag(w);
        const QString before = b.box->text();
        prompt.Shown.clear();
        PasteOverByKeys(b.box, b.longer);
        EXPECT_EQ(prompt.Shown, QStringList{TooLongMessage(b.what, b.longer, b.most)});
        EXPECT_EQ(b.box->text(), before);
        PasteOverByKeys(b.box, b.within);
        EXPECT_EQ(b.box->text(), b.within);
        b.box->setText(before);
        const int lines = w->DataGrid1->topLevelItemCount();
        w->MakeBuffer();
        ASSERT_EQ(w->DataGrid1->topLevelItemCount(), lines + 1);
        const QTreeWidgetItem* line = w->DataGrid1->topLevelItem(lines);
        EXPECT_EQ(line->text(PurchaseOrderWindow::ColQty), "1.00");
        EXPECT_EQ(line->text(PurchaseOrderWindow::ColAmount), "2.00");
    }
}

// A stored order whose figures an older copy wrote with more decimals, loaded, each line taken
// back and passed through every box of the row by Enter, and updated, with no other change and
// with its remarks changed: every figure is written as it was stored (the quantity was shown
// to two decimals, 1.125 saved as 1.13; the rate box passed re-priced the line, and the save
// rounded a rate to two decimals).
TEST(PurchaseOrderWindow, AStoredOrderTakenBackAndUpdatedAgainKeepsEveryFigure)
{
    OfficeFixture office;
    SmallBook(office);
    // The last line stored with no unit (the unit box skipped, or the item given its unit after
    // the order): passed through with Enter, it kept none only with Tab, and Enter took the
    // item's first unit and priced it again at the item's purchase rate (100 at 40.00).
    const struct {
        int Sn;
        double Qty, Rate, Amount;
        const char* Unit;
    } lines[] = {{1, 1.125, 12.345, 13.89, "Bag"},
                 {2, 100, 12.35, 1234.5, "Bag"},
                 {3, 1234567.891, 1.005, 1240740.73, "Bag"},
                 {4, 99, 12.35, 1222.65, "==="}};
    for (const auto& l : lines)
        RunSql(office.Db(),
               "INSERT INTO PO (SN, PNo, Date, Code, Qty, Unit, Rate, Amount, UID, Fyear, "
               "Description, Remarks, SID) VALUES (?, 1, ?, 1501, ?, ?, ?, ?, 1, 1, 'grain', "
               "'Urgent', 2001)",
               {l.Sn, kDate, l.Qty, l.Unit, l.Rate, l.Amount});
    RecordingPrompt prompt;
    Frame f(office);
    PurchaseOrderWindow* w = f.Open();
    ASSERT_TRUE(w);
    const QString figures = "SELECT Code, Qty, Unit, Rate, Amount FROM PO ORDER BY Code, Qty";
    const std::vector<SqlRow> stored = RowsSql(office.Db(), figures);
    // Each line passed through, or its figures touched and put back first.
    for (const std::optional<PutBack> touch : kPassedOrPutBack)
        for (const bool remarked : {false, true}) {
            SCOPED_TRACE((QString(remarked ? "remarks changed" : "no change") +
                          (touch ? QString(", ") + PutBackName(*touch) : QString()))
                             .toStdString());
            w->Option2->setChecked(true);
            ASSERT_EQ(w->cmbVoucher->count(), 1);
            w->cmbVoucher->setCurrentIndex(0);
            w->cmbVoucher_Click();
            ASSERT_EQ(w->DataGrid1->topLevelItemCount(), 4);
            for (int i = 0; i < 4; ++i) {
                w->DataGrid1->setCurrentItem(w->DataGrid1->topLevelItem(i));
                w->EditSelectedLine();
                ASSERT_TRUE(w->EditingLine());
                EXPECT_EQ(w->TxtQty->text(), StoredFigureText(lines[i].Qty));
                if (touch)
                    for (QLineEdit* box : {w->TxtQty, w->TxtRate, w->txtDebit})
                        PutBackKeys(box, *touch);
                // Enter through the item, the description, the unit, the quantity and the rate to
                // the amount, whose Enter takes the line.
                for (int k = 0; k < 12 && w->EditingLine(); ++k)
                    Frame::Key(Qt::Key_Return);
                EXPECT_FALSE(w->EditingLine());
            }
            if (remarked)
                w->TxtRemarks->setText("Not urgent");
            prompt.Answers = {true};
            prompt.Shown.clear();
            w->SaveOrder();
            EXPECT_EQ(prompt.Shown, QStringList{kUpdateOrderQuestion});
            EXPECT_EQ(RowsSql(office.Db(), figures), stored);
            EXPECT_EQ(RowsSql(office.Db(), "SELECT DISTINCT PNo, Remarks FROM PO"),
                      std::vector<SqlRow>({{1, remarked ? "Not urgent" : "Urgent"}}));
            RunSql(office.Db(), "UPDATE PO SET Remarks = 'Urgent'");
        }
}
