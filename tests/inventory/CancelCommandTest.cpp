// Cancelling through the cancel window's command, for each of its callers: the journal and
// inventory windows cancel a loaded voucher after their question and say so; the purchase-order
// window zeroes its order at once. The window shows the voucher by its reference, and each
// caller loads the cancelled voucher again. Ctrl+D in each caller says why it opens no cancel
// window while no voucher is loaded in Edit mode.
#include "inventory/RiceBook.h"

#include "accounts/windows/AccountsWindows.h"
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "inventory/PurchaseOrders.h"
#include "inventory/windows/InventoryVoucherWindow.h"
#include "inventory/windows/InventoryWindows.h"
#include "inventory/windows/PurchaseOrderWindow.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "vouchers/VoucherCancel.h"
#include "vouchers/windows/CancelVoucherWindow.h"
#include "vouchers/windows/JournalWindow.h"
#include "vouchers/windows/VouchersWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

void RegisterForTests()
{
    RegisterAccountsCommands();
    RegisterVouchersCommands();
    RegisterInventoryCommands();
}

CancelVoucherWindow* ShownCancelWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "AmtEdit" && top->isVisible())
            return qobject_cast<CancelVoucherWindow*>(top);
    return nullptr;
}

// Vouchers 2 and 3 (purchases C0001 and C0002), a journal voucher 4 (A0009) and order 1, in the
// session of a super user; the order's number.
int CancelBook(OfficeFixture& office)
{
    RiceBook(office);
    BookBuilder(office).Branch("Head", true);
    BookBuilder(office).Voucher({.VoucherNo = 4, .Vno = "0009"}, {{1001, 25}, {1101, 0, 25}});
    Session& s = office.session();
    s.CurrentFyear = 1;
    s.CurrentUserId = 1;
    s.CurrentBranchId = 1;
    s.IsSuperUser = true;
    PurchaseOrder order;
    order.Date = kRiceDay2;
    order.SupplierCode = 1001;
    order.Lines = {{.Code = 1101,
                    .Unit = "Bag",
                    .Qty = 2,
                    .Rate = 10,
                    .Amount = Money::FromRupeesChecked(20)}};
    return SavePurchaseOrder(s, order).OrderNo;
}

} // namespace

TEST(CancelCommand, EachCallerCancelsItsOwnWay)
{
    OfficeFixture office;
    const int orderNo = CancelBook(office);
    Session& s = office.session();
    RecordingPrompt prompt;
    WindowHarness windows(s, RegisterForTests);

    struct Case {
        QString command;
        QString window;
        QString caller;
        int number;
        std::function<void(QWidget*)> load; // the caller loads what it cancels
        QString shown;                      // the cancel window's reference
        QStringList messages;
        QString zeroed; // the amounts afterwards
        QString audit;  // the audit row's date and serial, from the window's boxes ("": none)
    } cases[] = {
        {Command::JournalVoucher,
         kJournalWindowName,
         kJournalWindowName,
         4,
         [](QWidget* w) {
             auto* journal = qobject_cast<JournalWindow*>(w);
             journal->Option2->click();
             ASSERT_TRUE(journal->LoadVoucher(4));
         },
         "A0009",
         {kCancelQuestion, kCancelDoneMessage},
         "SELECT sum(Debit) + sum(Credit) FROM Master WHERE Voucher_No = 4",
         QString::fromUtf8("2081\u00F704\u00F701 0009")},
        {Command::InventoryVoucher,
         kInventoryWindowName,
         kInventoryCaller,
         3,
         [](QWidget* w) {
             auto* inventory = qobject_cast<InventoryVoucherWindow*>(w);
             inventory->Option2->click();
             inventory->cmbVoucher->setEditText("3");
             inventory->cmbVoucher_Click();
         },
         "C0002",
         {kCancelQuestion, kCancelDoneMessage},
         "SELECT sum(Debit) + sum(Credit) FROM Master WHERE Voucher_No = 3",
         kRiceDay2 + " 3"},
        {Command::PurchaseOrder,
         kPurchaseOrderWindowName,
         kPurchaseOrderCaller,
         orderNo,
         [orderNo](QWidget* w) {
             auto* po = qobject_cast<PurchaseOrderWindow*>(w);
             po->Option2->setChecked(true);
             po->cmbVoucher->setCurrentIndex(po->cmbVoucher->findText(QString::number(orderNo)));
             po->cmbVoucher_Click();
         },
         QString::number(orderNo),
         {},
         "SELECT sum(Amount) FROM PO WHERE PNo = 1",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        QWidget* window = windows.Open(c.command, c.window);
        ASSERT_TRUE(window);
        c.load(window);
        prompt.Shown.clear();
        CommandArgs args;
        args.Caller = c.caller;
        args.VoucherNo = c.number;
        RunCommand(Command::CancelVoucher, windows.frame, args);
        QPointer<CancelVoucherWindow> cancel = ShownCancelWindow();
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->lblVno->text(), c.shown);
        prompt.Answers = {true};
        cancel->cmdApply->click();
        EXPECT_EQ(prompt.Shown, c.messages);
        EXPECT_EQ(ScalarSql(office.Db(), c.zeroed).toDouble(), 0.0);
        if (!c.audit.isEmpty()) {
            EXPECT_EQ(ScalarSql(office.Db(),
                                "SELECT tDate || ' ' || Vno FROM CurVoucher WHERE SN = "
                                "(SELECT max(SN) FROM CurVoucher)")
                          .toString(),
                      c.audit);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!cancel || !cancel->isVisible());
        delete cancel.data();
        EnterAsTab::CloseWindow(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Without a voucher loaded in Edit mode, Ctrl+D says why: in New mode, and in Edit mode with a
// number only picked, not loaded (which once opened the cancel window for a voucher the window
// did not show).
TEST(CancelCommand, CtrlDSaysWhyWithoutAVoucherLoadedInEditMode)
{
    OfficeFixture office;
    const int orderNo = CancelBook(office);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterForTests);
    struct Case {
        QString command;
        QString window;
        const char* box;                    // where the key is pressed
        std::function<void(QWidget*)> pick; // Edit mode, a number picked but not loaded
        QString editMessage;
    } cases[] = {
        {Command::JournalVoucher, kJournalWindowName, "TxtPaid",
         [](QWidget* w) {
             auto* journal = qobject_cast<JournalWindow*>(w);
             journal->Option2->click();
             journal->cmbVoucher->setEditText("9");
         },
         kLoadToCancelMessage},
        {Command::InventoryVoucher, kInventoryWindowName, "TxtRemarks1",
         [](QWidget* w) {
             auto* inventory = qobject_cast<InventoryVoucherWindow*>(w);
             inventory->Option2->click();
             inventory->cmbVoucher->setEditText("3");
         },
         "Select Voucher No from the list."},
        {Command::PurchaseOrder, kPurchaseOrderWindowName, "TxtRemarks",
         [orderNo](QWidget* w) {
             auto* po = qobject_cast<PurchaseOrderWindow*>(w);
             po->Option2->setChecked(true);
             po->cmbVoucher->setCurrentIndex(po->cmbVoucher->findText(QString::number(orderNo)));
         },
         "Select PO Number from the list."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        QWidget* window = windows.Open(c.command, c.window);
        ASSERT_TRUE(window);
        windows.frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
        const auto ctrlD = [&] {
            window->findChild<QWidget*>(c.box)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
        };
        prompt.Shown.clear();
        ctrlD();
        c.pick(window);
        ctrlD();
        EXPECT_EQ(prompt.Shown, QStringList({kLoadToCancelMessage, c.editMessage}));
        EXPECT_FALSE(ShownCancelWindow());
        EnterAsTab::CloseWindow(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
