// The ageing of a loan: the principal its rebuilt schedule has made due, less every credit,
// and what the call leaves in the loan state.
#include "loans/LoanAgeing.h"
#include "loans/LoanBook.h"
#include "loans/LoanRefused.h"
#include "loans/LoanState.h"
#include "text/BsCalendar.h"

#include <gtest/gtest.h>

TEST(LoanAgeing, OverduePrincipalOnTheDate)
{
    OfficeFixture office;
    LoanBook book(office);
    // 12000 at 12 % a month, 1000 of principal due on the 15th of each month from month 02.
    const int loan = book.Loan(301);
    book.SetUp(loan, 12000, 12, "2079÷01÷15", 1000);
    book.Disburse(loan, "2079÷01÷15", 12000, 2);
    book.Receive(loan, "2079÷03÷10", 2500, 0, "2079÷03÷10", 3);
    // The same loan with equal instalments of 1066: 946, 955 and 965 of principal by month 04.
    const int instalments = book.Loan(302);
    book.SetUp(instalments, 12000, 12, "2079÷01÷15", 1066, "Kista");
    book.Disburse(instalments, "2079÷01÷15", 12000, 4);

    struct Case {
        const char* why;
        int code;
        QString asOf;
        double rate;
        Money overdue;
    };
    const Case cases[] = {
        {"three instalments due, 2500 repaid", loan, "2079÷04÷20", 12, Rs(500)},
        {"a due date on the date counts", loan, "2079÷04÷15", 12, Rs(500)},
        {"the day before it, two are due: repaid ahead", loan, "2079÷04÷14", 12, Money()},
        {"before the first due date", loan, "2079÷02÷14", 12, Money()},
        {"equal instalments at the loan's rate", instalments, "2079÷04÷15", 12, Rs(2866)},
        {"rate 0 rebuilds them without interest: all principal", instalments, "2079÷04÷15", 0,
         Rs(3198)},
    };
    for (const Case& c : cases) {
        LoanState state;
        EXPECT_EQ(GetAgeingLoan(office.session(), c.code, c.asOf, c.rate, state), c.overdue)
            << c.why;
    }
}

TEST(LoanAgeing, WhatTheCallLeavesInTheState)
{
    OfficeFixture office;
    LoanBook book(office);
    const int unpaid = book.Loan(301);
    book.SetUp(unpaid, 12000, 12, "2079÷01÷15", 1000);
    book.Disburse(unpaid, "2079÷01÷15", 12000, 2);
    const int paidAhead = book.Loan(302);
    book.SetUp(paidAhead, 12000, 12, "2079÷01÷15", 1000);
    book.Disburse(paidAhead, "2079÷01÷15", 12000, 3);
    book.Receive(paidAhead, "2079÷02÷01", 1500, 400, "2079÷05÷15", 4);
    const int notSetUp = book.Loan(303);
    book.Disburse(notSetUp, "2079÷01÷15", 5000, 5);

    // No paid-up-to date: the loan's start, and the days from it.
    LoanState state{"x", 77};
    const QString asOf = "2079÷02÷20";
    EXPECT_EQ(GetAgeingLoan(office.session(), unpaid, asOf, 12, state), Rs(1000));
    EXPECT_EQ(state.LoanPaidUpto, "2079÷01÷15");
    QString from = "2079÷01÷15";
    QString to = asOf;
    EXPECT_EQ(state.LoanInterestDays, CountBsDays(from, to));

    // Paid up to a date after the as-of date: that date becomes the as-of date, and no day is
    // unpaid (the days paid ahead are no interest days).
    EXPECT_EQ(GetAgeingLoan(office.session(), paidAhead, asOf, 12, state), Money());
    EXPECT_EQ(state.LoanPaidUpto, asOf);
    EXPECT_EQ(state.LoanInterestDays, 0);

    // No set-up row: 0, and the state as it was.
    state = {"x", 77};
    EXPECT_EQ(GetAgeingLoan(office.session(), notSetUp, asOf, 12, state), Money());
    EXPECT_EQ(state.LoanPaidUpto, "x");
    EXPECT_EQ(state.LoanInterestDays, 77);
}

TEST(LoanAgeing, ASetUpRowOfAnotherTypeIsAnError)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    book.SetUp(loan, 12000, 12, "2079÷01÷15", 1000, "Principal", "Quarterly");
    LoanState state;
    EXPECT_THROW(GetAgeingLoan(office.session(), loan, "2079÷04÷20", 12, state), LoanRefused);
}
