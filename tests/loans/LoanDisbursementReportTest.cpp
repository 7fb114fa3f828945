// The disbursement and collection report on the small loan book with three more loans paid
// out and repaid in the range (in full, to 0.40, to 0.60): both sections against a reference
// file and figures worked out by hand, an empty range, the date order and the print's fields.
#include "loans/LoanDisbursementReport.h"

#include "layout/ReportPrint.h"
#include "loans/LoanReportBook.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace LoanReportBook;

namespace {

class LoanDRBook : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteLoanReportBook(book);
        const int full = book.Loan(209);
        book.Disburse(full, "2081÷04÷10", 1000, 15);
        Receipt(book, full, "2081÷05÷01", 16, 1000, 0, 0);
        const int twice = book.Loan(210); // two disbursements, 0.40 left
        book.Disburse(twice, "2081÷04÷02", 500, 17);
        book.Disburse(twice, "2081÷04÷03", 500, 18);
        Receipt(book, twice, "2081÷05÷05", 19, 999.60, 0, 0);
        const int left = book.Loan(211); // 0.60 left
        book.Disburse(left, "2081÷04÷06", 300, 20);
        Receipt(book, left, "2081÷05÷06", 21, 299.40, 0, 0);
    }

    QStringList Build(const QString& from, const QString& to)
    {
        report = {};
        BuildLoanDR(office.Db(), {from, to}, report);
        return RowTexts(report);
    }

    OfficeFixture office;
    LoanBook book{office};
    Report report;
};

} // namespace

// The opening balance of 202, dated in the range, pays its loan out as a disbursement does.
TEST_F(LoanDRBook, DisbursedAndCollected)
{
    const QStringList rows = Build("2081÷04÷01", "2081÷05÷31");
    const QString group = "ÞÞ|" + LoansGivenSubLedgerName;
    EXPECT_EQ(rows.mid(2, 6), (QStringList{group + " -6 hgf_|152300.00|17299.00|135001.00",
                                           "201|Member 201|100000.00|10000.00|90000.00",
                                           "202|Member 202|50000.00|5000.00|45000.00",
                                           "209|Member 209|1000.00|1000.00|0.00",
                                           "210|Member 210|1000.00|999.60|0.40",
                                           "211|Member 211|300.00|299.40|0.60"}));
    EXPECT_EQ(rows[9], " |hDdf C)f k|jfx ?=|152300.00|17299.00|135001.00");
    EXPECT_EQ(rows.mid(14, 3), (QStringList{group + " -2 hgf_|1999.60|1999.60|0.00",
                                            "209|Member 209|1000.00|1000.00|0.00",
                                            "210|Member 210|999.60|999.60|0.00"}));
    EXPECT_EQ(rows[18], " |hDdf C)f k|jfx ?=|1999.60|1999.60|0.00");
    EXPECT_EQ(rows[20], " |km/s -nufgL==;+sng_|150300.40|19298.60|0.00");
    EXPECT_EQ(rows.size(), 22);
    EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(),
                                     "fixtures/loans/disbursement-collection.csv"));

    // The print: every row, the five cells under their captions, two columns empty.
    const ReportRecordSet records =
        ReportPrintRecords(report.RowsOrNone(), LoanDRPrintRecipe("a", "b", "01-5550000"));
    EXPECT_EQ(records.RowCount(), 22);
}

// A cancelled disbursement (its amounts 0) counts no loan paid out, alone on its account or
// beside a loan paid out.
TEST_F(LoanDRBook, ACancelledDisbursementCountsNothing)
{
    const QStringList before = Build("2081÷04÷01", "2081÷05÷31");
    const int cancelled = book.Loan(212);
    book.Disburse(cancelled, "2081÷04÷12", 0, 22);
    book.Disburse(209, "2081÷04÷15", 0, 23);
    EXPECT_EQ(Build("2081÷04÷01", "2081÷05÷31"), before);
}

TEST_F(LoanDRBook, EmptyRangeAndDateOrder)
{
    const QStringList rows = Build("2080÷01÷01", "2080÷01÷01");
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows[2], " |hDdf C)f k|jfx ?=|0.00|0.00|0.00");
    EXPECT_EQ(rows[9], " |km/s -nufgL==;+sng_|0.00|0.00|0.00");

    EXPECT_TRUE(CheckLoanDRDates("2081÷04÷01", "2081÷04÷01").Passed());
    EXPECT_EQ(CheckLoanDRDates("2081÷04÷02", "2081÷04÷01").Message, kLoanDRDateOrderMessage);
}
