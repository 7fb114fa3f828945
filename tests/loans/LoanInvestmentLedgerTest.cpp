// The loan investment ledger on the small loan book: the loan debits by day and by whole
// months (the opening balance counts), an empty range, and the checks of Show.
#include "loans/LoanInvestmentLedger.h"

#include "loans/LoanReportBook.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace LoanReportBook;

TEST(LoanInvestmentLedger, DailyAndMonthlySums)
{
    OfficeFixture office;
    LoanBook book{office};
    WriteLoanReportBook(book);

    Report daily;
    BuildLoanInvLedger(office.Db(), {"2081÷04÷01", "2081÷08÷30", InvestmentPeriod::Daily}, daily);
    EXPECT_EQ(RowTexts(daily),
              (QStringList{"1|2081÷04÷01|50000.00", "2|2081÷04÷05|100000.00",
                           "3|2081÷08÷01|32000.00", "4|2081÷08÷05|1825.00",
                           "=======|=============|====================", " |hDdf /sd|183825.00",
                           "=======|=============|===================="}));
    EXPECT_TRUE(MatchesReferenceFile(daily.Headings(), daily.RowsOrNone(),
                                     "fixtures/loans/investment-daily.csv"));

    // Whole months from the From date's month to the To date's.
    Report monthly;
    BuildLoanInvLedger(office.Db(), {"2081÷04÷15", "2081÷08÷02", InvestmentPeriod::Monthly},
                       monthly);
    EXPECT_EQ(RowTexts(monthly).mid(0, 2),
              (QStringList{"1|2081÷04|150000.00", "2|2081÷08|33825.00"}));
    EXPECT_EQ(RowTexts(monthly)[3], " |hDdf /sd|183825.00");

    Report none;
    BuildLoanInvLedger(office.Db(), {"2080÷01÷01", "2080÷12÷30", InvestmentPeriod::Daily}, none);
    EXPECT_EQ(RowTexts(none)[1], " |hDdf /sd|0.00");
    EXPECT_EQ(none.RowCount(), 3);
}

TEST(LoanInvestmentLedger, ChecksOfShow)
{
    const QString date = "2081÷04÷01";
    EXPECT_EQ(CheckLoanInvInput(NoDate, date, InvestmentPeriod::Daily).Message,
              "Enter Initial date.");
    EXPECT_EQ(CheckLoanInvInput(date, BlankDateMask, InvestmentPeriod::Daily).Message,
              "Enter ending date.");
    EXPECT_EQ(CheckLoanInvInput(date, date, InvestmentPeriod::None).Message,
              "Select Report Options from the list.");
    EXPECT_TRUE(CheckLoanInvInput(date, date, InvestmentPeriod::All).Passed());
}
