// The single bill check window: its two refusals, the bill-number box's key filter and clean-up,
// and the answer lines.
#include "bills/windows/BillCheckWindow.h"
#include "bills/windows/BillsWindows.h"

#include "bills/BillBook.h"
#include "bills/BillCheck.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace billbook;

// The book has one type of 50 bills per pad mapped to account 411, counter 1 "front", and a
// receipt whose record covers bills 1..50 with "7" as its cancelled text.
TEST(BillCheckWindow, RefusesWithoutTypeOrAccountAndAnswersTheNumber)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QSqlDatabase db = office.Db();
    Type(db, 1, "receipts", 50, 41);
    Mapping(db, 41, "receipts", "411");
    BookBuilder book(office);
    book.SubLedger(41, 1, "fees", "PL");
    book.Account(411, 41, "entry fee", "PL");
    Counter(db, 1, "front");
    book.Voucher({.VoucherNo = 2, .Vno = "0001", .Date = kDay2, .Counter = 1},
                 {{101, 50, 0}, {411, 0, 50}});
    Received(db, 2, 411, 1, 50, "7", kDay2);

    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBillsCommands);
    auto* w = windows.Open<BillCheckWindow>(BillCommand::BillCheck, "ExtractBill");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Extracting Bill");
    w->CmdSearch->click();
    // A search with no type chosen is refused before the account list is looked at.
    EXPECT_EQ(prompt.Shown, QStringList{kSelectBillTypeFirstMessage});
    w->TxtBill->setCurrentIndex(0);
    EXPECT_EQ(w->TxtBill->currentText(), "0001 receipts");
    // Choosing the type fills LstAc with its accounts; until one is checked, a search is refused
    // with the income-head message instead.
    w->TxtBill_Chosen(0);
    w->CmdSearch->click();
    EXPECT_EQ(prompt.Shown.last(), kSelectIncomeHeadMessage);
    ASSERT_EQ(w->LstAc->count(), 1);
    w->LstAc->item(0)->setCheckState(Qt::Checked);

    // Keys: digits pass, "-" becomes ",", a second "," and letters are dropped.
    w->TxtBillNo->clear();
    // The text is typed key by key so the box's key filter sees each character, unlike the setText
    // below.
    w->TxtBillNo->setFocus();
    QTest::keyClicks(w->TxtBillNo, "7-,x9");
    EXPECT_EQ(w->TxtBillNo->text(), "7,9");
    // setText passes the key filter by; editingFinished then runs the clean-up, which drops the
    // spaces and the trailing commas and leaves "7".
    w->TxtBillNo->setText("7 ,, ");
    emit w->TxtBillNo->editingFinished();
    EXPECT_EQ(w->TxtBillNo->text(), "7");
    w->TxtCounter->setCurrentIndex(0);
    w->CmdSearch->click();
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 9);
    EXPECT_EQ(w->ListView1->topLevelItem(4)->text(1), "front");
    EXPECT_EQ(w->ListView1->topLevelItem(7)->text(1), "/$ ul/Psf]");
    // Bill 51 lies outside every received range, so only three lines come back, the last naming
    // the counter.
    w->TxtBillNo->setText("51");
    w->CmdSearch->click();
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(w->ListView1->topLevelItem(2)->text(1), "front af^");
}
