// Interest due on the loans of one small book, one loan per case: the first day of interest,
// the day count and the interest, and what the paid-up-to search leaves in the loan state
// (NoDate against a Null, the search's later lines, another member's receipt).
#include "loans/InterestDue.h"
#include "loans/LoanBook.h"
#include "loans/LoanDues.h"
#include "loans/LoanRefused.h"
#include "loans/LoanState.h"
#include "text/BsCalendar.h"

#include <gtest/gtest.h>

TEST(InterestDue, RowsOfTheLoans)
{
    OfficeFixture office;
    LoanBook book(office);
    const QString start = "2079÷01÷01";

    const int noReceipt = book.Loan(301);
    book.Disburse(noReceipt, start, 20000, 2);
    // Opening lines whose PaidUpto is Null, or NoDate.
    const int nullOpening = book.Loan(302);
    book.Opening(nullOpening, start, 20000, std::nullopt);
    const int noDateOpening = book.Loan(303);
    book.Opening(noDateOpening, start, 20000, NoDate);
    const int receipt = book.Loan(304);
    book.Disburse(receipt, start, 20000, 3);
    book.Receive(receipt, "2079÷02÷15", 2000, 300, "2079÷02÷15", 4);
    const int nothing = book.Loan(306);
    // Another member's receipt, whose interest line carries a later date.
    const int other = book.Loan(307);
    const int member = book.Loan(308);
    book.Disburse(other, start, 20000, 8);
    book.Disburse(member, start, 20000, 9);
    book.Receive(member, "2079÷03÷01", 0, 500, "2079÷03÷01", 10);
    // A voucher that dates the interest on the interest account's line only.
    const int interestLine = book.Loan(309);
    book.Disburse(interestLine, start, 20000, 11);
    book.Builder().Line(
        {.RecNo = 1, .VoucherNo = 12, .Date = "2079÷02÷10", .Code = LoanBook::kCash, .Debit = 150});
    book.Builder().Line(
        {.RecNo = 2, .VoucherNo = 12, .Date = "2079÷02÷10", .Code = interestLine, .Credit = 100});
    book.Builder().Line({.RecNo = 3,
                         .VoucherNo = 12,
                         .Date = "2079÷02÷10",
                         .Code = LoanBook::kInterest,
                         .Credit = 50,
                         .PaidUpto = "2079÷02÷10"});
    // Two disbursements without a paid-up-to date: the search walks back to the first.
    const int twoNulls = book.Loan(310);
    book.Disburse(twoNulls, start, 10000, 13, std::nullopt);
    book.Disburse(twoNulls, "2079÷01÷20", 10000, 14, std::nullopt);
    // An opening line of no amount (as Apply writes on an account with no figure typed) before
    // a pay-out with no paid-up-to date: the search walks back to the pay-out.
    const int zeroOpening = book.Loan(311);
    book.Opening(zeroOpening, start, 0, std::nullopt);
    book.Disburse(zeroOpening, "2079÷01÷05", 20000, 15, std::nullopt);

    const int month2 = BsMonthLength(2079, 2);
    struct Case {
        const char* why;
        int code;
        QString upTo;
        QString found; // what FindLastPaidUpto gives
        QString paidUpto;
        QString from; // the row's first day of interest
        int days;
        Money balance;
        double interest;
    };
    const Case cases[] = {
        {"no receipt: from the day after the disbursement", noReceipt, "2079÷01÷31", NoDate, NoDate,
         "2079÷01÷02", 30, Rs(-20000), 197.26027397260273},
        {"an opening line without PaidUpto: from the day after", nullOpening, "2079÷01÷31", start,
         NoDate, "2079÷01÷02", 30, Rs(-20000), 197.26027397260273},
        {"an opening line with NoDate: from the day after", noDateOpening, "2079÷01÷31", NoDate,
         NoDate, "2079÷01÷02", 30, Rs(-20000), 197.26027397260273},
        {"after a receipt: from the day after the paid-up-to date", receipt, "2079÷03÷15",
         "2079÷02÷15", "2079÷02÷15", "2079÷02÷16", month2, Rs(-18000),
         18000 * 12 / 100. * month2 / 365},
        {"no loan line: from the day after the working date, on a zero balance", nothing,
         "2081÷06÷20", NoDate, NoDate, "2081÷06÷11", 10, Money(), 0},
        {"another member's interest line is not this loan's", other, "2079÷01÷31", NoDate, NoDate,
         "2079÷01÷02", 30, Rs(-20000), 197.26027397260273},
        {"the interest line of a voucher with a line on the loan dates it", interestLine,
         "2079÷03÷15", "2079÷02÷10", "2079÷02÷10", "2079÷02÷11", month2 + 5, Rs(-19900),
         19900 * 12 / 100. * (month2 + 5) / 365},
        {"walked back to the first disbursement: from the day after, before the second", twoNulls,
         "2079÷01÷20", start, NoDate, "2079÷01÷02", 19, Rs(-10000), 10000 * 12 / 100. * 19 / 365},
        {"an opening line of no amount neither starts nor dates the loan", zeroOpening,
         "2079÷01÷31", "2079÷01÷05", NoDate, "2079÷01÷06", 26, Rs(-20000),
         20000 * 12 / 100. * 26 / 365},
    };
    const QSqlDatabase db = office.Db();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LoanState state{"x", 77};
        EXPECT_EQ(FindLastPaidUpto(db, c.code, state), c.found);
        EXPECT_EQ(state.LoanPaidUpto, c.paidUpto);
        EXPECT_EQ(state.LoanInterestDays, 77);

        state = {"x", 77};
        const auto rows = GetInterestDueRows(office.session(), c.code, c.upTo, 12, state);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Date, c.from);
        EXPECT_EQ(rows[0].Days, c.days);
        EXPECT_EQ(rows[0].CurrentBalance, c.balance);
        EXPECT_EQ(rows[0].AgeingDays, c.balance.ToRupees());
        EXPECT_DOUBLE_EQ(rows[0].Interest, c.interest);
        EXPECT_EQ(state.LoanPaidUpto, c.paidUpto);
        EXPECT_EQ(state.LoanInterestDays, c.days);
        EXPECT_DOUBLE_EQ(GetInterestDue(office.session(), c.code, c.upTo, 12, state), c.interest);
    }
}

// A disbursement after a receipt does not move the start of the interest, and earns it from
// the day after it: a row for each balance, their interest computed once.
TEST(InterestDue, APayoutAfterAReceiptEarnsFromTheDayAfterIt)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(305);
    book.Disburse(loan, "2079÷01÷01", 20000, 5);
    book.Receive(loan, "2079÷02÷15", 2000, 300, "2079÷02÷15", 6);
    book.Disburse(loan, "2079÷02÷20", 5000, 7);
    const int month2 = BsMonthLength(2079, 2);
    LoanState state{"x", 77};
    EXPECT_EQ(FindLastPaidUpto(office.Db(), loan, state), "2079÷02÷20");
    const auto rows = GetInterestDueRows(office.session(), loan, "2079÷03÷15", 12, state);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Date, "2079÷02÷16");
    EXPECT_EQ(rows[0].Days, 5);
    EXPECT_EQ(rows[0].CurrentBalance, Rs(-18000));
    EXPECT_DOUBLE_EQ(rows[0].Interest, 18000 * 5 * 12 / 100. / 365);
    EXPECT_EQ(rows[1].Date, "2079÷02÷21");
    EXPECT_EQ(rows[1].Days, month2 - 5);
    EXPECT_EQ(rows[1].CurrentBalance, Rs(-23000));
    EXPECT_DOUBLE_EQ(rows[1].Interest, 23000 * (month2 - 5) * 12 / 100. / 365);
    EXPECT_EQ(state.LoanPaidUpto, "2079÷02÷15");
    EXPECT_EQ(state.LoanInterestDays, month2);
    EXPECT_DOUBLE_EQ(GetInterestDue(office.session(), loan, "2079÷03÷15", 12, state),
                     (18000 * 5 + 23000 * (month2 - 5)) * 12 / 100. / 365);
}

TEST(InterestDue, UpToDatesNotAfterTheStart)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    book.Disburse(loan, "2079÷01÷01", 20000, 2);
    book.Receive(loan, "2079÷02÷15", 2000, 300, "2079÷02÷15", 3);
    for (const QString upTo : {"2079÷02÷15", "2079÷02÷01"}) {
        LoanState state{"x", 77};
        const auto rows = GetInterestDueRows(office.session(), loan, upTo, 12, state);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Date, "2079÷02÷16");
        EXPECT_EQ(rows[0].Days, 0);
        EXPECT_EQ(rows[0].Interest, 0);
        EXPECT_EQ(state.LoanInterestDays, 77) << "left as it was";
        EXPECT_EQ(state.LoanPaidUpto, "2079÷02÷15");
    }
    // No day is owed up to a date before the loan's start either, a Null paid-up-to date or not.
    const int counted = book.Loan(302);
    book.Opening(counted, "2079÷01÷10", 1000, std::nullopt);
    LoanState state{"x", 77};
    const auto rows = GetInterestDueRows(office.session(), counted, "2079÷01÷05", 12, state);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Date, "2079÷01÷11");
    EXPECT_EQ(rows[0].Days, 0);
    EXPECT_EQ(state.LoanInterestDays, 77);
}

TEST(InterestDue, NoDayBasisIsRefusedBeforeAnythingChanges)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    book.Disburse(loan, "2079÷01÷01", 20000, 2);
    office.session().DaysInYear = 0;
    LoanState state{"x", 77};
    try {
        GetInterestDue(office.session(), loan, "2079÷01÷31", 12, state);
        ADD_FAILURE() << "not refused";
    } catch (const LoanRefused& e) {
        EXPECT_EQ(e.Message(), kNoDayBasisMessage);
    }
    EXPECT_EQ(state.LoanPaidUpto, "x");
    EXPECT_EQ(state.LoanInterestDays, 77);
    // A new receipt of a loan that owes no interest yet proposes none, with no day basis asked.
    const LoanDues dues =
        ComputeDues(office.session(), loan, "2079÷01÷01", "2079÷01÷01", VoucherMode::New);
    EXPECT_EQ(dues.InterestDue, Money());
    EXPECT_EQ(dues.InterestDays, 0);
}

TEST(InterestDue, NoStartAtAllGivesNoRow)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    office.session().WorkingDate = NoDate; // no line, and no working date to fall back on
    LoanState state{"x", 77};
    EXPECT_TRUE(GetInterestDueRows(office.session(), loan, "2079÷01÷31", 12, state).empty());
    EXPECT_EQ(GetInterestDue(office.session(), loan, "2079÷01÷31", 12, state), 0);
    EXPECT_EQ(state.LoanPaidUpto, NoDate);
    EXPECT_EQ(state.LoanInterestDays, 77);
}
