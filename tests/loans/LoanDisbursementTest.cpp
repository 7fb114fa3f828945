// The disbursement of a loan: what LoadLoan finds to show and whether it may be saved, the two
// lines a new disbursement writes with every column, an edit replacing them under the same
// numbers, and the set-up window disabled while the disbursement window is open.
#include "loans/LoanDisbursement.h"
#include "loans/LoanBook.h"
#include "loans/TypedFigureBoxes.h"
#include "loans/windows/AmortizationWindow.h"
#include "loans/windows/LoanIssuedWindow.h"
#include "loans/windows/LoansWindows.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "vouchers/PostingRefused.h"
#include "widgets/DateBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The voucher's lines, every column a posting writes, in line order.
QStringList Lines(const QSqlDatabase& db, int voucherNo)
{
    return RowTexts(db,
                    "SELECT Rec_No, VC, Vno, AcType, Particular, Debit, Credit, BillNo, CBillNo, "
                    "ChequeNo, Code, Date, Voucher_No, Vtype, Remarks, Fyear, Status, UID, PaidTo, "
                    "PaidUpto, CID, Bid FROM Master WHERE Voucher_No = ? ORDER BY Index_Rec",
                    {voucherNo});
}

class LoanDisbursementTest : public ::testing::Test {
protected:
    LoanDisbursementTest()
    {
        year = book.WorkingYear();
        book.Builder().Account(kBank, 10, "Bank");
        book.Builder().Account(kLoan, LoanBook::kLoansSubLedger, "12 Ram");
    }
    LoanToDisburse Loan(double amount) const { return {kLoan, "12 Ram", Rs(amount), "2081÷05÷01"}; }

    static constexpr int kBank = 102;
    static constexpr int kLoan = 301;
    OfficeFixture office;
    LoanBook book{office};
    int year = 0;
};

} // namespace

TEST_F(LoanDisbursementTest, NewThenEditedUnderTheSameNumbers)
{
    Session& s = office.session();
    LoanDisbursement d = LoadLoan(s, Loan(50000));
    EXPECT_EQ(d.Mode, VoucherMode::New);
    EXPECT_TRUE(d.SaveAllowed);
    EXPECT_EQ(d.VoucherNo, 2) << "the preview";
    EXPECT_EQ(d.Amount, Rs(50000));
    d.Amount = Rs(45000); // changed in the window: that amount is posted
    d.PaidBy = LoanBook::kCash;
    const InputCheck check = CheckDisbursementSave(s, d);
    EXPECT_TRUE(check.Passed()) << check.Message.toStdString();
    const SavedVoucher posted = PostDisbursement(s, d);
    EXPECT_EQ(posted.VoucherNo, 2);
    EXPECT_EQ(posted.Vno, "0001");
    const QString y = QString::number(year);
    const QString b = QString::number(s.CurrentBranchId);
    EXPECT_EQ(Lines(office.Db(), 2),
              QStringList({"1,B,0001,BS,C)f nufgL,45000,0,0,0,===,301,2081÷05÷01,2,Journal-B,"
                           "C)f nufgL," +
                               y + ",Loan,1,12 Ram,0000÷00÷00,1," + b,
                           "2,B,0001,BS,C)f nufgL,0,45000,0,0,===,101,2081÷05÷01,2,Journal-B,"
                           "C)f nufgL," +
                               y + ",Loan,1,12 Ram,0000÷00÷00,1," + b}));

    // Another voucher of class B takes serial 0002 and number 3 meanwhile.
    book.Builder().Voucher({.VoucherNo = 3,
                            .Vno = "0002",
                            .Class = "B",
                            .Type = "Journal-B",
                            .Status = "JV",
                            .Date = "2081÷05÷02",
                            .Branch = s.CurrentBranchId,
                            .Fyear = year},
                           {{kBank, 10, 0}, {LoanBook::kCash, 0, 10}});

    LoanDisbursement edit = LoadLoan(s, Loan(99999));
    EXPECT_EQ(edit.Mode, VoucherMode::Edit);
    EXPECT_TRUE(edit.SaveAllowed);
    EXPECT_EQ(edit.VoucherNo, 2);
    EXPECT_EQ(edit.Amount, Rs(45000)) << "the stored amount, not the set-up's";
    EXPECT_EQ(edit.PaidBy, LoanBook::kCash);
    edit.Amount = Rs(46000);
    edit.Date = "2081÷05÷03";
    edit.PaidBy = kBank;
    edit.ChequeNo = "CHQ 7";
    const SavedVoucher replaced = PostDisbursement(s, edit);
    EXPECT_EQ(replaced.VoucherNo, 2);
    EXPECT_EQ(replaced.Vno, "0001");
    EXPECT_EQ(Lines(office.Db(), 2),
              QStringList({"1,B,0001,BS,C)f nufgL,46000,0,0,0,CHQ 7,301,2081÷05÷03,2,Journal-B,"
                           "C)f nufgL," +
                               y + ",Loan,1,12 Ram,0000÷00÷00,1," + b,
                           "2,B,0001,BS,C)f nufgL,0,46000,0,0,CHQ 7,102,2081÷05÷03,2,Journal-B,"
                           "C)f nufgL," +
                               y + ",Loan,1,12 Ram,0000÷00÷00,1," + b}));

    // An edit whose voucher changed since it was loaded writes nothing.
    const LoanDisbursement stale = LoadLoan(s, Loan(1));
    RunSql(office.Db(), "UPDATE Master SET Remarks = 'x' WHERE Voucher_No = 2");
    EXPECT_THROW(PostDisbursement(s, stale), PostingRefused);
    EXPECT_EQ(ScalarSql(office.Db(), "SELECT min(Remarks) FROM Master WHERE Voucher_No = 2"), "x");
}

// A loan repaid in full is lent again by a new disbursement, which leaves the first one in
// place; the window then edits the second loan's.
TEST_F(LoanDisbursementTest, ALoanRepaidIsLentAgainByANewDisbursement)
{
    Session& s = office.session();
    LoanDisbursement first = LoadLoan(s, {kLoan, "12 Ram", Rs(12000), "2081÷04÷15"});
    first.PaidBy = LoanBook::kCash;
    const int firstNo = PostDisbursement(s, first).VoucherNo;
    EXPECT_EQ(LoadLoan(s, Loan(6000)).Mode, VoucherMode::Edit) << "while it is owed";
    book.Receive(kLoan, "2081÷05÷15", 12000, 120, "2081÷05÷15", 10, year);

    LoanDisbursement second = LoadLoan(s, {kLoan, "12 Ram", Rs(6000), "2081÷06÷01"});
    EXPECT_EQ(second.Mode, VoucherMode::New);
    EXPECT_EQ(second.Amount, Rs(6000));
    second.PaidBy = LoanBook::kCash;
    const int secondNo = PostDisbursement(s, second).VoucherNo;
    EXPECT_NE(secondNo, firstNo);
    EXPECT_EQ(Lines(office.Db(), firstNo).size(), 2) << "the first loan's disbursement stays";
    const LoanDisbursement shown = LoadLoan(s, Loan(1));
    EXPECT_EQ(shown.Mode, VoucherMode::Edit);
    EXPECT_EQ(shown.VoucherNo, secondNo);
    EXPECT_EQ(shown.Amount, Rs(6000));
    EXPECT_EQ(shown.Date, "2081÷06÷01");
}

TEST_F(LoanDisbursementTest, OnlyTheLoansOwnDisbursementOfThisYearIsSaved)
{
    Session& s = office.session();
    const int earlier = 302, opening = 303, journal = 304;
    for (int code : {earlier, opening, journal})
        book.Builder().Account(code, LoanBook::kLoansSubLedger, QString("Member %1").arg(code));
    book.Disburse(earlier, "2080÷05÷01", 1000, 2, NoDate, year - 1);
    book.Opening(opening, "2080÷01÷01", 2000, NoDate);
    book.Builder().Voucher({.VoucherNo = 4,
                            .Class = "B",
                            .Type = "Journal-B",
                            .Status = "JV",
                            .Date = "2081÷04÷10",
                            .Fyear = year},
                           {{journal, 3000, 0}, {LoanBook::kCash, 0, 3000}});
    for (int code : {earlier, opening, journal}) {
        const LoanDisbursement d = LoadLoan(s, {code, "x", Rs(1), "2081÷05÷01"});
        EXPECT_EQ(d.Mode, VoucherMode::Edit) << code;
        EXPECT_FALSE(d.SaveAllowed) << code;
    }
    // The checks: a date outside the year, no paying account.
    LoanDisbursement d = LoadLoan(s, Loan(100));
    d.Date = "2080÷12÷30";
    d.PaidBy = LoanBook::kCash;
    EXPECT_EQ(CheckDisbursementSave(s, d).Message, "Enter valid transaction date.");
    d.Date = "2081÷05÷01";
    d.PaidBy = 0;
    EXPECT_EQ(CheckDisbursementSave(s, d).Message, "Select Cash or Bank A/C from the list.");
}

TEST_F(LoanDisbursementTest, TheSetUpWindowWaitsWhileTheDisbursementIsOpen)
{
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterLoansCommands);
    RunSql(office.Db(),
           "INSERT INTO Amortization (SN, Accode, tDate, Loan, Interest, NOP, LoanType, Period, "
           "FixedBy, Payment, TNOP, TotalInt) VALUES (1, ?, ?, 30000, 12, 1, 'Monthly', 3, "
           "'Principal', 10000, 3, 600)",
           {kLoan, "2081÷05÷01"});
    office.session().ScheduleAccountName = "12 Ram";
    auto* setup = windows.Open<AmortizationWindow>(Command::LoanIssue, "Amortization");
    ASSERT_TRUE(setup);
    ASSERT_TRUE(setup->CmdDisbursement->isEnabled());
    setup->CmdDisbursement->click();
    auto* w = qobject_cast<LoanIssuedWindow*>(windows.FindWindow("LoanIssued"));
    ASSERT_TRUE(w);
    EXPECT_FALSE(setup->isEnabled());
    EXPECT_EQ(w->windowTitle(), "Disbursement [New]");
    EXPECT_EQ(w->txtLoan->text(), "30000.00");
    EXPECT_EQ(w->TxtTotal->text(), "30000.00");
    EXPECT_EQ(w->txtDate->text(), "2081÷05÷01");

    w->CmdSave->click();
    EXPECT_EQ(prompt.Shown, QStringList{"Select Cash or Bank A/C from the list."});
    w->PaidByChosen(w->TxtPaidBy->findText(CashSubLedgerName));
    // A date past its month typed key by key (Kartik 2081 has 30 days) is refused in words naming
    // the box, on leaving and by Save, kept as typed, and nothing is written (it was turned into
    // the month's last day).
    const QString pastTheMonth = "The date of the disbursement 2081/07/31 is no day of the "
                                 "calendar: month 07 of 2081 has 30 days.";
    w->txtDate->selectAll();
    QTest::keyClicks(w->txtDate, "20810731");
    prompt.Shown.clear();
    emit w->txtDate->editingFinished();
    EXPECT_EQ(prompt.Shown, QStringList{pastTheMonth});
    EXPECT_EQ(w->txtDate->text(), "2081÷07÷31");
    prompt.Shown.clear();
    w->CmdSave->click();
    EXPECT_EQ(prompt.Shown, QStringList{pastTheMonth});
    EXPECT_TRUE(Lines(office.Db(), 2).isEmpty());
    w->txtDate->SetDate("2081÷05÷01");
    w->CmdSave->click();
    EXPECT_FALSE(w->CmdSave->isEnabled());
    EXPECT_EQ(Lines(office.Db(), 2).size(), 2);
    // The save is confirmed, and the window shows the loan's own disbursement from now on.
    EXPECT_EQ(windows.frame.statusBar()->currentMessage(), "Loan disbursement saved as voucher 2.");
    EXPECT_EQ(w->windowTitle(), "Disbursement [Edit]");
    EXPECT_EQ(w->LblVno->text(), "2");
    EXPECT_EQ(w->TxtPaidBy->currentText(), CashSubLedgerName);
    w->CloseWindow();
    EXPECT_TRUE(setup->isEnabled());

    setup->CmdDisbursement->click();
    w = qobject_cast<LoanIssuedWindow*>(windows.FindWindow("LoanIssued"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Disbursement [Edit]");
    EXPECT_EQ(w->TxtPaidBy->currentText(), CashSubLedgerName);
    EXPECT_TRUE(w->CmdSave->isEnabled());
}

// The amount box reads a pasted text by the one grammar, whether it was left before Save or not:
// an amount is posted as its value (an empty box as 0) and shown in the total; any other text
// shows no total and is refused on leaving and by Save, naming the box, and nothing is written
// (it was posted as a disbursement of 0).
TEST_F(LoanDisbursementTest, TheAmountBoxReadsATypedFigureOneWay)
{
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterLoansCommands);
    book.SetUp(kLoan, 30000, 12, "2081÷05÷01", 10000);
    office.session().ScheduleAccountName = "12 Ram";
    auto* setup = windows.Open<AmortizationWindow>(Command::LoanIssue, "Amortization");
    ASSERT_TRUE(setup);
    // The lines posted, as "code debit credit".
    const auto posted = [&] {
        QStringList lines;
        for (const SqlRow& r : RowsSql(office.Db(), "SELECT Code, Debit, Credit FROM Master "
                                                    "WHERE Status = 'Loan' ORDER BY Rec_No"))
            lines << QString("%1 %2 %3")
                         .arg(r.at(0).toInt())
                         .arg(AmountOf(r.at(1)).ToText("0.00"), AmountOf(r.at(2)).ToText("0.00"));
        return lines;
    };
    for (const TypedFigureCase& c : kTypedFigureCases)
        for (const bool left : {false, true}) {
            const QString typed = QString::fromUtf8(c.Text);
            SCOPED_TRACE(("\"" + typed + (left ? "\" left" : "\" not left")).toStdString());
            RunSql(office.Db(), "DELETE FROM Master WHERE Status = 'Loan'");
            setup->CmdDisbursement->click();
            auto* w = qobject_cast<LoanIssuedWindow*>(windows.FindWindow("LoanIssued"));
            ASSERT_TRUE(w);
            w->PaidByChosen(w->TxtPaidBy->findText(CashSubLedgerName));
            prompt.Shown.clear();
            Paste(w->txtLoan, typed);
            if (left)
                emit w->txtLoan->editingFinished();
            const QStringList leftMessages = prompt.Shown;
            EXPECT_EQ(w->TxtTotal->text(), IsRefused(c.Number) ? "" : c.Number);
            prompt.Shown.clear();
            w->SaveClicked();
            if (IsRefused(c.Number)) {
                ExpectRefused(w->txtLoan, "loan amount", typed, prompt.Shown, left, leftMessages);
                EXPECT_TRUE(posted().isEmpty());
            } else {
                EXPECT_TRUE(leftMessages.isEmpty()) << leftMessages.join('|').toStdString();
                EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
                const QString amount = c.Number;
                EXPECT_EQ(posted(), QStringList({QString("%1 %2 0.00").arg(kLoan).arg(amount),
                                                 QString("101 0.00 %1").arg(amount)}));
            }
            w->CloseWindow();
        }
}

// A stored disbursement of ten lakh and more with paisa, opened again and saved with no change
// and with its cheque number changed, the amount box passed through: every figure of its lines
// is written as it was stored.
TEST_F(LoanDisbursementTest, AStoredDisbursementSavedAgainKeepsEveryFigure)
{
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterLoansCommands);
    book.SetUp(kLoan, 1234567.89, 12, "2081÷05÷01", 100000);
    office.session().ScheduleAccountName = "12 Ram";
    auto* setup = windows.Open<AmortizationWindow>(Command::LoanIssue, "Amortization");
    ASSERT_TRUE(setup);
    setup->CmdDisbursement->click();
    auto* w = qobject_cast<LoanIssuedWindow*>(windows.FindWindow("LoanIssued"));
    ASSERT_TRUE(w);
    w->PaidByChosen(w->TxtPaidBy->findText(CashSubLedgerName));
    w->CmdSave->click();
    const QString figures = "SELECT Rec_No, Code, Debit, Credit, PQty, SQty, Rate, Date FROM "
                            "Master WHERE Voucher_No = 2 ORDER BY Index_Rec";
    const QStringList stored = RowTexts(office.Db(), figures, {});
    ASSERT_EQ(stored.size(), 2) << prompt.Shown.join('|').toStdString();
    EXPECT_TRUE(stored.at(0).contains(",1234567.89,")) << stored.at(0).toStdString();
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "cheque number changed" : "no change");
        w->CloseWindow();
        setup->CmdDisbursement->click();
        w = qobject_cast<LoanIssuedWindow*>(windows.FindWindow("LoanIssued"));
        ASSERT_TRUE(w);
        ASSERT_EQ(w->windowTitle(), "Disbursement [Edit]");
        EXPECT_EQ(w->txtLoan->text(), "1234567.89");
        emit w->txtLoan->editingFinished(); // passed through
        if (changed)
            w->TxtChqNo->setText("CHQ-77");
        prompt.Shown.clear();
        w->SaveClicked();
        EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
        EXPECT_EQ(RowTexts(office.Db(), figures, {}), stored);
    }
}
