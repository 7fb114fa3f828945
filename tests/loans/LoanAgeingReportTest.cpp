// The loan ageing report on the small loan book as on kAsOf: each mode against a reference file
// and figures worked out by hand, the bucket limits, the shown name, one account, and an
// account with no line up to the date in the all mode.
#include "loans/LoanAgeingReport.h"

#include "loans/LoanReportBook.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace LoanReportBook;

namespace {

class LoanAgeingBook : public ::testing::Test {
protected:
    void SetUp() override { WriteLoanReportBook(book); }

    int Build(AgeingMode mode, int code = 0)
    {
        report = {};
        BuildLoanAgeingReport(office.Db(), {kAsOf, mode, code, LoanBook::kWorkingDate, 365, &state},
                              report);
        return report.LineCount;
    }
    // The cells of the account's line from column 3 to 14, "|" between them.
    QString Figures(int code) const
    {
        const ReportRows& rows = report.RowsOrNone();
        for (int r = 0; r < rows.RowCount(); ++r)
            if (rows.Kind(r) == ReportRowKind::Account && rows.Code(r) == code)
                return rows.Cells(r).mid(2, 12).join('|');
        return "not listed";
    }
    QString Totals() const
    {
        return report.RowsOrNone().Cells(report.RowCount() - 2).mid(4, 10).join('|');
    }
    bool Matches(const QString& file) const
    {
        return MatchesReferenceFile(report.Headings(), report.RowsOrNone(),
                                    "fixtures/loans/" + file);
    }

    OfficeFixture office;
    LoanBook book{office};
    Report report;
    AgeingWorkingValues state;
};

} // namespace

// Running loans: interest from the paid-up-to date (or the last line), the receivable of the
// schedule less every credit (negative when paid ahead), 12.5 rounded to 12; the expired loans,
// the loan without a set-up row and the loan paid out after the date are not listed.
TEST_F(LoanAgeingBook, RunningLoans)
{
    EXPECT_EQ(Build(AgeingMode::Running), 3);
    EXPECT_EQ(Figures(kRepaid), "lgM2081÷08÷10|20|100000.00|85000.00|25000.00|559.00|25000.00|"
                                "0.00|0.00|0.00|0.00|0.00");
    EXPECT_EQ(Figures(kAhead), "lgM2081÷08÷05|25|12000.00|7000.00|-4000.00|58.00|-4000.00|"
                               "0.00|0.00|0.00|0.00|0.00");
    EXPECT_EQ(Figures(kHalf).section('|', 5, 5), "12.00");
    EXPECT_EQ(Figures(kExpired), "not listed");
    EXPECT_EQ(Figures(kNoPayout), "not listed");
    EXPECT_EQ(Totals(), "113825.00|93825.00|21000.00|629.00|21000.00|0.00|0.00|0.00|0.00|0.00");
    EXPECT_EQ(report.RowsOrNone().Cell(report.RowCount() - 1, 1), QString(54, '='));
    EXPECT_TRUE(Matches("ageing-running.csv"));
    EXPECT_EQ(state.Disbursed, Rs(3000)); // the last account read
}

// Expired loans: the expiry date, the receivable in the bucket of the days since expiry.
TEST_F(LoanAgeingBook, ExpiredLoans)
{
    EXPECT_EQ(Build(AgeingMode::Expired), 2);
    EXPECT_EQ(Figures(kExpired), "gfM2081÷08÷20|29|20000.00|20000.00|20000.00|238.00|0.00|"
                                 "20000.00|0.00|0.00|0.00|0.00");
    EXPECT_TRUE(Matches("ageing-expired.csv"));
}

// All loans: ageing and interest days together, the rate after an expiry date, a receivable at
// or below 0 shown (and added) as 0.00 in columns 7 and 8, an account without a line up to the
// date shown without a date and with 0 days.
TEST_F(LoanAgeingBook, AllLoans)
{
    EXPECT_EQ(Build(AgeingMode::All), 6);
    EXPECT_EQ(Figures(kExpired), "gfM2081÷08÷20 -15_|10-29_|20000.00|20000.00|20000.00|238.00|"
                                 "0.00|20000.00|0.00|0.00|0.00|0.00");
    EXPECT_EQ(Figures(kRepaid).section('|', 0, 1), "lgM2081÷08÷10|20-20_");
    EXPECT_EQ(Figures(kAhead).section('|', 4, 6), "0.00|0.00|-4000.00");
    EXPECT_EQ(Figures(kLater).section('|', 0, 1), "lgM|0-0_");
    EXPECT_TRUE(Matches("ageing-all.csv"));

    EXPECT_EQ(Build(AgeingMode::All, kExpired), 1);
    const ReportRows& rows = report.RowsOrNone();
    EXPECT_EQ(rows.Cell(0, 1), "Hari");
    EXPECT_EQ(rows.Cell(0, 14), "9841000001");
}

// An interest posting after the last receipt counts in what was paid out and in the balance
// (interest on it from the day after it: 85000 for 10 days and 85500 for 10 at 12 %, 560.55),
// but the date shown is that of the last payment up to the date.
TEST_F(LoanAgeingBook, InterestPostingKeepsTheLastDate)
{
    book.Builder().Voucher({.VoucherNo = 20, .Status = "IntPosting", .Date = "2081÷08÷20"},
                           {{kRepaid, 500, 0}, {LoanBook::kInterest, 0, 500}});
    Build(AgeingMode::Running);
    EXPECT_EQ(Figures(kRepaid), "lgM2081÷08÷10|20|100500.00|85500.00|25000.00|561.00|25000.00|"
                                "0.00|0.00|0.00|0.00|0.00");
}

// An empty report: the rule, a total of 0.00 and the rule.
TEST_F(LoanAgeingBook, NoAccount)
{
    EXPECT_EQ(Build(AgeingMode::Running, kNoPayout), 0);
    EXPECT_EQ(report.RowCount(), 3);
    EXPECT_EQ(Totals(), "0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00");
    EXPECT_EQ(RecordsText(0), "0 Record(s).");
}

TEST(LoanAgeingReport, BucketLimits)
{
    const std::pair<int, int> cases[] = {{0, 9},    {90, 9},   {91, 10},  {180, 10}, {181, 11},
                                         {270, 11}, {271, 12}, {360, 12}, {361, 13}, {5000, 13}};
    for (const auto& [days, column] : cases)
        EXPECT_EQ(AgeingBucket(days), column) << days;
}

TEST(LoanAgeingReport, ShownName)
{
    EXPECT_EQ(ShownLoanName("12 Hari", 12), "Hari");
    EXPECT_EQ(ShownLoanName("7  Sita", QVariant()), "Sita"); // a Null member number: one place
    EXPECT_EQ(ShownLoanName("Member 201", 201), "Member 201");
    EXPECT_EQ(ShownLoanName("0 Ram", 0), "0 Ram");
}
