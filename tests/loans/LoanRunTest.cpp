// How every loan view reads a loan's lines: a cancelled receipt or disbursement counts nothing;
// a member's second loan, lent after the first was repaid, counts from its own pay-out; a
// top-up earns interest only from the day after it is paid out; only a repayment is a payment.
// Each case is seen through every view (tests/loans/LoanViews.h) against the same loan entered
// without what must not count, or on an account of its own, and against a hand computation.
// 2079: months 1 to 8 of 31, 31, 32, 31, 31, 31, 30 and 29 days.
#include "loans/InterestDetails.h"
#include "loans/LoanRunFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using LoanRun = LoanRunFixture;

} // namespace

// 12,000 at 12 % paid out on 2079÷01÷15, 500 of principal received on 2079÷01÷20 with the
// interest up to that day; a later receipt (2079÷04÷10) and a second pay-out (2079÷04÷12)
// cancelled. On 2079÷04÷25 every view reads as the same books without the cancelled vouchers:
// 99 days of interest on 11,500 (374.30, proposed 374.00), the penalty at 12 % on the three
// instalments overdue counted from their due dates (29.00), and the loan in both overdue lists
// with a limit of 30 days. An interest-only receipt (its loan line at 0) still dates the loan,
// unless it was cancelled.
TEST_F(LoanRun, ACancelledReceiptOrPayoutCountsNothing)
{
    const QString asOf = "2079÷04÷25";
    struct Voucher {
        enum Kind { Receipt, InterestOnly, PayOut } kind;
        QString date;
        bool cancelled;
    };
    const struct {
        const char* why;
        std::vector<Voucher> vouchers;
        int days;         // of interest up to the date
        Money proposed;   // the interest the receipt window proposes
        double penalty;   // the loan dues' penalty, not rounded
        QString lastPaid; // the loan dues' last payment
    } cases[] = {
        {"a later receipt cancelled",
         {{Voucher::Receipt, "2079÷04÷10", true}},
         99,
         Rs(374),
         (500 * 73 + 1000 * 42 + 1000 * 10) * 12 / 100. / 365,
         "2079÷01÷20"},
        {"a later receipt and a second pay-out cancelled",
         {{Voucher::Receipt, "2079÷04÷10", true}, {Voucher::PayOut, "2079÷04÷12", true}},
         99,
         Rs(374),
         (500 * 73 + 1000 * 42 + 1000 * 10) * 12 / 100. / 365,
         "2079÷01÷20"},
        {"an interest-only receipt dates the loan, cancelled ones do not",
         {{Voucher::InterestOnly, "2079÷03÷01", false},
          {Voucher::Receipt, "2079÷04÷10", true},
          {Voucher::PayOut, "2079÷04÷12", true}},
         56,
         Whole(Interest(11500 * 56, 12)),
         (500 * 56 + 1000 * 42 + 1000 * 10) * 12 / 100. / 365,
         "2079÷03÷01"},
        {"a cancelled interest-only receipt dates nothing",
         {{Voucher::InterestOnly, "2079÷03÷01", true}},
         99,
         Rs(374),
         (500 * 73 + 1000 * 42 + 1000 * 10) * 12 / 100. / 365,
         "2079÷01÷20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The books with the cancelled vouchers, and the same books entered without them.
        const auto write = [&](bool withCancelled) {
            const int loan = book.Loan(++code);
            SaveTerms(loan, 12000, 12, "2079÷01÷15", 12);
            PayOut(loan, "2079÷01÷15", 12000);
            Receive(loan, "2079÷01÷20", 500, 20, "2079÷01÷20");
            for (const Voucher& v : c.vouchers) {
                if (v.cancelled && !withCancelled)
                    continue;
                const int number = v.kind == Voucher::PayOut ? PayOut(loan, v.date, 2000)
                                   : v.kind == Voucher::Receipt
                                       ? Receive(loan, v.date, 1000, 300, v.date)
                                       : Receive(loan, v.date, 0, 150, v.date);
                if (v.cancelled)
                    Cancel(number);
            }
            return loan;
        };
        const int cancelled = write(true);
        const int entered = write(false);
        EXPECT_EQ(ViewsText(Views(cancelled, asOf)), ViewsText(Views(entered, asOf)));

        const LoanDues proposal =
            ComputeDues(office.session(), cancelled, asOf, asOf, VoucherMode::New);
        EXPECT_EQ(proposal.InterestDays, c.days);
        EXPECT_EQ(proposal.InterestDue, c.proposed);
        LoanState state;
        EXPECT_DOUBLE_EQ(GetInterestDue(office.session(), cancelled, asOf, 12, state),
                         Interest(11500. * c.days, 12));
        GetAgeingLoan(office.session(), cancelled, asOf, 12, state);
        EXPECT_EQ(state.LoanInterestDays, c.days) << "ageing";
        const std::optional<DueLoan> due = ReadDueLoan(office.Db(), cancelled, {.Date = asOf});
        ASSERT_TRUE(due.has_value());
        EXPECT_EQ(due->LastPayment, c.lastPaid);
        EXPECT_EQ(ReadLoanDues(office.Db(),
                               {.Loan = *due, .Date = asOf, .PenaltyRates = kViewPenaltyRates})
                      .Penalty,
                  Whole(c.penalty));
        for (const bool periodic : {false, true})
            EXPECT_FALSE(OverdueLine(office.session(), cancelled, asOf, periodic, 30).isEmpty())
                << "periodic " << periodic;
    }
}

// A loan of 12,000 at 12 % paid out on 2079÷01÷15 and repaid in full on 2079÷02÷15 with its
// interest; the set-up saved again for 6,000 at 15 % over 6 months, 1,000 of principal a month
// from 2079÷06÷01, and 6,000 paid out that day. On 2079÷06÷21 and 2079÷08÷05 every view reads
// as the same second loan on an account of its own: 20 days and 49.32 of interest (proposed
// 49), the loan date 2079÷06÷01 and no interest paid; then 65 days and 160.27 (proposed 160)
// with 2,000 overdue, in the loan dues and both overdue lists. So too a renewal on the day the
// first loan is repaid, a first loan overpaid (the 500 over counts as repaid in the second) and
// a second pay-out cancelled (the account then holds the first loan, repaid).
TEST_F(LoanRun, ASecondLoanCountsFromItsOwnPayout)
{
    const auto firstLoan = [&](int loan, const QString& repaidOn, double repaid) {
        SaveTerms(loan, 12000, 12, "2079÷01÷15", 12);
        PayOut(loan, "2079÷01÷15", 12000);
        Receive(loan, repaidOn, repaid, 122, repaidOn);
    };
    const auto secondLoan = [&](int loan) {
        SaveTerms(loan, 6000, 15, "2079÷06÷01", 6);
        return PayOut(loan, "2079÷06÷01", 6000);
    };
    const struct {
        const char* why;
        std::function<void(int)> reused, alone;
        bool owing; // the second loan stands
    } cases[] = {
        {"repaid, then lent again",
         [&](int loan) {
             firstLoan(loan, "2079÷02÷15", 12000);
             secondLoan(loan);
         },
         secondLoan, true},
        {"renewed on the day of the repayment, a receipt after the pay-out",
         [&](int loan) {
             firstLoan(loan, "2079÷06÷01", 12000);
             secondLoan(loan);
             Receive(loan, "2079÷06÷01", 500, 0, "2079÷06÷01");
         },
         [&](int loan) {
             secondLoan(loan);
             Receive(loan, "2079÷06÷01", 500, 0, "2079÷06÷01");
         },
         true},
        {"the first loan overpaid by 500",
         [&](int loan) {
             firstLoan(loan, "2079÷02÷15", 12500);
             secondLoan(loan);
         },
         [&](int loan) {
             secondLoan(loan);
             Credit(loan, "2079÷06÷01", 500);
         },
         true},
        {"lent again by a payment voucher",
         [&](int loan) {
             firstLoan(loan, "2079÷02÷15", 12000);
             SaveTerms(loan, 6000, 15, "2079÷06÷01", 6);
             PayByVoucher(loan, "2079÷06÷01", 6000);
         },
         secondLoan, true},
        {"the second pay-out cancelled",
         [&](int loan) {
             firstLoan(loan, "2079÷02÷15", 12000);
             Cancel(secondLoan(loan));
         },
         [&](int loan) {
             firstLoan(loan, "2079÷02÷15", 12000);
             SaveTerms(loan, 6000, 15, "2079÷06÷01", 6);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const int reused = book.Loan(++code);
        c.reused(reused);
        const int alone = book.Loan(++code);
        c.alone(alone);
        for (const QString asOf : {"2079÷06÷21", "2079÷08÷05"}) {
            SCOPED_TRACE(asOf.toStdString());
            EXPECT_EQ(ViewsText(Views(reused, asOf)), ViewsText(Views(alone, asOf)));
        }
    }

    // The first case by hand.
    const int loan = book.Loan(++code);
    firstLoan(loan, "2079÷02÷15", 12000);
    secondLoan(loan);
    Session& s = office.session();
    const LoanDues june = ComputeDues(s, loan, "2079÷06÷21", "2079÷06÷21", VoucherMode::New);
    EXPECT_EQ(june.InterestDays, 20);
    EXPECT_EQ(june.InterestDue, Rs(49));
    EXPECT_EQ(june.LastPaidDate, NoDate);
    EXPECT_EQ(june.LoanDate, "2079÷06÷01");
    EXPECT_EQ(june.TotalLoan, Rs(6000));
    EXPECT_EQ(june.Paid, Money());
    LoanState state;
    EXPECT_DOUBLE_EQ(GetInterestDue(s, loan, "2079÷06÷21", 15, state), Interest(6000 * 20, 15));
    const LoanDues august = ComputeDues(s, loan, "2079÷08÷05", "2079÷08÷05", VoucherMode::New);
    EXPECT_EQ(august.InterestDays, 65);
    EXPECT_EQ(august.InterestDue, Rs(160));
    EXPECT_EQ(august.Ageing, Rs(2000));
    const std::optional<DueLoan> due = ReadDueLoan(office.Db(), loan, {.Date = "2079÷08÷05"});
    ASSERT_TRUE(due.has_value());
    EXPECT_EQ(due->Payable, Rs(2000));
    EXPECT_EQ(due->Paid, Money());
    for (const bool periodic : {false, true}) {
        const QStringList line = OverdueLine(s, loan, "2079÷08÷05", periodic, 30);
        ASSERT_FALSE(line.isEmpty()) << "periodic " << periodic;
        EXPECT_EQ(line[6], "2000.00");
        EXPECT_EQ(line[7], "160.00");
    }
    EXPECT_EQ(AgeingReportLine(s, loan, "2079÷08÷05", AgeingMode::All).value(6), "2000.00")
        << "the receivable";
}

// A loan lent again (here by a payment voucher) while the terms stored are the first loan's has
// no schedule of its own: 12,000 repaid on 2079÷02÷15, 6,000 lent on 2079÷06÷01: on 2079÷08÷05
// the first loan's instalments of 06÷15 and 07÷15 are not its own and nothing is due in any view
// (the receipt window shows no schedule, the set-up window's ageing details are refused, the
// ageing report leaves it out as a loan without terms), while its interest runs. Once its own terms
// are saved, 1,000 a month from 06÷01, 2,000 is due.
TEST_F(LoanRun, ALoanLentAgainOnItsEarlierLoansTermsHasNoSchedule)
{
    const int loan = book.Loan(++code);
    SaveTerms(loan, 12000, 12, "2079÷01÷15", 12);
    PayOut(loan, "2079÷01÷15", 12000);
    Receive(loan, "2079÷02÷15", 12000, 122, "2079÷02÷15");
    PayByVoucher(loan, "2079÷06÷01", 6000);
    const QString asOf = "2079÷08÷05";
    Session& s = office.session();
    EXPECT_EQ(
        ScheduleViews(s, loan, asOf),
        QStringList({"receipt's proposal: principal 0.00, instalment ",
                     "receipt's schedule: XX|Daily Loan|||", "ageing: 0.00",
                     "set-up's ageing refused: " + kEarlierLoansTermsMessage.arg("2079÷06÷01"),
                     "ageing report's receivable: (not listed)", "loan dues' payable: (not listed)",
                     "overdue list, all: (not listed)", "overdue list, periodic: (not listed)"}));
    EXPECT_EQ(ComputeDues(s, loan, asOf, asOf, VoucherMode::New).InterestDue,
              Whole(Interest(6000. * DaysFrom("2079÷06÷01", asOf), 12)));

    SaveTerms(loan, 6000, 12, "2079÷06÷01", 6);
    const QStringList own = ScheduleViews(s, loan, asOf);
    for (const char* view : {"ageing: ", "ageing report's receivable: ", "loan dues' payable: ",
                             "overdue list, all: ", "overdue list, periodic: "})
        EXPECT_TRUE(own.contains(view + QString("2000.00"))) << view;
}

// 12,000 at 12 % paid out on 2079÷01÷15, 1,000 of principal received on 2079÷02÷15 with the
// interest up to that day, and 3,000 more paid out on 2079÷04÷01: on 2079÷04÷21 the interest
// owes 11,000 for 49 days and 14,000 for 20 (269.26, proposed 269) in every view. Paid ahead to
// 2079÷04÷10, the top-up owes its own 9 days up to it and 14,000 the 11 after (59.51). A top-up
// on the day of the receipt owes from the day after it, saved before the receipt or after; one
// paid out before a receipt that pays ahead is charged once, by that receipt.
TEST_F(LoanRun, ATopUpEarnsInterestFromItsOwnPayout)
{
    const QString asOf = "2079÷04÷21";
    const struct {
        const char* why;
        QString topUp;
        bool topUpFirst; // saved before the receipt
        QString paidUpto;
        double rupeeDays;
    } cases[] = {
        {"a top-up while the loan runs", "2079÷04÷01", false, "2079÷02÷15",
         11000 * 49 + 14000 * 20},
        {"a top-up before the date the interest was paid to", "2079÷04÷01", false, "2079÷04÷10",
         3000 * 9 + 14000 * 11},
        {"a top-up on the day of the receipt, saved after it", "2079÷02÷15", false, "2079÷02÷15",
         14000 * 69},
        {"a top-up on the day of the receipt, saved before it", "2079÷02÷15", true, "2079÷02÷15",
         14000 * 69},
        {"a top-up before a receipt that pays ahead", "2079÷02÷10", true, "2079÷04÷10", 14000 * 11},
    };
    int first = 0;
    // The top-up paid by a disbursement or by a payment voucher of the journal window.
    for (const bool byVoucher : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.why);
            SCOPED_TRACE(byVoucher ? "by a payment voucher" : "by a disbursement");
            const int loan = book.Loan(++code);
            if (first == 0)
                first = loan;
            SaveTerms(loan, 12000, 12, "2079÷01÷15", 12);
            PayOut(loan, "2079÷01÷15", 12000);
            const auto topUp = [&] {
                byVoucher ? PayByVoucher(loan, c.topUp, 3000) : PayOut(loan, c.topUp, 3000);
            };
            if (c.topUpFirst)
                topUp();
            Receive(loan, "2079÷02÷15", 1000, 122, c.paidUpto);
            if (!c.topUpFirst)
                topUp();
            const double exact = Interest(c.rupeeDays, 12);
            const QString whole = Whole(exact).ToText("0.00");
            EXPECT_EQ(InterestShown(loan, asOf), QStringList({QString::number(exact, 'f', 2), whole,
                                                              whole, whole, whole, whole}))
                << "interest due, receipt's proposal, ageing report, loan dues, overdue lists";
        }
    // The interest details show a row for each balance, and the interest of them all.
    const std::optional<InterestDetailsLines> details = DispInt(office.session(), first, asOf);
    ASSERT_TRUE(details.has_value());
    ASSERT_EQ(details->Lines.size(), 2u);
    EXPECT_EQ(details->Lines[0], QStringList({"2079/02/16", "11000.00", "49.00", "177.21"}));
    EXPECT_EQ(details->Lines[1], QStringList({"2079/04/02", "14000.00", "20.00", "92.05"}));
    EXPECT_EQ(details->Total, "Total Interest : 269.26");
}

// Only a repayment is a payment: the loan dues' penalty runs from the due date or the last
// repayment, and the periodic overdue list counts the days since it, a pay-out never. In the
// books of the top-up above (12 % on each overdue instalment): 1,000 due on 2079÷03÷15 for 38
// days and 1,000 due on 2079÷04÷15 for 6, 14.47; the periodic list with a limit of 30 days lists
// the loan, 69 days after the receipt. An interest-only receipt is a payment; a loan with none
// counts from its pay-out.
TEST_F(LoanRun, OnlyARepaymentIsAPayment)
{
    const QString asOf = "2079÷04÷21";
    const struct {
        const char* why;
        bool receipt;
        QString interestOnly; // the date of an interest-only receipt, or none
        QString lastPaid;
        Money penalty;
        int unpaidDays; // of interest
    } cases[] = {
        {"a top-up after a receipt", true, "", "2079÷02÷15",
         Whole((1000 * 38 + 1000 * 6) * 12 / 100. / 365), 69},
        {"an interest-only receipt after the top-up", true, "2079÷04÷05", "2079÷04÷05",
         Whole((1000 * 16 + 1000 * 6) * 12 / 100. / 365), 16},
        {"no receipt: from the pay-out", false, "", "2079÷01÷15",
         Whole((1000 * 69 + 1000 * 38 + 1000 * 6) * 12 / 100. / 365), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const int loan = book.Loan(++code);
        SaveTerms(loan, 12000, 12, "2079÷01÷15", 12);
        PayOut(loan, "2079÷01÷15", 12000);
        if (c.receipt)
            Receive(loan, "2079÷02÷15", 1000, 122, "2079÷02÷15");
        PayOut(loan, "2079÷04÷01", 3000);
        if (!c.interestOnly.isEmpty())
            Receive(loan, c.interestOnly, 0, 100, c.interestOnly);

        const std::optional<DueLoan> due = ReadDueLoan(office.Db(), loan, {.Date = asOf});
        ASSERT_TRUE(due.has_value());
        EXPECT_EQ(due->LastPayment, c.lastPaid);
        EXPECT_EQ(ReadLoanDues(office.Db(),
                               {.Loan = *due, .Date = asOf, .PenaltyRates = kViewPenaltyRates})
                      .Penalty,
                  c.penalty);
        Report dues;
        BuildDueLoans(office.Db(), {.Date = asOf}, dues);
        EXPECT_EQ(LineOf(dues, loan).value(9), c.lastPaid) << "the list's date of payment";
        // Each list shows the last payment and the days since; the periodic list with a limit
        // of 30 days lists the loan by them, the other by the days of interest unpaid.
        const int age = DaysFrom(c.lastPaid, asOf);
        for (const bool periodic : {false, true}) {
            SCOPED_TRACE(periodic ? "periodic" : "all");
            const QStringList line = OverdueLine(office.session(), loan, asOf, periodic, 0);
            ASSERT_FALSE(line.isEmpty());
            EXPECT_EQ(line[3], c.lastPaid);
            EXPECT_EQ(line[4], QString::number(age));
            EXPECT_EQ(OverdueLine(office.session(), loan, asOf, periodic, 30).isEmpty(),
                      (periodic ? age : c.unpaidDays) < 30);
        }
    }
}
