// Loan receipts: the dues the window proposes, the schedule's marks, the lines a receipt writes
// for each split of principal, interest and penalty, the refusals that write nothing and leave
// the lock free, a saved receipt loaded, updated and deleted, and several workstations posting
// receipts at once.
#include "accounts/ChartInputChecks.h"
#include "core/Prompt.h"
#include "db/PostingLock.h"
#include "loans/InterestDue.h"
#include "loans/LoanBook.h"
#include "loans/LoanDues.h"
#include "loans/LoanReceiptPosting.h"
#include "loans/LoanState.h"
#include "money/DecimalRounding.h"
#include "support/PostingWorkers.h"
#include "text/BsCalendar.h"
#include "text/LegacyText.h"
#include "vouchers/LoanReceiptCancel.h"
#include "vouchers/PostingRefused.h"
#include "widgets/MessageBoxPrompt.h"

#include <gtest/gtest.h>

namespace {

// The fixture holds the interest and penalty income accounts, loan 301 under the loans sub-ledger,
// and a 2000 disbursement posted as voucher 2 of the working year. Later cases rely on that
// voucher number when they try to update or delete the disbursement.
class LoanReceiptTest : public ::testing::Test {
protected:
    LoanReceiptTest()
    {
        year = book.WorkingYear();
        book.Builder().Account(kInterestIncome, 40, InterestIncomeName, "PL");
        book.Builder().Account(kPenaltyIncome, 40, PenaltyIncomeName, "PL");
        book.Builder().Account(kLoan, LoanBook::kLoansSubLedger, "12 Ram");
        book.Disburse(kLoan, "2081÷04÷10", 2000, 2, NoDate, year);
    }
    // Builds a new receipt for loan 301 dated 2081÷05÷10, with interest paid up to the same day
    // and receipt number 77. The total is the sum of the parts, so it balances unless a case
    // changes it. LoanDue 2000 matches the disbursement, so principals up to 2000 pass the check
    // against the amount due.
    LoanReceiptVoucher Receipt(double principal, double interest, double penalty) const
    {
        LoanReceiptVoucher v;
        v.Code = kLoan;
        v.Date = "2081÷05÷10";
        v.InterestUpTo = "2081÷05÷10";
        v.ReceiptNo = "77";
        v.Principal = Rs(principal);
        v.Interest = Rs(interest);
        v.Penalty = Rs(penalty);
        v.Total = v.Principal + v.Interest + v.Penalty;
        v.Remarks = "ls:tf eÚQmfgL";
        v.LoanDue = Rs(2000);
        return v;
    }
    // The voucher's lines: code, Rec_No, debit, credit, particular, remarks.
    QStringList Lines(int voucherNo) const
    {
        return RowTexts(office.Db(),
                        "SELECT Code, Rec_No, Debit, Credit, Particular, Remarks FROM Master "
                        "WHERE Voucher_No = ? AND Fyear = ? ORDER BY Index_Rec",
                        {voucherNo, year});
    }
    int Count(const QString& sql) const { return ScalarSql(office.Db(), sql).toInt(); }

    static constexpr int kInterestIncome = 402;
    static constexpr int kPenaltyIncome = 403;
    static constexpr int kLoan = 301;
    OfficeFixture office;
    LoanBook book{office};
    int year = 0;
};

} // namespace

// In every split, each income line comes first and carries its amount as a credit. The loan line
// shares the Rec_No of the last income line, or 1 when there is none. The cash line takes the next
// Rec_No, with the whole total as a debit and its particular repeated as its remarks. The loan
// line alone carries the receipt's remarks.
TEST_F(LoanReceiptTest, EachSplitWritesItsLines)
{
    const QString month = GetMonthName("05");
    const QString income = "Aofh, " + month;
    const QString cash = ";jf, Aofh, xh{gf, " + month;
    struct Case {
        const char* why;
        double principal, interest, penalty;
        QStringList lines;
    } const cases[] = {
        {"principal only",
         500,
         0,
         0,
         {"301,1,0,500," + income + ",ls:tf eÚQmfgL", "101,2,500,0," + cash + "," + cash}},
        {"interest only: the principal line with 0",
         0,
         30,
         0,
         {"402,1,0,30," + income + "," + income, "301,1,0,0," + income + ",ls:tf eÚQmfgL",
          "101,2,30,0," + cash + "," + cash}},
        {"all three",
         500,
         30,
         20,
         {"402,1,0,30," + income + "," + income, "403,2,0,20," + income + "," + income,
          "301,2,0,500," + income + ",ls:tf eÚQmfgL", "101,3,550,0," + cash + "," + cash}},
    };
    // Vno counts the receipts 1, 2, 3 as plain digits, apart from VoucherNo, which follows the
    // disbursement's voucher 2.
    int serial = 0;
    for (const Case& c : cases) {
        const SavedVoucher posted =
            PostReceipt(office.session(), Receipt(c.principal, c.interest, c.penalty));
        EXPECT_EQ(posted.Vno, QString::number(++serial)) << "plain digits";
        EXPECT_EQ(Lines(posted.VoucherNo), c.lines) << c.why;
        // DISTINCT over the head columns must give one row, so every line of the voucher shares
        // them: PaidUpto is taken from InterestUpTo, BillNo is the receipt number, and Bid is the
        // session's branch.
        const auto heads = RowsSql(office.Db(),
                                   "SELECT DISTINCT VC, Vtype, Status, PaidUpto, BillNo, CBillNo, "
                                   "Bid, CID, Date FROM Master WHERE Voucher_No = ? AND Fyear = ?",
                                   {posted.VoucherNo, year});
        ASSERT_EQ(heads.size(), 1u) << c.why;
        QStringList head;
        for (const QVariant& v : heads.front())
            head << v.toString();
        EXPECT_EQ(head, QStringList({"A", "Journal-A", "LoanR", "2081÷05÷10", "77", "0",
                                     QString::number(office.session().CurrentBranchId), "1",
                                     "2081÷05÷10"}))
            << c.why;
    }
    // After posting, the session's working date is the receipt's date.
    EXPECT_EQ(office.session().WorkingDate, "2081÷05÷10") << "the date is kept";
}

TEST_F(LoanReceiptTest, RefusalsWriteNothingAndLeaveTheLockFree)
{
    Session& s = office.session();
    struct Case {
        const char* why;
        // The account is renamed to 'gone' so that the look-up by name fails, and it is renamed
        // back after the case so the following cases still find it.
        QString renamed; // an account's name taken away for the case
        LoanReceiptVoucher receipt;
        QString message;
    };
    LoanReceiptVoucher unbalanced = Receipt(500, 30, 0);
    // 500 + 30 makes 530, so a total of 531 is one rupee over its parts.
    unbalanced.Total = Rs(531);
    LoanReceiptVoucher adminUpdate = Receipt(500, 0, 0);
    adminUpdate.Mode = VoucherMode::Edit;
    // Voucher 2 is the fixture's disbursement, and the edit is tried under the read-only user
    // below.
    adminUpdate.VoucherNo = 2;
    LoanReceiptVoucher longNumber = Receipt(500, 0, 0);
    // Twenty digits exceed the largest 64-bit value that BillNo can hold.
    longNumber.ReceiptNo = "12345678901234567890";
    const Case cases[] = {
        {"no interest income account", InterestIncomeName, Receipt(500, 0, 0),
         NoInterestAccountMessage()},
        {"a penalty without its account", PenaltyIncomeName, Receipt(500, 0, 20),
         NoPenaltyAccountMessage()},
        {"no cash account picked and none named", CashSubLedgerName, Receipt(500, 0, 0),
         "Cash A/C not opened."},
        {"a total other than its parts", "", unbalanced, kReceiptUnbalancedMessage},
        {"a receipt number that BillNo cannot hold", "", longNumber,
         "A receipt number may not be above 9223372036854775807."},
    };
    const int before = Count("SELECT count(*) FROM Master");
    for (const Case& c : cases) {
        if (!c.renamed.isEmpty())
            RunSql(office.Db(), "UPDATE Acc SET Name = 'gone' WHERE Name = ?", {c.renamed});
        try {
            PostReceipt(s, c.receipt);
            ADD_FAILURE() << c.why;
        } catch (const PostingRefused& refused) {
            EXPECT_EQ(refused.Message(), c.message) << c.why;
        }
        if (!c.renamed.isEmpty())
            RunSql(office.Db(), "UPDATE Acc SET Name = ? WHERE Name = 'gone'", {c.renamed});
        // After each refusal no line is added and the posting lock is free again.
        EXPECT_EQ(Count("SELECT count(*) FROM Master"), before) << c.why;
        EXPECT_TRUE(IsPostingFree(office.Db())) << c.why;
    }
    // Under the read-only user, both the update and the delete are refused, and no line is
    // written.
    s.CurrentUserName = kReceiptReadOnlyUser;
    EXPECT_THROW(PostReceipt(s, adminUpdate), PostingRefused);
    EXPECT_THROW(DeleteReceipt(s, 2, {}), PostingRefused);
    EXPECT_EQ(Count("SELECT count(*) FROM Master"), before);

    // The checks of the window's Save, after the date box's own.
    s.CurrentUserName = "Cashier";
    LoanReceiptVoucher v = Receipt(2500, 0, 0);
    // A principal of 2500 is above the LoanDue of 2000, so a new receipt is refused, while an edit
    // of the same figures passes.
    EXPECT_EQ(CheckReceiptAfterDate(s, v).Message, kPrincipalOverDueMessage);
    v.Mode = VoucherMode::Edit;
    EXPECT_TRUE(CheckReceiptAfterDate(s, v).Passed()) << "an update may credit more";
    v.Date = "2080÷12÷30";
    EXPECT_EQ(CheckReceiptAfterDate(s, v).Message, "Enter valid transaction date.");
    v = Receipt(100, 0, 0);
    // Remarks of blanks alone count as no remarks.
    v.Remarks = "  ";
    EXPECT_EQ(CheckReceiptAfterDate(s, v).Message, kNoRemarksMessage);
    v.Code = 0;
    // CheckReceiptBeforeDate refuses a missing account first, then a zero total.
    EXPECT_EQ(CheckReceiptBeforeDate(v).Message, kSelectAccountMessage);
    v.Code = kLoan;
    v.Total = Money();
    EXPECT_EQ(CheckReceiptBeforeDate(v).Message, kNoAmountMessage);
}

// A missing income account's refusal names the account the receipt looks for twice: in the
// legacy font, as the accounts editor's tree shows it, and on its last line in its stored
// letters in the message box's ordinary font, the keys that type it in the editor's name box.
// It names every ledger under which the accounts editor takes that name.
TEST(LoanReceiptRefusal, AMissingIncomeAccountIsNamedAsShownAndAsTyped)
{
    const struct {
        QString message, refusal, name;
        BuiltInAccount account;
    } cases[] = {
        {NoInterestAccountMessage(), "Interest Income account not opened.", InterestIncomeName,
         BuiltInAccount::InterestIncome},
        {NoPenaltyAccountMessage(), "Penalty Account income not opened.", PenaltyIncomeName,
         BuiltInAccount::PenaltyIncome},
    };
    for (const auto& c : cases) {
        // The refusal has three lines: the plain refusal, the account shown in the legacy font
        // with its ledgers, and the stored name.
        const QStringList lines = c.message.split('\n');
        ASSERT_EQ(lines.size(), 3) << c.message.toStdString();
        EXPECT_EQ(lines.front(), c.refusal);
        EXPECT_TRUE(lines[1].contains(LegacyInMessage(c.name))) << lines[1].toStdString();
        // Each built-in income account is taken under exactly two ledgers. The look-up by name
        // finds the same account under each, and each ledger is named in the middle line.
        const QStringList groups = BuiltInAccountGroups(c.account);
        EXPECT_EQ(groups.size(), 2);
        for (const QString& group : groups) {
            EXPECT_EQ(BuiltInAccountNamed(c.name, group), c.account);
            EXPECT_TRUE(lines[1].contains("under the ledger " + LegacyInMessage(group)))
                << lines[1].toStdString();
        }
        EXPECT_EQ(lines.back(), c.name);
        // In the message box, the name appears in a span in the legacy font, and the last line is
        // the stored name, HTML-escaped after a line break.
        const QString shown = MessageBoxText(c.message);
        EXPECT_TRUE(shown.contains("'" + LegacyFontName + "'\">" + c.name + "</span>"));
        EXPECT_TRUE(shown.endsWith("<br>" + c.name.toHtmlEscaped() + "</p>"))
            << shown.toStdString();
    }
}

// The receipt number goes to BillNo as typed, up to the largest 64-bit number.
TEST_F(LoanReceiptTest, TheReceiptNumberIsWrittenAsTyped)
{
    Session& s = office.session();
    LoanReceiptVoucher v = Receipt(500, 0, 0);
    // 9223372036854775807 is the largest signed 64-bit value and is read back digit for digit. An
    // empty receipt number is stored and read back as "0".
    v.ReceiptNo = "9223372036854775807";
    EXPECT_EQ(LoadRecord(s, PostReceipt(s, v).VoucherNo).ReceiptNo, "9223372036854775807");
    v.ReceiptNo = "";
    EXPECT_EQ(LoadRecord(s, PostReceipt(s, v).VoucherNo).ReceiptNo, "0");
}

// A saved receipt's interest days run from the later of the loan's line before it and the
// interest paid up to then: none for a receipt within days already paid, and only the days
// after the paid-up-to date for the next.
TEST_F(LoanReceiptTest, ALoadedReceiptsInterestDaysLeaveOutTheDaysPaidAhead)
{
    Session& s = office.session();
    const auto receipt = [&](const QString& date, const QString& upTo) {
        LoanReceiptVoucher v = Receipt(100, 10, 0);
        v.Date = date;
        v.InterestUpTo = upTo;
        return PostReceipt(s, v).VoucherNo;
    };
    // The first receipt pays interest ahead, up to 2081÷06÷15.
    receipt("2081÷05÷10", "2081÷06÷15");
    const struct {
        int voucherNo;
        int days;
    } cases[] = {{receipt("2081÷06÷01", "2081÷06÷01"), 0},
                 {receipt("2081÷06÷25", "2081÷06÷25"), 10}};
    for (const auto& c : cases)
        EXPECT_EQ(LoadRecord(s, c.voucherNo).InterestDays, c.days) << c.voucherNo;
}

TEST_F(LoanReceiptTest, LoadedUpdatedAndDeleted)
{
    Session& s = office.session();
    const SavedVoucher first = PostReceipt(s, Receipt(500, 30, 20));
    const SavedVoucher second = PostReceipt(s, Receipt(100, 0, 0));
    // Only the receipts are listed, in order, and disbursement voucher 2 is not among them.
    EXPECT_EQ(LoadVoucherNo(s), std::vector<int>({first.VoucherNo, second.VoucherNo}));

    const LoadedReceipt r = LoadRecord(s, first.VoucherNo);
    ASSERT_TRUE(r.Found);
    EXPECT_EQ(r.Code, kLoan);
    EXPECT_EQ(r.Name, "12 Ram");
    EXPECT_EQ(r.Principal, Rs(500));
    EXPECT_EQ(r.Interest, Rs(30));
    EXPECT_EQ(r.Penalty, Rs(20));
    EXPECT_EQ(r.Total(), Rs(550));
    // No cash or bank account was set on the receipt, yet the cash account is loaded as its other
    // side.
    EXPECT_EQ(r.CashBank, LoanBook::kCash);
    EXPECT_EQ(r.InterestUpTo, "2081÷05÷10");
    EXPECT_EQ(r.Remarks, "ls:tf eÚQmfgL");
    EXPECT_EQ(r.ReceiptNo, "77");

    LoanReceiptVoucher update = Receipt(400, 10, 0);
    update.Mode = VoucherMode::Edit;
    update.VoucherNo = first.VoucherNo;
    // The rows read at load go with the update, so that a change made since then is detected.
    update.LoadedRows = r.LoadedRows;
    const SavedVoucher updated = PostReceipt(s, update);
    EXPECT_EQ(updated.VoucherNo, first.VoucherNo);
    EXPECT_EQ(updated.Vno, first.Vno);
    // With no penalty, the update writes three lines: interest, principal and cash. The total is
    // now 400 + 10 = 410.
    EXPECT_EQ(Lines(first.VoucherNo).size(), 3);
    EXPECT_EQ(LoadRecord(s, first.VoucherNo).Total(), Rs(410));
    // Loaded before the update: the rows changed since, nothing is written.
    EXPECT_THROW(PostReceipt(s, update), PostingRefused);
    EXPECT_THROW(DeleteReceipt(s, first.VoucherNo, r.LoadedRows), PostingRefused);

    // The receipt saved after it still stands: it goes first.
    try {
        // Even with fresh rows, the first receipt cannot be deleted while a later receipt stands.
        // The refusal names it as "A" plus its Vno, with its voucher number and date.
        DeleteReceipt(s, first.VoucherNo, LoadRecord(s, first.VoucherNo).LoadedRows);
        ADD_FAILURE() << "deleted before the later receipt";
    } catch (const PostingRefused& refused) {
        EXPECT_EQ(
            refused.Message(),
            kLaterLoanReceiptMessage.arg("A" + second.Vno).arg(second.VoucherNo).arg("2081÷05÷10"));
    }
    EXPECT_EQ(Lines(first.VoucherNo).size(), 3);
    DeleteReceipt(s, second.VoucherNo, LoadRecord(s, second.VoucherNo).LoadedRows);
    EXPECT_TRUE(Lines(second.VoucherNo).isEmpty());
    EXPECT_EQ(Lines(first.VoucherNo).size(), 3) << "the other receipt stays";
    EXPECT_FALSE(LoadRecord(s, second.VoucherNo).Found);
    DeleteReceipt(s, first.VoucherNo, LoadRecord(s, first.VoucherNo).LoadedRows);
    EXPECT_TRUE(Lines(first.VoucherNo).isEmpty());
    // A voucher that is not a receipt is neither updated nor deleted.
    EXPECT_THROW(DeleteReceipt(s, 2, LoadRecord(s, 2).LoadedRows), PostingRefused)
        << "the disbursement";
    EXPECT_EQ(Lines(2).size(), 2);
}

TEST_F(LoanReceiptTest, DuesRoundTheNewInterestAndMarkTheSchedule)
{
    Session& s = office.session();
    // 18250 at 12.5 %: 6.25 rupees a day; two days give 12.5.
    const int loan = book.Loan(310);
    book.SetUp(loan, 18250, 12.5, "2081÷04÷01", 6000);
    book.Disburse(loan, "2081÷04÷01", 18250, 5, NoDate, year);
    LoanState state;
    const double exact = GetInterestDue(s, loan, "2081÷04÷03", 12.5, state);
    ASSERT_DOUBLE_EQ(exact, 12.5);
    const LoanDues fresh = ComputeDues(s, loan, "2081÷04÷03", "2081÷04÷03", VoucherMode::New);
    // New mode rounds the interest to whole rupees, taking 12.5 to 12 as the test's half-to-even
    // rule says, while Edit mode keeps 12.5.
    EXPECT_EQ(fresh.InterestDue, Rs(12)) << "a half goes to the even rupee";
    EXPECT_EQ(fresh.Instalment, "6000.00");
    EXPECT_EQ(fresh.TotalLoan, Rs(18250));
    EXPECT_EQ(fresh.Due, Rs(18250));
    EXPECT_EQ(fresh.ProposedTotal(), fresh.Ageing + Rs(12));
    EXPECT_EQ(InterestDaysText(fresh.InterestDays), "Aofh nfu]sf] lbg  2 lbg");
    const LoanDues edit = ComputeDues(s, loan, "2081÷04÷03", "2081÷04÷03", VoucherMode::Edit);
    EXPECT_EQ(edit.InterestDue, Money::FromRupeesChecked(12.5)) << "not rounded";
    // Interest paid up to a later date: none is due in New mode.
    book.Receive(loan, "2081÷04÷02", 0, 12, "2081÷04÷05", 6, year);
    EXPECT_EQ(ComputeDues(s, loan, "2081÷04÷04", "2081÷04÷04", VoucherMode::New).InterestDue,
              Money());

    // A loan without a set-up row: no instalment, no overdue principal, no schedule.
    const LoanDues plain = ComputeDues(s, kLoan, "2081÷05÷10", "2081÷05÷10", VoucherMode::New);
    EXPECT_EQ(plain.Instalment, "");
    EXPECT_EQ(plain.Ageing, Money());
    EXPECT_EQ(plain.TotalLoan, Rs(2000));
    const auto none = LoadSchedule(office.Db(), kLoan, "2081÷05÷10", Money());
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none.front().Cells.mid(0, 2), QStringList({"XX", "Daily Loan"}));
}

TEST_F(LoanReceiptTest, ScheduleLinesArePaidOverdueOrPayable)
{
    const int loan = book.Loan(320);
    // A monthly set-up of 3000 in three instalments of 1000.
    RunSql(office.Db(),
           "INSERT INTO Amortization (SN, Accode, tDate, Loan, Interest, NOP, LoanType, Period, "
           "FixedBy, Payment, TNOP, TotalInt) VALUES (1, ?, ?, 3000, 12, 1, 'Monthly', 3, "
           "'Principal', 1000, 3, 60)",
           {loan, "2081÷04÷01"});
    const QString dates[] = {"2081÷05÷01", "2081÷06÷01", "2081÷07÷01"};
    // The instalment rows for 05÷01, 06÷01 and 07÷01 carry loan amounts of 3000, 2000 and 1000 and
    // closing balances of 2000, 1000 and 0.
    for (int i = 0; i < 3; ++i)
        RunSql(office.Db(),
               "INSERT INTO AmDetails (Accode, SN, tDate, LoanAmt, Installment, Principal, "
               "Interest, Balance) VALUES (?, ?, ?, ?, 0, 1000, 0, ?)",
               {loan, i + 1, dates[i], 3000 - 1000 * i, 2000 - 1000 * i});
    // 1000 repaid: the outstanding 2000 covers the first instalment's closing balance.
    const auto lines = LoadSchedule(office.Db(), loan, "2081÷06÷15", Rs(1000));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Cells, QStringList({"01", "2081/05/01", "3000.00", "2000", "1000.00"}));
    // On 06÷15 the first instalment counts as paid, the second, due 06÷01, is overdue, and the
    // third, due 07÷01, is still payable.
    EXPECT_EQ(lines[0].State, InstalmentState::Paid);
    EXPECT_EQ(lines[1].State, InstalmentState::Overdue);
    EXPECT_EQ(lines[2].State, InstalmentState::Payable);
    // Once the loan type is switched to Daily, the schedule becomes the single "XX" line again.
    RunSql(office.Db(), "UPDATE Amortization SET LoanType = 'Daily' WHERE Accode = ?", {loan});
    EXPECT_EQ(LoadSchedule(office.Db(), loan, "2081÷06÷15", Rs(1000)).front().Cells.front(), "XX");
}

TEST_F(LoanReceiptTest, WorkstationsPostingAtOnceNeverShareANumber)
{
    RunPostingWorkers(office, 3, 4, PostingWorkerTask::LoanReceipts);
    const auto rows =
        RowsSql(office.Db(), "SELECT Voucher_No, min(Vno), max(Vno), count(*) FROM Master WHERE "
                             "Status = 'LoanR' GROUP BY Voucher_No ORDER BY Voucher_No");
    // The workers' receipts make twelve vouchers, each with one Vno on both of its two lines.
    // After sorting and removing duplicates, twelve serials remain, so no two receipts share one.
    ASSERT_EQ(rows.size(), 12u);
    QStringList serials;
    for (const SqlRow& r : rows) {
        EXPECT_EQ(r.at(1), r.at(2)) << "one serial per receipt";
        EXPECT_EQ(r.at(3).toInt(), 2);
        serials << r.at(1).toString();
    }
    serials.sort();
    serials.removeDuplicates();
    EXPECT_EQ(serials.size(), 12) << "no serial shared";
}
