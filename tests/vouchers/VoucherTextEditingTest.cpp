// The voucher-text editor: the dates and vouchers it offers, a voucher's texts and list, the
// update of every line, the refused serial (also one of equal value), and the window's pick by
// class reference when two branches carry the same one, its refusal of a voucher changed on
// another workstation since it was loaded and its updates of a voucher loaded again.
#include "vouchers/VoucherTextEditing.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/windows/EditVoucherWindow.h"
#include "vouchers/windows/VouchersWindows.h"

#include "admin/Branches.h"
#include "db/Sql.h"
#include "support/DisplayClicks.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "vouchers/JournalBook.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QString kDay1 = QString::fromUtf8("2081\u00F704\u00F710");
const QString kDay2 = QString::fromUtf8("2081\u00F704\u00F712");

using B = JournalBook;

class VoucherTextBook : public ::testing::Test {
protected:
    // A voucher of two lines with the texts given.
    void Voucher(int no, const QString& serial, int branch = B::kMainBranch,
                 const QString& cls = "A", int fyear = B::kThisYear, const QString& date = kDay1)
    {
        for (const Posting& p : {Posting{B::kCash, 100, 0}, Posting{B::kFees, 0, 100}})
            book.Builder().Line({.RecNo = p.Debit > 0 ? 1 : 2,
                                 .VoucherNo = no,
                                 .Vno = serial,
                                 .Class = cls,
                                 .Type = "Journal-" + cls,
                                 .Date = date,
                                 .Code = p.Code,
                                 .Debit = p.Debit,
                                 .Credit = p.Credit,
                                 .Remarks = "old narration",
                                 .Branch = branch,
                                 .Fyear = fyear});
    }
    // Each line of the voucher in the year: Vno, ChequeNo, PaidTo, Remarks, CID.
    std::vector<SqlRow> Texts(int no, int fyear = B::kThisYear)
    {
        return RowsSql(office.Db(),
                       "SELECT Vno, ChequeNo, PaidTo, Remarks, CID FROM Master WHERE "
                       "Voucher_No = ? AND Fyear = ? ORDER BY Index_Rec",
                       {no, fyear});
    }
    // The update of the texts of the voucher as the editor loads it now.
    void Update(int no, const VoucherTexts& texts)
    {
        const VoucherTextData loaded = LoadVoucherTexts(office.Db(), B::kThisYear, no);
        UpdateVoucherTexts(office.session(), no, loaded.LoadedRows, loaded.Texts, texts);
    }

    // The window opened in its active frame, on the first date's first voucher.
    static EditVoucherWindow* OpenOnFirstVoucher(WindowHarness& windows)
    {
        auto* w = windows.Open<EditVoucherWindow>(Command::VoucherText, kEditVoucherWindowName);
        if (!w)
            return nullptr;
        windows.frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
        w->TxtDate->setCurrentIndex(0);
        w->TxtDate_Click();
        w->txtSN->setCurrentIndex(0);
        w->txtSN_Click();
        return w;
    }

    OfficeFixture office;
    JournalBook book{office};
};

} // namespace

TEST_F(VoucherTextBook, OffersTheDatesAndVouchersOfTheYear)
{
    Voucher(7, "0002", B::kMainBranch, "B");
    Voucher(5, "0001");
    Voucher(6, "0001", B::kOtherBranch, "A", B::kThisYear, kDay2);
    Voucher(8, "0009", B::kMainBranch, "A", B::kNextYear, kDay2);
    book.Builder().OpeningVoucher({{B::kCash, 50, 0}, {B::kBank, 0, 50}},
                                  QString::fromUtf8("2081\u00F704\u00F701"));

    EXPECT_EQ(VoucherDates(office.Db(), B::kThisYear), (QStringList{kDay2, kDay1}));
    const std::vector<VoucherOfDate> day1 = VouchersOfDate(office.Db(), B::kThisYear, kDay1);
    ASSERT_EQ(day1.size(), 2u);
    EXPECT_EQ(day1[0].VoucherNo, 5);
    EXPECT_EQ(day1[0].Ref, "A0001");
    EXPECT_EQ(day1[1].VoucherNo, 7);
    EXPECT_EQ(day1[1].Ref, "B0002");
}

TEST_F(VoucherTextBook, LoadsTheTextsAndListsTheLinesWithTheirTotal)
{
    Voucher(5, "0004");
    RunSql(office.Db(), "UPDATE Master SET ChequeNo = 'c1', PaidTo = 'Hari', CID = 3");
    const VoucherTextData data = LoadVoucherTexts(office.Db(), B::kThisYear, 5);
    ASSERT_TRUE(data.Found);
    EXPECT_EQ(data.Texts.Vno, "0004");
    EXPECT_EQ(data.Texts.ChequeNo, "c1");
    EXPECT_EQ(data.Texts.PaidTo, "Hari");
    EXPECT_EQ(data.Texts.Remarks, "old narration");
    EXPECT_EQ(data.Texts.CounterId, 3);
    EXPECT_EQ(data.CounterName, "Counter three");

    const std::vector<QStringList> rows = VoucherTextListRows(data.Lines);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (QStringList{"01", "*]= Cash", "100.00", "0.00"}));
    EXPECT_EQ(rows[1], (QStringList{"02", "qm]= Fees", "0.00", "100.00"}));
    EXPECT_EQ(rows[2][0], "=========");
    EXPECT_EQ(rows[3], (QStringList{" ", "hDdf", "100.00", "100.00"}));
    EXPECT_EQ(rows[4], rows[2]);

    EXPECT_FALSE(LoadVoucherTexts(office.Db(), B::kThisYear, 99).Found);
}

TEST_F(VoucherTextBook, UpdateWritesEveryLineOfTheVoucherAndNoOther)
{
    Voucher(5, "0003");
    Voucher(5, "0003", B::kOtherBranch); // lines of the same voucher in the other branch
    Voucher(6, "0004");
    Voucher(5, "0003", B::kMainBranch, "A", B::kNextYear);

    Update(5, {"12", "chq 9", "Hari", QString(), 3});
    const std::vector<SqlRow> lines = Texts(5);
    ASSERT_EQ(lines.size(), 4u);
    for (const SqlRow& line : lines) {
        EXPECT_EQ(line.at(0).toString(), "0012");
        EXPECT_EQ(line.at(1).toString(), "chq 9");
        EXPECT_EQ(line.at(2).toString(), "Hari");
        EXPECT_FALSE(line.at(3).isNull()); // an empty box is written as empty text
        EXPECT_EQ(line.at(3).toString(), "");
        EXPECT_EQ(line.at(4).toInt(), 3);
    }
    for (const SqlRow& line : Texts(6))
        EXPECT_EQ(line.at(0).toString(), "0004");
    for (const SqlRow& line : Texts(5, B::kNextYear))
        EXPECT_EQ(line.at(0).toString(), "0003");
    // A box without a number gives "0000".
    Update(5, {"x", "", "", "", 0});
    EXPECT_EQ(Texts(5).front().at(0).toString(), "0000");
}

// A loan receipt keeps a remark per line and its serial as typed ("1"): a change of its cheque
// number alone, in the window, writes the cheque number and leaves every line's remark and the
// serial as they were.
TEST_F(VoucherTextBook, OnlyWhatWasChangedIsWritten)
{
    const QStringList remarks = {"paid by son", "interest", "principal"};
    for (int n = 0; n < 3; ++n)
        book.Builder().Line({.RecNo = n + 1,
                             .VoucherNo = 5,
                             .Vno = "1",
                             .Class = "B",
                             .Type = "Journal-B",
                             .Status = "LR",
                             .Date = kDay1,
                             .Code = n == 0 ? B::kCash : B::kFees,
                             .Debit = n == 0 ? 150.0 : 0,
                             .Credit = n == 0 ? 0 : 75.0,
                             .Remarks = remarks[n],
                             .Counter = 3,
                             .Branch = B::kMainBranch,
                             .Fyear = B::kThisYear});
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterVouchersCommands);
    auto* w = OpenOnFirstVoucher(windows);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->TxtVno->text(), "1");
    w->TxtChqNo->setText("778");
    prompt.Answers = {true};
    w->CmdUpdate_Click();
    const std::vector<SqlRow> lines = Texts(5);
    ASSERT_EQ(lines.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(lines[n].at(0).toString(), "1") << n;
        EXPECT_EQ(lines[n].at(1).toString(), "778") << n;
        EXPECT_EQ(lines[n].at(3).toString(), remarks[n]) << n;
        EXPECT_EQ(lines[n].at(4).toInt(), 3) << n;
    }
    w->CloseWindow();
}

TEST_F(VoucherTextBook, ASerialAnotherVoucherCarriesIsRefused)
{
    const struct {
        const char* Case;
        QString OtherSerial;
        int OtherBranch;
        QString OtherClass;
        int OtherYear;
        bool Merge;
        QString Typed;
        bool Refused;
    } cases[] = {
        {"same serial", "0007", B::kMainBranch, "A", B::kThisYear, false, "0007", true},
        {"equal value", "0007", B::kMainBranch, "A", B::kThisYear, false, "7", true},
        {"equal value, short stored", "7", B::kMainBranch, "A", B::kThisYear, false, "0007", true},
        {"other branch", "0007", B::kOtherBranch, "A", B::kThisYear, false, "7", false},
        {"other branch, merged", "0007", B::kOtherBranch, "A", B::kThisYear, true, "7", true},
        {"other class", "0007", B::kMainBranch, "B", B::kThisYear, false, "7", false},
        {"other year", "0007", B::kMainBranch, "A", B::kNextYear, false, "7", false},
        {"free serial", "0008", B::kMainBranch, "A", B::kThisYear, false, "7", false},
        // The voucher's own serial, unchanged in value, stays even beside a duplicate.
        {"own serial kept", "0003", B::kMainBranch, "A", B::kThisYear, false, "3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        RunSql(office.Db(), "DELETE FROM Master");
        office.session().OptionMergeAllBranches = c.Merge;
        Voucher(5, "0003");
        Voucher(6, c.OtherSerial, c.OtherBranch, c.OtherClass, c.OtherYear);
        try {
            Update(5, {c.Typed, "new cheque", "", "", 0});
            EXPECT_FALSE(c.Refused);
            EXPECT_EQ(Texts(5).front().at(1).toString(), "new cheque");
        } catch (const PostingRefused& refused) {
            EXPECT_TRUE(c.Refused);
            EXPECT_EQ(refused.Message(), kSerialTakenMessage.arg("A0007").arg(6));
            for (const SqlRow& line : Texts(5)) {
                EXPECT_EQ(line.at(0).toString(), "0003");
                EXPECT_NE(line.at(1).toString(), "new cheque");
            }
        }
    }
}

TEST_F(VoucherTextBook, ASerialThatDoesNotFitIsRefusedWithNothingChanged)
{
    const struct {
        QString Typed;
        QString Written; // empty when refused
    } cases[] = {
        {"999999999999998", "999999999999998"},
        {"999999999999999", ""}, // its class could number no further
        {"1000000000000000", ""},
        {"1234567890123456789012", ""}, // was written as its first 18 digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        RunSql(office.Db(), "DELETE FROM Master");
        Voucher(5, "0003");
        try {
            Update(5, {c.Typed, "new cheque", "", "", 0});
            EXPECT_FALSE(c.Written.isEmpty());
            // The class still numbers after the highest serial that leaves room.
            EXPECT_EQ(GetNextVno(office.session(), 'A'), 999999999999999);
        } catch (const PostingRefused& refused) {
            EXPECT_TRUE(c.Written.isEmpty());
            EXPECT_EQ(refused.Message(), kSerialTooLongMessage.arg(c.Typed, "15"));
        }
        for (const SqlRow& line : Texts(5)) {
            EXPECT_EQ(line.at(0).toString(), c.Written.isEmpty() ? "0003" : c.Written);
            EXPECT_EQ(line.at(1).toString() == "new cheque", !c.Written.isEmpty());
        }
    }
}

TEST_F(VoucherTextBook, WindowRefusesASerialThatDoesNotFitBeforeAsking)
{
    Voucher(5, "0003");
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterVouchersCommands);
    auto* w = OpenOnFirstVoucher(windows);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->TxtVno->text(), "0003");
    w->TxtVno->setFocus();
    w->TxtVno->setReadOnly(false);
    w->TxtVno->setText("1234567890123456789012"); // the box takes it whole
    w->TxtChqNo->setFocus();
    w->CmdUpdate_Click();
    EXPECT_EQ(prompt.Shown, QStringList{kSerialTooLongMessage.arg("1234567890123456789012", "15")});
    EXPECT_EQ(QApplication::focusWidget(), w->TxtVno);
    EXPECT_EQ(Texts(5).front().at(0).toString(), "0003");
    w->CloseWindow();
}

TEST_F(VoucherTextBook, WindowPicksByReferenceAtTheSamePlaceAndShowsARefusal)
{
    // Two branches carry the reference A0001 on one date.
    Voucher(5, "0001");
    Voucher(6, "0001", B::kOtherBranch);
    Voucher(7, "0002");
    RunSql(office.Db(), "UPDATE Master SET ChequeNo = 'chq ' || Voucher_No");
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterVouchersCommands);
    auto* w = windows.Open<EditVoucherWindow>(Command::VoucherText, kEditVoucherWindowName);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->TxtDate->count(), 1);
    w->TxtDate->setCurrentIndex(0);
    w->TxtDate_Click();
    ASSERT_EQ(w->LstVno->count(), 3);
    EXPECT_EQ(w->LstVno->itemText(0), w->LstVno->itemText(1));

    w->LstVno->setCurrentIndex(1);
    w->LstVno_Click();
    EXPECT_EQ(w->txtSN->currentText(), "6");
    EXPECT_EQ(w->TxtChqNo->text(), "chq 6");
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 5);
    EXPECT_TRUE(w->TxtVno->isReadOnly());

    // Voucher 7 may not take the serial of voucher 5 of its branch.
    w->LstVno->setCurrentIndex(2);
    w->LstVno_Click();
    w->TxtVno->setText("1");
    prompt.Answers = {true};
    w->CmdUpdate_Click();
    EXPECT_EQ(prompt.Shown,
              (QStringList{kUpdateVoucherQuestion, kSerialTakenMessage.arg("A0001").arg(5)}));
    EXPECT_EQ(Texts(7).front().at(0).toString(), "0002");

    // Changed on another workstation since it was loaded: refused, nothing written.
    Session& other = office.OtherWorkstation("ws-b");
    const VoucherTextData there7 = LoadVoucherTexts(other.MainConnection(), B::kThisYear, 7);
    UpdateVoucherTexts(other, 7, there7.LoadedRows, there7.Texts, {"0002", "chq there", "", "", 0});
    const std::vector<SqlRow> there = Texts(7);
    w->TxtVno->setText("2");
    w->TxtChqNo->setText("chq here");
    prompt.Answers = {true};
    w->CmdUpdate_Click();
    EXPECT_EQ(prompt.Shown.last(), kChangedElsewhereMessage);
    EXPECT_EQ(Texts(7), there);
    // Loaded again it is updated, and updated again after its own update.
    w->LstVno_Click();
    EXPECT_EQ(w->TxtChqNo->text(), "chq there");
    for (const char* cheque : {"chq here", "chq here again"}) {
        w->TxtChqNo->setText(cheque);
        prompt.Answers = {true};
        w->CmdUpdate_Click();
        EXPECT_EQ(prompt.Shown.last(), kUpdateVoucherQuestion);
        EXPECT_EQ(Texts(7).front().at(1).toString(), cheque);
    }
    w->CloseWindow();
}

// The counter typed and the texts updated without leaving its box: the update writes the counter
// of the name the box's list gives, as leaving the box does (it wrote the counter shown before).
TEST_F(VoucherTextBook, WindowWritesTheCounterItsBoxShows)
{
    Voucher(5, "0003");
    for (const char* name : {"Krishna", "Kamala"})
        AddListEntry(office.Db(), kCounterTable, name);
    const int kamala =
        ScalarSql(office.Db(), "SELECT SN FROM TblCounter WHERE Name = 'Kamala'").toInt();
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterVouchersCommands);
    auto* w = OpenOnFirstVoucher(windows);
    ASSERT_NE(w, nullptr);
    w->TxtCID->setFocus();
    QCoreApplication::processEvents();
    w->TxtCID->selectAll();
    TypeKeyByKey("Kam");
    prompt.Answers = {true};
    w->CmdUpdate_Click();
    EXPECT_EQ(w->TxtCID->text(), "Kamala");
    EXPECT_EQ(
        ScalarSql(office.Db(), "SELECT DISTINCT CID FROM Master WHERE Voucher_No = 5").toInt(),
        kamala);
    w->CloseWindow();
}
