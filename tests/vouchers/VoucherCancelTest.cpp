// Cancelling a posted voucher: amounts, quantities and rates zeroed in the year with texts and
// numbers kept, one audit row each time, nothing left after a refusal, and the cancel window
// opened by the journal window with Ctrl+D, which then shows the zeros; a voucher cancelled on
// another workstation since the journal loaded it is neither saved nor cancelled from there.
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
#include "widgets/TitleWidth.h"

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
    // The rows of a voucher (or an order) of this year as a window loads them now.
    RowsFingerprint Loaded(int number, StoredRows rows = StoredRows::VoucherLines) const
    {
        return ReadRowsFingerprint(db, rows, B::kThisYear, number);
    }
    JournalBook book;
    QSqlDatabase db;
};

// The journal window in an active frame, in Edit mode with the voucher loaded.
struct JournalEditing {
    JournalEditing(Session& session, int voucherNo) : windows(session, RegisterVouchersCommands)
    {
        w = windows.Open<JournalWindow>(Command::JournalVoucher, kJournalWindowName);
        if (!w)
            return; // not loaded
        windows.frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
        w->Option2->click();
        loaded = w->LoadVoucher(voucherNo);
    }
    // Ctrl+D in the window: the cancel window it opens, null when none.
    CancelVoucherWindow* CtrlD()
    {
        w->TxtPaid->setFocus();
        QTest::keyClick(w->TxtPaid, Qt::Key_D, Qt::ControlModifier);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "AmtEdit" && top->isVisible())
                return qobject_cast<CancelVoucherWindow*>(top);
        return nullptr;
    }
    WindowHarness windows;
    JournalWindow* w = nullptr;
    bool loaded = false;
};

} // namespace

TEST(VoucherCancel, ZeroesTheYearsLinesKeepingTextsAndWritesOneAuditRowEachTime)
{
    OfficeFixture office;
    CancelBook f(office);
    Session& s = office.session();

    CancelVoucher(s, {1, kBookDate, "0007", f.Loaded(1)});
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

    // Again: a second audit row, still zeros.
    CancelVoucher(s, {1, kBookDate, "0007", f.Loaded(1)});
    EXPECT_EQ(f.AuditRows(), 2);
    EXPECT_EQ(f.Lines()[0].mid(5), (QStringList{"0", "0", "0", "0", "0"}));
}

TEST(VoucherCancel, TheAuditRowKeepsTheShownSerialCutToItsColumn)
{
    // The journal's serial box takes a serial of any length; the save refuses it, the audit
    // row of a cancellation keeps what its column holds.
    OfficeFixture office;
    CancelBook f(office);
    CancelVoucher(office.session(), {1, kBookDate, "1234567890123456789012", f.Loaded(1)});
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
            CancelVoucher(s, {c.voucherNo, kBookDate, "0007", f.Loaded(c.voucherNo)});
            ADD_FAILURE() << c.voucherNo;
        } catch (const PostingRefused& refused) {
            EXPECT_EQ(refused.Message(), c.message);
        }
        EXPECT_EQ(f.AuditRows(), 0);
        EXPECT_EQ(f.Lines(), before);
    }
}

TEST(VoucherCancel, CtrlDInTheJournalCancelsTheLoadedVoucherAndReloadsIt)
{
    OfficeFixture office;
    CancelBook f(office);
    RecordingPrompt prompt;
    JournalEditing journal(office.session(), 1);
    ASSERT_TRUE(journal.loaded);
    JournalWindow* w = journal.w;
    w->TxtDate->SetDate(QString::fromUtf8("2081\u00F705\u00F705"));

    QPointer<CancelVoucherWindow> cancel = journal.CtrlD();
    ASSERT_TRUE(cancel);
    EXPECT_TRUE(cancel->isModal());
    EXPECT_EQ(cancel->windowTitle(), "Cancelling Transaction");
    EXPECT_GE(cancel->width(), TitleWidth(cancel)); // the whole title shows
    EXPECT_EQ(cancel->lblVno->text(), "A0007");     // the reference; voucher number 1 is cancelled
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

TEST(VoucherCancel, TheJournalNeitherSavesNorCancelsAVoucherCancelledElsewhereSince)
{
    OfficeFixture office;
    CancelBook f(office);
    office.session().CurrentFyearFrom = kBookDate;
    office.session().CurrentFyearTo = QString::fromUtf8("2082\u00F703\u00F732");
    RecordingPrompt prompt;
    JournalEditing journal(office.session(), 2);
    ASSERT_TRUE(journal.loaded);
    JournalWindow* w = journal.w;
    w->txtremarks1->setText("Fees received");
    w->LblAcOf->setText(QString::number(B::kCash));

    Session& other = office.OtherWorkstation("ws-b");
    const auto there = LoadVoucher(other.MainConnection(), other, 2);
    CancelVoucher(other, {2, kBookDate, "0001", there->Voucher.LoadedRows});
    const std::vector<QStringList> cancelled = f.Lines();

    w->SaveVoucher();
    EXPECT_EQ(prompt.Shown, QStringList{kChangedElsewhereMessage});
    QPointer<CancelVoucherWindow> cancel = journal.CtrlD();
    ASSERT_TRUE(cancel);
    prompt.Answers = {true};
    cancel->cmdApply->click();
    EXPECT_EQ(prompt.Shown,
              (QStringList{kChangedElsewhereMessage, kCancelQuestion, kChangedElsewhereMessage}));
    EXPECT_EQ(f.Lines(), cancelled);
    EXPECT_EQ(f.AuditRows(), 1); // the other workstation's cancellation only
    delete cancel.data();
}
