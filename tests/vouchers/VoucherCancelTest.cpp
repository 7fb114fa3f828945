// Cancelling a posted voucher: amounts, quantities and rates zeroed in the year with texts and
// numbers kept, one audit row each time, nothing left after a refusal, and the cancel window
// opened by the journal window with Ctrl+D, which then shows the zeros.
#include "vouchers/VoucherCancel.h"
#include "vouchers/JournalBook.h"

#include "db/Sql.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherLoading.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/CancelVoucherWindow.h"
#include "vouchers/windows/JournalWindow.h"
#include "vouchers/windows/VouchersWindows.h"
#include "widgets/DateBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using B = JournalBook;

// Voucher 1 of this year with quantities and rates, voucher 2, and voucher 1 of the next year.
struct CancelBook {
    explicit CancelBook(OfficeFixture& office) : book(office), db(office.Db())
    {
        BookBuilder& b = book.Builder();
        b.Line({.RecNo = 1,
                .VoucherNo = 1,
                .Vno = "0007",
                .Code = B::kStockItem,
                .Debit = 300,
                .QtyIn = 3,
                .Rate = 100,
                .Particular = "three bags"});
        b.Line({.RecNo = 2,
                .VoucherNo = 1,
                .Vno = "0007",
                .Code = B::kCash,
                .Credit = 300,
                .QtyOut = 1});
        b.Voucher({.VoucherNo = 2}, {{B::kCash, 40}, {B::kFees, 0, 40}});
        b.Voucher({.VoucherNo = 1, .Fyear = B::kNextYear}, {{B::kCash, 60}, {B::kFees, 0, 60}});
        office.session().IsSuperUser = true;
        office.session().CurrentUserId = 4;
    }
    std::vector<QStringList> Rows(const QString& sql) const
    {
        std::vector<QStringList> rows;
        for (const SqlRow& row : RowsSql(db, sql)) {
            QStringList texts;
            for (const QVariant& v : row)
                texts << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble())
                                                          : v.toString());
            rows.push_back(texts);
        }
        return rows;
    }
    std::vector<QStringList> Lines() const
    {
        return Rows("SELECT Fyear, Voucher_No, Vno, Code, Particular, Debit, Credit, PQty, SQty, "
                    "Rate FROM Master ORDER BY Index_Rec");
    }
    long long AuditRows() const
    {
        return ScalarSql(db, "SELECT count(*) FROM CurVoucher").toLongLong();
    }
    JournalBook book;
    QSqlDatabase db;
};

} // namespace

TEST(VoucherCancel, ZeroesTheYearsLinesKeepingTextsAndWritesOneAuditRowEachTime)
{
    OfficeFixture office;
    CancelBook f(office);
    Session& s = office.session();

    CancelVoucher(s, {1, kBookDate, "0007"});
    const std::vector<QStringList> lines = f.Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], (QStringList{"1", "1", "0007", QString::number(B::kStockItem), "three bags",
                                     "0", "0", "0", "0", "0"}));
    EXPECT_EQ(lines[1].mid(5), (QStringList{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(lines[2].mid(5, 2), (QStringList{"40", "0"})); // voucher 2
    EXPECT_EQ(lines[4].mid(5, 2), (QStringList{"60", "0"})); // the next year's number 1
    EXPECT_EQ(f.Rows("SELECT SN, tDate, Vno, Debit, Credit, UID, Fyear FROM CurVoucher"),
              (std::vector<QStringList>{
                  {"1", kBookDate, "0007", "0", "0", "4", QString::number(B::kThisYear)}}));
    EXPECT_EQ(ScalarSql(f.db, "SELECT UID + 1 FROM CurVoucher").toInt(), 5); // a number

    CancelVoucher(s, {1, kBookDate, "0007"}); // again: a second audit row, still zeros
    EXPECT_EQ(f.AuditRows(), 2);
    EXPECT_EQ(f.Lines()[0].mid(5), (QStringList{"0", "0", "0", "0", "0"}));
}

TEST(VoucherCancel, TheAuditRowKeepsTheShownSerialCutToItsColumn)
{
    // The journal's serial box takes a serial of any length; the save refuses it, the audit
    // row of a cancellation keeps what its column holds.
    OfficeFixture office;
    CancelBook f(office);
    CancelVoucher(office.session(), {1, kBookDate, "1234567890123456789012"});
    EXPECT_EQ(f.Rows("SELECT Vno FROM CurVoucher"),
              (std::vector<QStringList>{{"123456789012345"}}));
    EXPECT_EQ(f.Lines()[0].mid(5), (QStringList{"0", "0", "0", "0", "0"}));
}

TEST(VoucherCancel, RefusalsLeaveNothingBehind)
{
    OfficeFixture office;
    CancelBook f(office);
    Session& s = office.session();
    const std::vector<QStringList> before = f.Lines();

    struct Case {
        bool super;
        int voucherNo;
        QString message;
    };
    const Case cases[] = {
        {false, 1, kNoEditAuthorityMessage}, // the cancel code's own check
        {true, 9, kVoucherNotFoundMessage},  // after the audit row: rolled back with it
    };
    for (const Case& c : cases) {
        s.IsSuperUser = c.super;
        try {
            CancelVoucher(s, {c.voucherNo, kBookDate, "0007"});
            ADD_FAILURE() << c.voucherNo;
        } catch (const PostingRefused& refused) {
            EXPECT_EQ(refused.Message(), c.message);
        }
        EXPECT_EQ(f.AuditRows(), 0);
        EXPECT_EQ(f.Lines(), before);
    }
}

TEST(VoucherCancel, APurchaseOrderIsZeroedInItsYearOnly)
{
    OfficeFixture office;
    CancelBook f(office);
    Session& s = office.session();
    for (const SqlParams& row : {SqlParams{1, 7, B::kThisYear, 3.0, 10.0, 30.0},
                                 SqlParams{2, 7, B::kThisYear, 2.0, 5.0, 10.0},
                                 SqlParams{3, 7, B::kNextYear, 4.0, 5.0, 20.0},
                                 SqlParams{4, 8, B::kThisYear, 1.0, 9.0, 9.0}})
        RunSql(f.db,
               "INSERT INTO PO (SN, PNo, Fyear, Qty, Rate, Amount, Description) "
               "VALUES (?, ?, ?, ?, ?, ?, 'rice')",
               row);
    const QString orders = "SELECT SN, Qty, Rate, Amount, Description FROM PO ORDER BY SN";

    s.IsSuperUser = false;
    EXPECT_THROW(CancelPurchaseOrder(s, 7), PostingRefused);
    s.IsSuperUser = true;
    EXPECT_THROW(CancelPurchaseOrder(s, 9), PostingRefused); // no such order this year
    CancelPurchaseOrder(s, 7);
    EXPECT_EQ(f.Rows(orders), (std::vector<QStringList>{{"1", "0", "0", "0", "rice"},
                                                        {"2", "0", "0", "0", "rice"},
                                                        {"3", "4", "5", "20", "rice"},
                                                        {"4", "1", "9", "9", "rice"}}));
    EXPECT_EQ(f.AuditRows(), 0); // orders take no audit row
}

TEST(VoucherCancel, CtrlDInTheJournalCancelsTheLoadedVoucherAndReloadsIt)
{
    OfficeFixture office;
    CancelBook f(office);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterVouchersCommands);
    auto* w = windows.Open<JournalWindow>(Command::JournalVoucher, kJournalWindowName);
    ASSERT_TRUE(w);
    windows.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
    w->Option2->click();
    ASSERT_TRUE(w->LoadVoucher(1));
    w->TxtDate->SetDate(QString::fromUtf8("2081\u00F705\u00F705"));
    w->TxtPaid->setFocus();
    QTest::keyClick(w->TxtPaid, Qt::Key_D, Qt::ControlModifier);

    QPointer<CancelVoucherWindow> cancel;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "AmtEdit" && top->isVisible())
            cancel = qobject_cast<CancelVoucherWindow*>(top);
    ASSERT_TRUE(cancel);
    EXPECT_TRUE(cancel->isModal());
    EXPECT_EQ(cancel->windowTitle(), "Cancelling Transaction");
    EXPECT_EQ(cancel->lblVno->text(), " 1");
    EXPECT_EQ(office.session().DialogCaller, "Journal");

    prompt.Answers = {false}; // No: nothing changes, the window stays
    cancel->cmdApply->click();
    EXPECT_EQ(prompt.Shown, QStringList{kCancelQuestion});
    EXPECT_EQ(f.AuditRows(), 0);
    EXPECT_TRUE(cancel->isVisible());

    prompt.Answers = {true};
    cancel->cmdApply->click();
    EXPECT_EQ(prompt.Shown.last(), kCancelDoneMessage);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!cancel || !cancel->isVisible());
    EXPECT_EQ(f.Rows("SELECT tDate, Vno FROM CurVoucher"),
              (std::vector<QStringList>{{QString::fromUtf8("2081\u00F705\u00F705"), "0007"}}));
    // The journal shows the voucher again, with zeros.
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(JournalWindow::ColDebit), "0.00");
    EXPECT_EQ(w->LblTDr->text(), "0.00");
    EXPECT_EQ(w->LoadedVoucherNo(), 1);
}
