// The journal window's search: values filtered by their beginning in SQL, capped with a last
// line, vouchers of the current year and branch only, and a found voucher loaded whole.
#include "vouchers/VoucherSearch.h"
#include "vouchers/JournalBook.h"

#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/JournalWindow.h"
#include "vouchers/windows/VouchersWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using B = JournalBook;

// Vouchers 1 and 2 of this year and branch paid to two Rams (1 with an "Account Of" party and a
// claim mark); the same names in the other branch and, under number 1, in the next year.
struct SearchBook {
    explicit SearchBook(OfficeFixture& office) : book(office)
    {
        // Voucher returns the rows it writes, one per line in order, and SetColumns fills columns
        // that have no field in the builder. Only the first line of voucher 1 gets the claim mark.
        BookBuilder& b = book.Builder();
        const auto one = b.Voucher({.VoucherNo = 1, .Vno = "12", .Particular = "rent #5"},
                                   {{B::kCash, 100}, {B::kFees, 0, 100}});
        for (int row : one)
            book.SetColumns(row, {{"PaidTo", "Ram's shop"}, {"aCode", B::kBank}});
        book.SetColumns(one[0], {{"ClaimR", 7}});
        const auto two =
            b.Voucher({.VoucherNo = 2, .Vno = "0013b"}, {{B::kBank, 50}, {B::kFees, 0, 50}});
        for (int row : two)
            book.SetColumns(row, {{"PaidTo", "ram kumar"}});
        const auto other = b.Voucher({.VoucherNo = 3, .Branch = B::kOtherBranch},
                                     {{B::kFuel, 10}, {B::kCash, 0, 10}});
        book.SetColumns(other[0], {{"PaidTo", "Ram of the other branch"}});
        const auto next =
            b.Voucher({.VoucherNo = 1, .Fyear = B::kNextYear}, {{B::kFuel, 20}, {B::kCash, 0, 20}});
        book.SetColumns(next[0], {{"PaidTo", "Ram next year"}});
    }
    JournalBook book;
};

// Joins each found text with its voucher number as "text=number", so a whole result compares in
// one check.
QStringList Texts(const std::vector<FoundVoucher>& found)
{
    QStringList texts;
    for (const FoundVoucher& v : found)
        texts << v.Text + "=" + QString::number(v.VoucherNo);
    return texts;
}

} // namespace

TEST(VoucherSearch, ValuesBeginningWithTheTextInTheYearAndBranchCapped)
{
    OfficeFixture office;
    SearchBook fixture(office);
    const Session& s = office.session();

    struct Case {
        SearchField field;
        QString typed;
        int cap;
        QStringList values;
        bool more;
    };
    // With cap 1 one value is returned and More is set; with cap 2 and exactly two values More is
    // clear, so More means there are values beyond the cap. "rent 5" finds "rent #5" because the
    // "#" is ignored, and the empty AcName text lists every account used this year in this branch.
    const Case cases[] = {
        // Byte order; ASCII letters folded; apostrophes and "#" of the values, and "[" of the
        // text, do not count.
        {SearchField::PaidTo, "ra", 10, {"Ram's shop", "ram kumar"}, false},
        {SearchField::PaidTo, "RAMS", 10, {"Ram's shop"}, false},
        {SearchField::PaidTo, "[ram's", 10, {"Ram's shop"}, false},
        {SearchField::PaidTo, "ra", 1, {"Ram's shop"}, true},
        {SearchField::PaidTo, "ra", 2, {"Ram's shop", "ram kumar"}, false},
        {SearchField::PaidTo, "x", 10, {}, false},
        {SearchField::Particulars, "rent 5", 10, {"rent #5"}, false},
        {SearchField::AcName, "", 10, {"Bank one", "Cash", "Fees"}, false}, // not Fuel
    };
    for (const Case& c : cases) {
        const SearchValues found = LoadList(office.Db(), s, c.field, c.typed, c.cap);
        EXPECT_EQ(found.Values, c.values) << c.typed.toStdString();
        EXPECT_EQ(found.More, c.more) << c.typed.toStdString();
    }
    // The caption maps to a field, and an empty caption maps to none.
    EXPECT_EQ(SearchFieldOf("Cheque No"), SearchField::ChequeNo);
    EXPECT_FALSE(SearchFieldOf(""));
}

TEST(VoucherSearch, VouchersOfTheYearAndBranchOnceEachWithTheirNumbers)
{
    OfficeFixture office;
    SearchBook fixture(office);
    const QSqlDatabase db = office.Db();
    Session& s = office.session();

    // Each voucher appears once even though both of its lines carry the PaidTo. Vno "12" shows as
    // "A00012", while the five-character "0013b" shows as "A0013b".
    EXPECT_EQ(Texts(LoadVno(db, s, SearchField::PaidTo, "ram")),
              (QStringList{"A00012=1", "A0013b=2"}));
    EXPECT_EQ(Texts(LoadVno(db, s, SearchField::PaidTo, "Ram's")), QStringList{"A00012=1"});
    // Cash is used in this year and branch only by voucher 1.
    EXPECT_EQ(Texts(LoadVno(db, s, SearchField::AcName, "Cash")), QStringList{"A00012=1"});
    EXPECT_TRUE(LoadVno(db, s, SearchField::ChequeNo, "zz").empty());
    // In the next year only that year's voucher 1 matches "ram".
    s.CurrentFyear = B::kNextYear;
    EXPECT_EQ(Texts(LoadVno(db, s, SearchField::PaidTo, "ram")), QStringList{"A00001=1"});

    EXPECT_EQ(SearchResultLine(0), "No Record(s) Found. Search as next option.");
    EXPECT_EQ(SearchResultLine(3), "3 Record(s) Found. Select Voucher_No or Serial No from "
                                   "below to view records.");
}

TEST(VoucherSearch, TheFrameFindsAVoucherAndLoadsItWhole)
{
    OfficeFixture office;
    SearchBook fixture(office);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterVouchersCommands);
    auto* w = windows.Open<JournalWindow>(Command::JournalVoucher, kJournalWindowName);
    ASSERT_TRUE(w);
    windows.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
    // Clicks go to whichever widget has focus, and the events are then processed so its handlers
    // run before the next check.
    auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QCoreApplication::processEvents();
    };

    // The Search menu is enabled only while Option2 is chosen.
    EXPECT_FALSE(w->mnuSearch->isEnabled());
    w->Option2->click();
    ASSERT_TRUE(w->mnuSearch->isEnabled());
    // Ctrl+F shows the search frame and moves focus to the field box.
    key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->TxtOption);

    // No field chosen: typing lists nothing.
    w->TxtSearch->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(w->TxtSearch, "ra");
    EXPECT_EQ(w->LstText->count(), 0);

    w->TxtOption->setCurrentText("PaidTo");
    w->TxtSearch->clear();
    QTest::keyClicks(w->TxtSearch, "RAMS"); // the value's apostrophe does not count
    ASSERT_EQ(w->LstText->count(), 1);
    // Return takes the listed value into the search box and lists the matching vouchers with a
    // result line.
    key(Qt::Key_Return);
    EXPECT_EQ(w->TxtSearch->text(), "Ram's shop");
    ASSERT_EQ(w->TxtSvNo->count(), 1);
    EXPECT_TRUE(w->lblResult->text().startsWith("1 Record(s) Found."));

    // A second search adds below the first.
    w->TxtSearch->setFocus();
    QCoreApplication::processEvents();
    w->TxtSearch->clear();
    // "ram k" finds voucher 2, which is added below voucher 1 rather than replacing it.
    QTest::keyClicks(w->TxtSearch, "ram k");
    key(Qt::Key_Return);
    ASSERT_EQ(w->TxtSvNo->count(), 2);

    // The first voucher, not the next year's of the same number, with its party and claim mark.
    w->ChooseFoundVoucher(w->TxtSvNo->item(0));
    EXPECT_EQ(w->LoadedVoucherNo(), 1);
    EXPECT_EQ(w->TxtPaid->text(), "Ram's shop");
    // LblAcOf holds the "Account Of" code and TxtAccountOf shows that account's name.
    EXPECT_EQ(w->LblAcOf->text(), QString::number(B::kBank));
    EXPECT_EQ(w->TxtAccountOf->text(), "Bank one");
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(JournalWindow::ColClaimR), "7");
    EXPECT_EQ(w->TxtVno->text(), "12");
    EXPECT_TRUE(prompt.Shown.isEmpty());

    // OK hides the search frame, and going back to Option1 disables the Search menu again.
    w->CmdOK->click();
    EXPECT_FALSE(w->Frame1->isVisible());
    w->Option1->click();
    EXPECT_FALSE(w->mnuSearch->isEnabled());
}
