// The days of interest, one rule in every loan view: interest paid up to a date is owed from
// the day after it, and a loan with no paid-up-to date from the day after its start. Loans paid
// behind, exactly to the day and ahead of the date, each seen through the interest due, the
// ageing, the receipt's proposal and the receipt saved on the date, the ageing report, both
// modes of the overdue list and the loan dues.
#include "loans/InterestDays.h"

#include "loans/DueLoans.h"
#include "loans/InterestDue.h"
#include "loans/LoanAgeing.h"
#include "loans/LoanAgeingReport.h"
#include "loans/LoanBook.h"
#include "loans/LoanDues.h"
#include "loans/LoanReceiptPosting.h"
#include "loans/LoanSetup.h"
#include "loans/LoanState.h"
#include "loans/OverdueLoans.h"
#include "money/DecimalRounding.h"
#include "text/BsCalendar.h"

#include <gtest/gtest.h>

namespace {

// The cells of the loan's line in a report, or none when it is not listed.
QStringList LineOf(const Report& report, int code)
{
    for (int r = 0; r < report.RowCount(); ++r)
        if (report.RowsOrNone().Cell(r, 0) == QString::number(code))
            return report.RowsOrNone().Cells(r);
    return {};
}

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
// 2079÷04÷01 owes 9 days on 11,500, 34.00, in every view (the overdue list counted 5 days from
// the receipt, 19.00; the dues 34.00).
TEST(InterestDays, EveryLoanViewAgrees)
{
    OfficeFixture office;
    LoanBook book(office);
    book.WorkingYear();
    book.Builder().Account(402, 40, InterestIncomeName, "PL");
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    const QString asOf = "2079÷04÷10";
    const QString start = "2079÷01÷01";

    const struct {
        const char* why;
        std::optional<QString> paidUpto; // the receipt's, none without a receipt
        bool laterPayout;                // 1,000 more paid out on 2079÷04÷08
        int days;
        Money balance;
    } cases[] = {
        {"paid behind the date", "2079÷04÷01", false, 9, Rs(11500)},
        {"paid behind, a pay-out after the receipt", "2079÷04÷01", true, 9, Rs(12500)},
        {"paid up to the date", asOf, false, 0, Rs(11500)},
        {"paid ahead of the date", "2079÷04÷20", false, 0, Rs(11500)},
        {"nothing paid: from the day after the pay-out", std::nullopt, false, DaysFrom(start, asOf),
         Rs(12000)},
    };
    int code = 300;
    int voucherNo = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const int loan = book.Loan(++code);
        book.SetUp(loan, 12000, 12, start, 1000);
        book.Disburse(loan, start, 12000, ++voucherNo);
        if (c.paidUpto)
            book.Receive(loan, "2079÷04÷05", 500, 100, *c.paidUpto, ++voucherNo);
        if (c.laterPayout)
            book.Disburse(loan, "2079÷04÷08", 1000, ++voucherNo);
        ASSERT_FALSE(RebuildAllSchedules(db));
        const double exact = c.balance.ToRupees() * 12 / 100 * c.days / 365;
        const Money whole = Money::FromRupeesChecked(RoundHalfEven(exact, 0));
        const QString shown = whole.ToText("0.00");

        LoanState state;
        EXPECT_DOUBLE_EQ(GetInterestDue(s, loan, asOf, 12, state), exact) << "interest due";
        state.LoanInterestDays = 77;
        GetAgeingLoan(s, loan, asOf, 12, state);
        EXPECT_EQ(state.LoanInterestDays, c.days) << "ageing";
        const LoanDues proposal = ComputeDues(s, loan, asOf, asOf, VoucherMode::New, state);
        EXPECT_EQ(proposal.InterestDays, c.days) << "receipt's proposal";
        EXPECT_EQ(proposal.InterestDue, whole) << "receipt's proposal";

        const std::optional<DueLoan> due =
            ReadDueLoan(db, loan, {.Date = asOf, .WorkingDate = s.WorkingDate});
        ASSERT_TRUE(due.has_value());
        EXPECT_EQ(ReadLoanDues(db, {.Loan = *due, .Date = asOf}).Interest, whole) << "loan dues";

        Report ageing;
        BuildLoanAgeingReport(
            db, {.AsOf = asOf, .Code = loan, .WorkingDate = s.WorkingDate, .DaysInYear = 365},
            ageing);
        const QStringList line = LineOf(ageing, loan);
        ASSERT_FALSE(line.isEmpty());
        EXPECT_EQ(line[3], QString::number(c.days)) << "ageing report";
        EXPECT_EQ(line[7], shown) << "ageing report";
        for (const bool periodic : {false, true}) {
            Report overdue;
            BuildOverdueLoans(db, {asOf, periodic, 0, false, 365, s.WorkingDate}, overdue);
            const QStringList row = LineOf(overdue, loan);
            ASSERT_FALSE(row.isEmpty()) << "periodic " << periodic;
            EXPECT_EQ(row[7], shown) << "overdue list, periodic " << periodic;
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
        EXPECT_EQ(LoadRecord(s, PostReceipt(s, receipt).VoucherNo).InterestDays, c.days)
            << "a loaded receipt";
    }
}
