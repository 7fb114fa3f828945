// The ageing details of a loan's schedule and the printed schedule: the state of each
// instalment on an as-of date, the overdue figure and the date payments stopped, and the print
// with the ageing labels only after "Ageing Details".
#include "loans/ScheduleAgeing.h"
#include "loans/AmortReport.h"
#include "loans/LoanAgeing.h"
#include "loans/LoanBook.h"
#include "loans/LoanState.h"
#include "loans/windows/AmortizationWindow.h"
#include "loans/windows/LoansWindows.h"
#include "support/LayoutCheck.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/DateBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using S = InstalmentAgeing;

// 3000 lent on 2081÷04÷01, 1000 of principal due on the 1st of months 05, 06 and 07.
LoanSetupTerms Terms(int code)
{
    // A loan of 3000 at 12 % repaid by 1000 of principal in each of three monthly instalments. Its
    // interest is 30, 20 and 10, so the instalments are 1030, 1020 and 1010.
    LoanSetupTerms t;
    t.Code = code;
    t.Name = QString("Member %1").arg(code);
    t.Loan = Rs(3000);
    t.Rate = 12;
    t.Period = 3;
    t.Nop = 1;
    t.LoanType = kMonthlyLoanType;
    t.FixedBy = kFixedByPrincipal;
    t.Start = "2081÷04÷01";
    t.Payment = Rs(1000);
    return t;
}

} // namespace

TEST(ScheduleAgeing, EachInstalmentByHowFarTheRepaymentsReach)
{
    OfficeFixture office;
    LoanBook book(office);
    const int none = book.Loan(301); // nothing disbursed yet
    const int ahead = book.Loan(302);
    book.Disburse(ahead, "2081÷04÷01", 3000, 2);
    // 2500 received before the first due date covers the first two instalments and 500 of the
    // third.
    book.Receive(ahead, "2081÷04÷20", 2500, 0, "2081÷04÷20", 3);
    const int behind = book.Loan(303);
    book.Disburse(behind, "2081÷04÷01", 3000, 4);
    // 1000 received on the first due date clears the first instalment exactly.
    book.Receive(behind, "2081÷05÷01", 1000, 0, "2081÷05÷01", 5);
    for (int code : {none, ahead, behind})
        SaveLoanSetup(office.Db(), Terms(code));
    // One schedule serves all three loans, because their terms differ only in code and name.
    const auto rows = SetupSchedule(Terms(none), kMonthlySchedule);

    struct Case {
        const char* why;
        int code;
        QString asOf;
        std::vector<S> states;
        Money overdue;
        QString discontinued;
    } const cases[] = {
        {"nothing disbursed: the first row's balance is the loan",
         none,
         "2081÷06÷15",
         {S::AgeingDue, S::AgeingDue, S::Future},
         Rs(2000),
         "2081÷06÷01"},
        {"a due date on the as-of date counts",
         none,
         "2081÷06÷01",
         {S::AgeingDue, S::AgeingDue, S::Future},
         Rs(2000),
         "2081÷06÷01"},
        {"paid ahead: a future row partly covered, a negative overdue",
         ahead,
         "2081÷06÷15",
         {S::Cleared, S::Cleared, S::PartlyCovered},
         Rs(-500),
         ""},
        {"one paid, one due",
         behind,
         "2081÷06÷15",
         {S::Cleared, S::AgeingDue, S::Future},
         Rs(1000),
         ""},
    };
    // As of the 15th of the third month, two instalments (2000) are due. The loan that paid 2500
    // is overdue by 2000 - 2500 = -500, and the one that paid 1000 is overdue by 1000.
    for (const Case& c : cases) {
        const ScheduleAgeing a = AgeSchedule(office.session(), c.code, rows, c.asOf);
        EXPECT_EQ(a.States, c.states) << c.why;
        // Overdue is optional, so a value is required before it is dereferenced.
        ASSERT_TRUE(a.Overdue) << c.why;
        EXPECT_EQ(*a.Overdue, c.overdue) << c.why;
        EXPECT_EQ(a.Discontinued, c.discontinued) << c.why;
        LoanState state;
        // OverduePrincipal must equal what GetAgeingLoan gives for the same loan and date at rate
        // 12, starting from an empty LoanState, so the two ageing computations are held to one
        // answer.
        EXPECT_EQ(a.OverduePrincipal, GetAgeingLoan(office.session(), c.code, c.asOf, 12, state))
            << c.why;
    }
}

TEST(ScheduleAgeing, ThePrintCarriesTheAgeingOnlyAfterAgeingDetails)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    book.Disburse(loan, "2081÷04÷01", 3000, 2);
    book.Receive(loan, "2081÷05÷01", 1000, 0, "2081÷05÷01", 3);
    LoanSetupTerms terms = Terms(loan);
    SaveLoanSetup(office.Db(), terms);
    const OfficeHeading office1{"sfof{no", "7fpmf", "01-4"};

    // With no ageing passed in, the print carries the schedule and its totals only.
    AmortPrint shown = BuildAmortPrint(office.session(), terms, std::nullopt);
    const PagedReport plain = PageAsPrinted(shown.Layout, shown.Records, office1);
    EXPECT_EQ(PlacedText(plain, "LblAcName"), "Member 301");
    EXPECT_EQ(PlacedText(plain, "LblObject"), LoansGivenSubLedgerName);
    EXPECT_EQ(PlacedText(plain, "LblLoanAmt"), "3000.00");
    EXPECT_EQ(PlacedText(plain, "LKista"), "ls:tf /sd -;fjf+_ M");
    EXPECT_EQ(PlacedText(plain, "LblPeriod"), "3 dlxgf");
    EXPECT_EQ(PlacedText(plain, "LblIntRate"), "12.00 k|ltzt");
    // The instalments total 3060: principal 3000 plus interest 60, which is 1 % a month on 3000,
    // 2000 and 1000, that is 30 + 20 + 10.
    EXPECT_EQ(PlacedText(plain, "Function1"), "3060.00");
    EXPECT_EQ(PlacedText(plain, "Function2"), "3000.00");
    EXPECT_EQ(PlacedText(plain, "Function3"), "60.00");
    EXPECT_EQ(PlacedText(plain, "LblTPaid"), "") << "after Show the ageing labels stay empty";
    // The failure message prints every fault found on the page.
    EXPECT_TRUE(LayoutFaults(plain).isEmpty()) << LayoutFaults(plain).join('\n').toStdString();

    const ScheduleAgeing a =
        AgeSchedule(office.session(), loan, SetupSchedule(terms, kMonthlySchedule), "2081÷06÷15");
    // With 1000 received and 2000 due by the as-of date, both the paid label and the remaining
    // overdue label end with 1000.00, each after its fixed caption.
    AmortPrint aged = BuildAmortPrint(office.session(), terms, a);
    const PagedReport withAgeing = PageAsPrinted(aged.Layout, aged.Records, office1);
    EXPECT_EQ(PlacedText(withAgeing, "LblTPaid"), "hDdf lt/]sf] ;fjf+M 1000.00");
    EXPECT_EQ(PlacedText(withAgeing, "LblAgLoan"), "efsf gf#]sf] hDdf ;fjf+M 1000.00");

    // Nothing chosen in "fixed by": the equal-principal schedule.
    terms.FixedBy = "";
    AmortPrint unchosen = BuildAmortPrint(office.session(), terms, std::nullopt);
    // Function2, the principal total, is unchanged at 3000.00, as the equal-principal schedule
    // gives.
    EXPECT_EQ(PlacedText(PageAsPrinted(unchosen.Layout, unchosen.Records, office1), "Function2"),
              "3000.00");
}

TEST(ScheduleAgeing, TheWindowColoursTheListingAndPrints)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    book.Disburse(loan, "2081÷04÷01", 3000, 2);
    SaveLoanSetup(office.Db(), Terms(loan));
    // The window takes the account name from the session, so it is set before the window opens.
    office.session().ScheduleAccountName = "Member 301";
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterLoansCommands);
    auto* w = windows.Open<AmortizationWindow>(Command::LoanIssue, "Amortization");
    ASSERT_TRUE(w);
    // Asserted so the click below cannot act on a disabled button.
    ASSERT_TRUE(w->CmdAgeing->isEnabled());
    w->TxtCDate->SetDate("2081÷06÷15");
    w->AgeingClicked();
    // RecordingPrompt collects every message the window shows, and none is expected.
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('\n').toStdString();
    // Nothing has been received on this loan, so both instalments due by the as-of date, 1000
    // each, are overdue.
    EXPECT_EQ(w->txtBhakaNagheko->text(), "2000.00");
    EXPECT_EQ(w->txtDiscontinued->Date(), "2081÷06÷01");
    // A due row is drawn red and bold. The third row falls after the as-of date and stays plain.
    EXPECT_EQ(w->ListView1->topLevelItem(0)->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_TRUE(w->ListView1->topLevelItem(0)->font(0).bold());
    EXPECT_FALSE(w->ListView1->topLevelItem(2)->font(0).bold()) << "still to be paid";
    w->PrintClicked();
    // PrintShown gives null until a print is shown, so it is asserted before use.
    ASSERT_TRUE(w->PrintShown());
    EXPECT_EQ(w->PrintShown()->objectName(), "AmortReport");
    // The ageing-date label ends with the same date that txtDiscontinued shows.
    EXPECT_EQ(PlacedText(w->PrintShown()->Report(), "lblAgDate"), "ltg{ %f]*]sf] ldltM 2081÷06÷01");
}
