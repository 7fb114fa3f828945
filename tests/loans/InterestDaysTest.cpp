// The days of interest, one rule in every loan view: interest paid up to a date is owed from
// the day after it, and a loan with no paid-up-to date from the day after its start. Loans paid
// behind, exactly to the day and ahead of the date, each seen through the interest due, the
// ageing, the receipt's proposal and the receipt saved on the date, the ageing report, both
// modes of the overdue list and the loan dues; and the start of loans paid out after the
// opening balances were applied over their accounts, and of a loan brought forward.
#include "loans/InterestDays.h"

#include "accounts/OpeningBalances.h"
#include "loans/DueLoans.h"
#include "loans/InterestDue.h"
#include "loans/LoanAgeing.h"
#include "loans/LoanAgeingReport.h"
#include "loans/LoanBook.h"
#include "loans/LoanDues.h"
#include "loans/LoanLookups.h"
#include "loans/LoanReceiptPosting.h"
#include "loans/LoanSetup.h"
#include "loans/LoanState.h"
#include "loans/LoanViews.h"
#include "loans/OverdueLoans.h"
#include "money/DecimalRounding.h"
#include "text/BsCalendar.h"
#include "vouchers/VoucherKinds.h"

#include <gtest/gtest.h>

namespace {

int DaysFrom(QString first, QString second)
{
    return CountBsDays(first, second);
}

} // namespace

TEST(InterestDays, CountedFromTheDayAfterThePaidUpToDateOrTheStart)
{
    const struct {
        const char* why;
        QString paidUpto, start, upTo, from;
        int days;
    } cases[] = {
        {"paid up to a date", "2079÷04÷01", "2079÷01÷01", "2079÷04÷10", "2079÷04÷01", 9},
        {"paid up to the date", "2079÷04÷10", "2079÷01÷01", "2079÷04÷10", "2079÷04÷10", 0},
        {"paid ahead", "2079÷04÷20", "2079÷01÷01", "2079÷04÷10", "2079÷04÷20", 0},
        {"none stored: the start", NoDate, "2079÷04÷01", "2079÷04÷10", "2079÷04÷01", 9},
        {"a Null is none", "", "2079÷04÷01", "2079÷04÷10", "2079÷04÷01", 9},
        {"no start either", NoDate, "", "2079÷04÷10", NoDate, 0},
    };
    for (const auto& c : cases) {
        const InterestDays counted = CountInterestDays(c.paidUpto, c.start, c.upTo);
        EXPECT_EQ(counted.PaidUpTo, c.from) << c.why;
        EXPECT_EQ(counted.Days, c.days) << c.why;
    }
}

// Loans of 12,000 at 12 % with 1,000 of principal due each month from 2079÷02÷01, seen on
// 2079÷04÷10. The loan of the report: 500 repaid on 2079÷04÷05 with the interest paid only up to
// 2079÷04÷01 owes 9 days, 4 on 12,000 and 5 on 11,500, 35.00, in every view (the overdue list
// once counted 5 days from the receipt, 19.00). A receipt dated after the date counts in the views
// that read every line (the interest due, the ageing, the receipt's proposal and the ageing
// report), not in those that read the lines up to the date (the overdue list and the loan dues).
// The same for loans paid out after the opening balances were applied over their accounts.
TEST(InterestDays, EveryLoanViewAgrees)
{
    OfficeFixture office;
    LoanBook book(office);
    const int year = book.WorkingYear();
    book.Builder().Account(402, 40, InterestIncomeName, "PL");
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    // The receipts of 2079 below are taken in the session's year, whose dates hold them.
    RunSql(db, "UPDATE YearSetting SET Dfrom = ? WHERE Sn = ?", {"2079÷01÷01", year});
    const QString asOf = "2079÷04÷10";
    const QString start = "2079÷01÷01";

    struct Receipt {
        QString date, paidUpto; // 500 of principal and 100 of interest
    };
    // Each day of interest owes on the balance of the lines dated before it: paid up to
    // 2079÷04÷01 by a receipt of 2079÷04÷05, 12,000 for 4 days and 11,500 for 5.
    const double behind = 12000 * 4 + 11500 * 5;
    const struct {
        const char* why;
        std::vector<Receipt> receipts;
        bool laterPayout; // 1,000 more paid out on 2079÷04÷08
        int days;         // every line read
        double rupeeDays; // the balance owed summed over those days
        int daysToDate;   // the lines up to the date read
        double rupeeDaysToDate;
    } cases[] = {
        {"paid behind the date", {{"2079÷04÷05", "2079÷04÷01"}}, false, 9, behind, 9, behind},
        {"paid behind, a pay-out after the receipt",
         {{"2079÷04÷05", "2079÷04÷01"}},
         true,
         9,
         12000 * 4 + 11500 * 3 + 12500 * 2,
         9,
         12000 * 4 + 11500 * 3 + 12500 * 2},
        {"paid up to the date", {{"2079÷04÷05", asOf}}, false, 0, 0, 0, 0},
        {"paid ahead of the date", {{"2079÷04÷05", "2079÷04÷20"}}, false, 0, 0, 0, 0},
        {"nothing paid: from the day after the pay-out",
         {},
         false,
         DaysFrom(start, asOf),
         12000. * DaysFrom(start, asOf),
         DaysFrom(start, asOf),
         12000. * DaysFrom(start, asOf)},
        {"a receipt dated after the date",
         {{"2079÷03÷20", "2079÷03÷20"}, {"2079÷04÷15", "2079÷04÷15"}},
         false,
         0,
         0,
         DaysFrom("2079÷03÷20", asOf),
         11500. * DaysFrom("2079÷03÷20", asOf)},
        // The receipt taken on the date below is then entered late: its proposal and the receipt
        // loaded again count no day, the later receipt having paid them.
        {"a receipt after the date paid the days of one entered late",
         {{"2079÷04÷05", "2079÷04÷01"}, {"2079÷04÷20", "2079÷04÷20"}},
         false,
         0,
         0,
         9,
         behind},
    };
    int code = 300;
    int voucherNo = 10;
    // Each loan also on an account the opening balances were applied over before its pay-out:
    // the line of no amount that Apply writes changes nothing.
    for (const bool applied : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.why);
            SCOPED_TRACE(applied ? "opening line of no amount" : "no opening line");
            const int loan = book.Loan(++code);
            if (applied)
                book.Opening(loan, "2078÷04÷01", 0, NoDate);
            book.SetUp(loan, 12000, 12, start, 1000);
            book.Disburse(loan, start, 12000, ++voucherNo);
            for (const Receipt& receipt : c.receipts)
                book.Receive(loan, receipt.date, 500, 100, receipt.paidUpto, ++voucherNo);
            if (c.laterPayout)
                book.Disburse(loan, "2079÷04÷08", 1000, ++voucherNo);
            ASSERT_FALSE(RebuildAllSchedules(db));
            const auto interest = [](double rupeeDays) { return rupeeDays * 12 / 100 / 365; };
            const auto whole = [](double exact) {
                return Money::FromRupeesChecked(RoundHalfEven(exact, 0));
            };
            const double exact = interest(c.rupeeDays);
            const QString shown = whole(exact).ToText("0.00");
            const Money wholeToDate = whole(interest(c.rupeeDaysToDate));

            LoanState state;
            EXPECT_DOUBLE_EQ(GetInterestDue(s, loan, asOf, 12, state), exact) << "interest due";
            state.LoanInterestDays = 77;
            GetAgeingLoan(s, loan, asOf, 12, state);
            EXPECT_EQ(state.LoanInterestDays, c.days) << "ageing";
            const LoanDues proposal = ComputeDues(s, loan, asOf, asOf, VoucherMode::New);
            EXPECT_EQ(proposal.InterestDays, c.days) << "receipt's proposal";
            EXPECT_EQ(proposal.InterestDue, whole(exact)) << "receipt's proposal";

            const std::optional<DueLoan> due =
                ReadDueLoan(db, loan, {.Date = asOf, .WorkingDate = s.WorkingDate});
            ASSERT_TRUE(due.has_value());
            EXPECT_EQ(ReadLoanDues(db, {.Loan = *due, .Date = asOf}).Interest, wholeToDate)
                << "loan dues";

            // The running mode leaves out a loan with a line after the date; every mode shows the
            // same interest.
            for (const AgeingMode mode : {AgeingMode::Running, AgeingMode::All}) {
                const QStringList line = AgeingReportLine(s, loan, asOf, mode);
                if (mode == AgeingMode::Running && c.days != c.daysToDate)
                    continue;
                ASSERT_FALSE(line.isEmpty());
                // The all mode's days read "ageing-interest_".
                const QString days =
                    mode == AgeingMode::All ? line[3].section('-', 1).chopped(1) : line[3];
                EXPECT_EQ(days, QString::number(c.days)) << "ageing report";
                EXPECT_EQ(line[7], shown) << "ageing report";
            }
            for (const bool periodic : {false, true}) {
                const QStringList row = OverdueLine(s, loan, asOf, periodic, 0);
                ASSERT_FALSE(row.isEmpty()) << "periodic " << periodic;
                EXPECT_EQ(row[7], wholeToDate.ToText("0.00"))
                    << "overdue list, periodic " << periodic;
            }

            // A receipt taken on the date for the interest proposed: loaded again, its days are
            // those it took.
            LoanReceiptVoucher receipt;
            receipt.Code = loan;
            receipt.Date = asOf;
            receipt.InterestUpTo = asOf;
            receipt.Principal = Rs(100);
            receipt.Interest = proposal.InterestDue;
            receipt.Total = receipt.Principal + receipt.Interest;
            receipt.Remarks = "ls:tf eÚQmfgL";
            const LoadedReceipt loaded = LoadRecord(s, PostReceipt(s, receipt).VoucherNo);
            EXPECT_EQ(loaded.InterestDays, c.days) << "a loaded receipt";
            EXPECT_EQ(loaded.Interest, whole(exact)) << "a loaded receipt";
        }
}

// Applying the opening balances writes a line of no amount on every balance-sheet account that
// has none typed. A loan paid out later starts at its pay-out, whether its account was there at
// the first Apply or only at the next; a loan brought forward by its opening debit starts at the
// opening date. Each counts 12 % a year on its principal from the day after its start up to
// 2081÷07÷20 (2081: months 4 to 6 of 32, 31 and 30 days), in every view, after each Apply; and
// the set-up window proposes nothing from a line of no amount.
TEST(InterestDays, ALoanStartsAtItsPayoutOrItsOpeningDebit)
{
    OfficeFixture office;
    LoanBook book(office);
    const int year = book.WorkingYear();
    book.Builder().Account(402, 40, InterestIncomeName, "PL");
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    const QString opened = "2081÷04÷01";
    const QString asOf = "2081÷07÷20";

    const int paidOutLater = book.Loan(301);
    const int broughtForward = book.Loan(302);
    const int notSetUp = book.Loan(303);
    RunSql(db, "UPDATE Acc SET Opening_Dr = 10000, Opening_Cr = 0 WHERE Accode = ?",
           {broughtForward});
    RunSql(db, "UPDATE Acc SET Opening_Dr = 0, Opening_Cr = 10000 WHERE Accode = ?",
           {LoanBook::kElsewhere});
    const auto linesOfNoAmount = [&](int code) {
        return ScalarSql(db,
                         "SELECT count(*) FROM Master WHERE Code = ? AND Vtype = ? AND "
                         "coalesce(Debit, 0) = 0 AND coalesce(Credit, 0) = 0",
                         {code, kOpeningBalanceType})
            .toInt();
    };
    ASSERT_EQ(ApplyOpeningBalances(s, opened), "");
    ASSERT_EQ(linesOfNoAmount(paidOutLater), 1);
    book.Disburse(paidOutLater, "2081÷05÷15", 12000, 2, NoDate, year);
    const int madeAfterApply = book.Loan(304);
    book.Disburse(madeAfterApply, "2081÷06÷01", 6000, 3, NoDate, year);
    book.SetUp(paidOutLater, 12000, 12, "2081÷05÷15", 1000);
    book.SetUp(broughtForward, 10000, 12, opened, 1000);
    book.SetUp(madeAfterApply, 6000, 12, "2081÷06÷01", 1000);
    ASSERT_FALSE(RebuildAllSchedules(db));

    const struct {
        const char* why;
        int code;
        QString start;
        int days;
        Money interest; // whole rupees
    } cases[] = {
        // 16 + 30 + 20 days: 12000 x 12% x 66 / 365 = 260.38
        {"paid out after the Apply", paidOutLater, "2081÷05÷15", 66, Rs(260)},
        // 29 + 20 days: 6000 x 12% x 49 / 365 = 96.66
        {"made after the first Apply, paid out", madeAfterApply, "2081÷06÷01", 49, Rs(97)},
        // 31 + 31 + 30 + 20 days: 10000 x 12% x 112 / 365 = 368.22
        {"brought forward", broughtForward, opened, 112, Rs(368)},
    };
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "applied again" : "applied once");
        if (again) {
            ASSERT_EQ(ApplyOpeningBalances(s, opened), "");
            ASSERT_EQ(linesOfNoAmount(madeAfterApply), 1);
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(c.why);
            const QString from = AddBsDays(c.start, 1);
            EXPECT_EQ(GetLoanStartDate(s, c.code), c.start);
            LoanState state;
            const auto rows = GetInterestDueRows(s, c.code, asOf, 12, state);
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].Date, from) << "interest due";
            EXPECT_EQ(rows[0].Days, c.days) << "interest due";
            GetAgeingLoan(s, c.code, asOf, 12, state);
            EXPECT_EQ(state.LoanPaidUpto, c.start) << "ageing";
            EXPECT_EQ(state.LoanInterestDays, c.days) << "ageing";

            const LoanDues proposal = ComputeDues(s, c.code, asOf, asOf, VoucherMode::New);
            EXPECT_EQ(proposal.LoanDate, c.start) << "receipt's proposal";
            EXPECT_EQ(proposal.InterestDays, c.days) << "receipt's proposal";
            EXPECT_EQ(proposal.InterestDue, c.interest) << "receipt's proposal";

            const std::optional<DueLoan> due =
                ReadDueLoan(db, c.code, {.Date = asOf, .WorkingDate = s.WorkingDate});
            ASSERT_TRUE(due.has_value());
            EXPECT_EQ(due->LoanDate, c.start) << "loan dues";
            EXPECT_EQ(due->PaidUpto, c.start) << "loan dues: nothing paid, the loan date";
            EXPECT_EQ(ReadLoanDues(db, {.Loan = *due, .Date = asOf}).Interest, c.interest)
                << "loan dues";

            const QStringList line = AgeingReportLine(s, c.code, asOf, AgeingMode::All);
            ASSERT_FALSE(line.isEmpty());
            EXPECT_EQ(line[3].section('-', 1).chopped(1), QString::number(c.days))
                << "ageing report";
            EXPECT_EQ(line[7], c.interest.ToText("0.00")) << "ageing report";

            for (const bool periodic : {false, true}) {
                const QStringList row = OverdueLine(s, c.code, asOf, periodic, 0);
                ASSERT_FALSE(row.isEmpty()) << "periodic " << periodic;
                EXPECT_EQ(row[7], c.interest.ToText("0.00"))
                    << "overdue list, periodic " << periodic;
            }
        }
        // A loan not set up, whose opening line has no amount: the amount and date shown stay.
        LoanSetupTerms shown;
        shown.Loan = Rs(20000);
        shown.Start = "2081÷06÷10";
        const LoadedLoanSetup proposed = LoadLData(s, notSetUp, shown);
        EXPECT_FALSE(proposed.Stored);
        EXPECT_EQ(proposed.Terms.Loan, Rs(20000)) << "set-up proposal";
        EXPECT_EQ(proposed.Terms.Start, "2081÷06÷10") << "set-up proposal";
    }
}
