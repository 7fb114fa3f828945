// The set-up window's rules without a database: the name look-up, the proposal of Process, the
// checks of Process and Save, and the listing's rule and total rows.
#include "loans/LoanAccountList.h"
#include "loans/LoanSetup.h"
#include "text/BsDate.h"

#include <gtest/gtest.h>

namespace {

Money Rs(double rupees)
{
    return Money::FromRupeesChecked(rupees);
}

// Keeps the order MatchLoanAccounts returned, so each case's expected list also fixes that order.
QStringList Names(const std::vector<LoanAccount>& accounts)
{
    QStringList names;
    for (const LoanAccount& a : accounts)
        names << a.Name;
    return names;
}

// Every test's terms are for account 301, starting 2081÷04÷01, and Payment is never set here. The
// show check below relies on that missing payment.
LoanSetupTerms Terms(double loan, double rate, double period, double nop, const QString& type,
                     const QString& fixedBy)
{
    LoanSetupTerms t;
    t.Code = 301;
    t.Name = "Ram";
    t.Loan = Rs(loan);
    t.Rate = rate;
    t.Period = period;
    t.Nop = nop;
    t.LoanType = type;
    t.FixedBy = fixedBy;
    t.Start = QString::fromUtf8("2081÷04÷01");
    return t;
}

} // namespace

// Typed text matches the member number with spaces ignored ("1 2" finds "12 Ram") and leading
// zeros dropped ("5" finds "0005 Sita"), or the start of the name after it, ignoring case and
// apostrophes. "Kumar" finds nothing because it is not at the start of that name. Empty text lists
// every account in its given order.
TEST(LoanAccountList, FindsByMemberNumberOrByTheNameAfterIt)
{
    const std::vector<LoanAccount> accounts = {
        {301, "12 Ram"}, {302, "Ram Kumar"}, {303, "0005 Sita"}, {304, "Hari's #loan"}};
    struct Case {
        const char* typed;
        QStringList found;
    } const cases[] = {
        {"12", {"12 Ram"}},
        {"Ram", {"12 Ram", "Ram Kumar"}},
        {"ram", {"12 Ram", "Ram Kumar"}},
        {"1 2", {"12 Ram"}},
        {"12R", {"12 Ram"}},
        {"5", {"0005 Sita"}},
        {"Sita", {"0005 Sita"}},
        {"Haris#lo", {"Hari's #loan"}},
        {"Kumar", {}},
        {"", {"12 Ram", "Ram Kumar", "0005 Sita", "Hari's #loan"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(MatchLoanAccounts(accounts, c.typed)), c.found) << c.typed;
}

// Each case must first pass Process's checks; the proposal then gives the type used, the payment
// and the count. The count is the period times the payments a year, so 2 × 2 = 4 for the yearly
// case. "Kista" proposes an equal instalment: 10662 for 120,000 at r 0.01 over 12. "Principal"
// proposes the loan over the count: 120,000 / 12 = 10000.
TEST(LoanSetupRules, ProcessProposesThePayment)
{
    struct Case {
        const char* why;
        LoanSetupTerms terms;
        QString type;
        Money payment;
        int count;
    } const cases[] = {
        {"equal instalments: r 0.01, n 12", Terms(120000, 12, 12, 1, "Monthly", "Kista"), "Monthly",
         Rs(10662), 12},
        {"equal principal", Terms(120000, 12, 12, 1, "Monthly", "Principal"), "Monthly", Rs(10000),
         12},
        // r = 0.06, n = 4: 100000 x 0.06 / (1 - 1.06^-4) = 28859.15
        {"yearly, two a year over two years", Terms(100000, 12, 2, 2, "Yearly", "Kista"), "Yearly",
         Rs(28859), 4},
        {"no type chosen is monthly; nothing fixed is principal", Terms(1000, 12, 8, 1, "", ""),
         "Monthly", Rs(125), 8},
        // 1000 / 80 = 12.5 and 1000 / 16 = 62.5: halves go to the even rupee.
        {"a half goes down to even", Terms(1000, 12, 80, 1, "Monthly", "Principal"), "Monthly",
         Rs(12), 80},
        {"a half goes down to even", Terms(1000, 12, 16, 1, "Monthly", "Principal"), "Monthly",
         Rs(62), 16},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(CheckProcess(c.terms).Passed()) << c.why;
        const PaymentProposal p = ProposePayment(c.terms);
        EXPECT_EQ(p.LoanType, c.type) << c.why;
        EXPECT_EQ(p.Payment, c.payment) << c.why;
        EXPECT_EQ(p.Count, c.count) << c.why;
    }
}

// Each case breaks one part of a passing set of terms. Process and Save then report a message in
// their own wording, and Save also names the box to focus. A missing type or fixed-by passes
// Process, which takes monthly and principal, but Save refuses it.
TEST(LoanSetupRules, ChecksInTheirOrder)
{
    const LoanSetupTerms good = Terms(20000, 12, 2, 12, "Yearly", "Kista");
    struct Case {
        const char* why;
        void (*change)(LoanSetupTerms&);
        QString process; // Process's message, "" when it passes
        QString save;    // Save's
        QString box;     // Save's box
    } const cases[] = {
        {"no name or code",
         [](LoanSetupTerms& t) {
             t.Name = " ";
             t.Code = 0;
         },
         "Select Account Name from the list.", "Select Account Name from the list.", "TxtName"},
        {"no amount", [](LoanSetupTerms& t) { t.Loan = Money(); }, "Enter Loan amount.",
         "Enter Loan Amount.", "txtLoan"},
        {"rate 0", [](LoanSetupTerms& t) { t.Rate = 0; }, "Enter valid interest rate for the loan.",
         "Enter Enterest rate per annum.", "txtRate"},
        {"rate 36.01", [](LoanSetupTerms& t) { t.Rate = 36.01; },
         "Enter valid interest rate for the loan.", "Enter valid interest rate for the loan.",
         "txtRate"},
        {"rate 100", [](LoanSetupTerms& t) { t.Rate = 100; },
         "Enter valid interest rate for the loan.", "Enter valid interest rate for the loan.",
         "txtRate"},
        {"rate -5", [](LoanSetupTerms& t) { t.Rate = -5; },
         "Enter valid interest rate for the loan.", "Enter valid interest rate for the loan.",
         "txtRate"},
        {"rate 36 passes", [](LoanSetupTerms& t) { t.Rate = 36; }, "", "", ""},
        {"no period", [](LoanSetupTerms& t) { t.Period = 0; }, "Enter Loan Payment period.",
         "Enter Loan.", "txtYear"},
        {"period -12", [](LoanSetupTerms& t) { t.Period = -12; }, "Enter Loan Payment period.",
         "Enter Loan Payment period.", "txtYear"},
        {"payments a year -1", [](LoanSetupTerms& t) { t.Nop = -1; },
         "Select number of payment per year.", "Select number of payment per year.", "txtNOPPY"},
        {"no payments a year", [](LoanSetupTerms& t) { t.Nop = 0; },
         "Select number of payment per year.", "Enter number of payment.", "txtNOPPY"},
        {"no type: Process takes monthly", [](LoanSetupTerms& t) { t.LoanType = ""; }, "",
         "Select Payment type from the list.", "cmbLT"},
        {"nothing fixed", [](LoanSetupTerms& t) { t.FixedBy = ""; }, "", "Select Payment option.",
         "cmbFixed"},
    };
    // Each case starts from a fresh copy of good, so only that case's change is under test.
    for (const Case& c : cases) {
        LoanSetupTerms t = good;
        c.change(t);
        EXPECT_EQ(CheckProcess(t).Message, c.process) << c.why;
        const InputCheck save = CheckSetupSave(t);
        EXPECT_EQ(save.Message, c.save) << c.why;
        EXPECT_EQ(save.Box, c.box) << c.why;
    }
    // good has no payment yet, so Show asks for Process or a payment. Once the start is also
    // blanked to BlankDateMask, it asks for the start date instead, so the date check comes before
    // the payment check.
    LoanSetupTerms noPayment = good;
    EXPECT_EQ(CheckShow(noPayment).Message, "Click 'Process' or Enter Kista amount.");
    noPayment.Start = BlankDateMask;
    EXPECT_EQ(CheckShow(noPayment).Message, "Enter Loan Starting Date.");
}

TEST(LoanSetupRules, FieldRulesAndTheListing)
{
    // Payments a year of 5 or 0 are replaced by 12, while 6 is kept.
    EXPECT_EQ(LeftPaymentsPerYear(5), "12");
    EXPECT_EQ(LeftPaymentsPerYear(6), "6");
    EXPECT_EQ(LeftPaymentsPerYear(0), "12");
    // A rate from 0 to 36 is kept to two decimals. Anything above 36 or below 0 is refused and
    // left as 0.00.
    const struct {
        double rate;
        QString left;
        bool refused;
    } rates[] = {{36, "36.00", false},  {12.5, "12.50", false}, {0, "0.00", false},
                 {36.01, "0.00", true}, {100, "0.00", true},    {-5, "0.00", true}};
    for (const auto& r : rates) {
        EXPECT_EQ(LeftRate(r.rate).Text, r.left) << r.rate;
        EXPECT_EQ(LeftRate(r.rate).Refused, r.refused) << r.rate;
    }
    EXPECT_EQ(LeftPeriod(2), "2");
    EXPECT_EQ(LeftPeriod(0), "0");
    EXPECT_EQ(PeriodCaption("Monthly"), "Loan Period in Month");
    EXPECT_EQ(PaymentsCaption("Yearly"), "NOP Per Year");

    // 3,000 at 12 % over three months, 1,000 of principal each. The first row is dated a month
    // after the 2081÷04÷01 start and owes 3000 × 0.01 = 30 of interest on the opening balance.
    // That makes 1030 paid and 2000 left.
    LoanSetupTerms t = Terms(3000, 12, 3, 1, "Monthly", "Principal");
    t.Payment = Rs(1000);
    const auto rows = SetupSchedule(t, ListedScheduleType(t.LoanType));
    ASSERT_EQ(rows.size(), 3u);
    const auto listed = ScheduleListingRows(rows);
    // The listing follows the three instalments with a rule, a totals row and the same rule again.
    // The totals are 3060 paid, 3000 of principal and 60 of interest, from 30 + 20 + 10 on the
    // falling balances. IsInstalmentRow tells an instalment row from a rule.
    ASSERT_EQ(listed.size(), 6u) << "three instalments, a rule, the totals, a rule";
    EXPECT_EQ(listed[0], QStringList({"1", QString::fromUtf8("2081÷05÷01"), "3000.00", "1030.00",
                                      "1000.00", "30.00", "2000.00"}));
    EXPECT_EQ(listed[3].front(), "=========");
    EXPECT_EQ(listed[4], QStringList({" ", " ", "    hDdfM", "3060.00", "3000.00", "60.00", " "}));
    EXPECT_EQ(listed[5], listed[3]);
    EXPECT_TRUE(IsInstalmentRow(listed[2]));
    EXPECT_FALSE(IsInstalmentRow(listed[3]));
    EXPECT_EQ(TotalInterest(rows), Rs(60));
}
