// A loan's figures over the lines each choice reads: up to a date, every line, or the vouchers
// saved before one; for one loan as in the list of every loan account.
#include "loans/LoanFigures.h"

#include "loans/LoanBook.h"
#include "loans/LoanSetup.h"

#include <gtest/gtest.h>

// 12000 paid out on 2079÷01÷01 (voucher 2, fyear 1); receipts of 500 + 100 interest on
// 2079÷03÷20 paying up to 2079÷03÷20 (voucher 3) and on 2079÷04÷15 up to 2079÷04÷15
// (voucher 4); then one dated 2079÷04÷10, up to 2079÷04÷10, entered late (voucher 5).
TEST(LoanFigures, TheLinesChosen)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    book.SetUp(loan, 12000, 12, "2079÷01÷01", 1000);
    book.Disburse(loan, "2079÷01÷01", 12000, 2);
    book.Receive(loan, "2079÷03÷20", 500, 100, "2079÷03÷20", 3);
    book.Receive(loan, "2079÷04÷15", 500, 100, "2079÷04÷15", 4);
    book.Receive(loan, "2079÷04÷10", 500, 100, "2079÷04÷10", 5);
    const int other = book.Loan(302); // no line at all
    ASSERT_FALSE(RebuildAllSchedules(office.Db()));
    const QString asOf = "2079÷04÷10";

    const struct {
        const char* why;
        LoanLines lines;
        Money repaid;
        QString lastLine, paidUpto;
        int days; // owed up to the date
    } cases[] = {
        {"up to the date", LoanLines::UpToDate, Rs(1000), asOf, asOf, 0},
        {"every line", LoanLines::Every, Rs(1500), "2079÷04÷15", "2079÷04÷15", 0},
        {"saved before the late receipt", LoanLines::SavedBefore, Rs(1000), "2079÷04÷15",
         "2079÷04÷15", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const LoanFiguresRequest request{.Lines = c.lines,
                                         .Date = asOf,
                                         .WorkingDate = LoanBook::kWorkingDate,
                                         .Before = {1, 5}};
        const auto every = ReadLoanFigures(office.Db(), request);
        ASSERT_EQ(every.size(), 2u) << "every loan account, with lines or not";
        LoanFiguresRequest one = request;
        one.Code = loan;
        for (const LoanFigures& f : {every.at(loan), ReadLoanFigure(office.Db(), one)}) {
            EXPECT_EQ(f.Debits, Rs(12000));
            EXPECT_EQ(f.PaidOut, Rs(12000));
            EXPECT_EQ(f.Repaid, c.repaid);
            EXPECT_EQ(f.FirstLine, "2079÷01÷01");
            EXPECT_EQ(f.LastLine, c.lastLine);
            EXPECT_EQ(f.Start, "2079÷01÷01");
            EXPECT_EQ(f.PaidUpto, c.paidUpto);
            EXPECT_EQ(f.DaysOwed(asOf).Days, c.days);
            EXPECT_EQ(f.Scheduled, Rs(3000)) << "three instalments up to the date";
            EXPECT_EQ(f.AnnualRate(), 12);
        }
        const LoanFigures& none = every.at(other);
        EXPECT_EQ(none.Debits, Money());
        EXPECT_EQ(none.FirstLine, "");
        EXPECT_EQ(none.Start, LoanBook::kWorkingDate);
        EXPECT_FALSE(none.Scheduled.has_value());
        EXPECT_EQ(none.AnnualRate(), 0);
    }
    // Up to a date before the receipts: the days from the loan's start.
    const LoanFigures early = ReadLoanFigure(
        office.Db(), {.Lines = LoanLines::UpToDate, .Date = "2079÷03÷01", .Code = loan});
    EXPECT_EQ(early.PaidUpto, NoDate);
    EXPECT_EQ(early.DaysOwed("2079÷03÷01").PaidUpTo, "2079÷01÷01");
}
