// The loans without a schedule on the small loan book: an overpaid loan, a loan with a set-up
// row and no instalments, a loan without either; a Null account in the schedule table empties
// nothing; the export's text.
#include "loans/LoanChecking.h"

#include "layout/ExportTable.h"
#include "loans/LoanReportBook.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace LoanReportBook;

TEST(LoanChecking, LoansWithABalanceAndNoInstalment)
{
    OfficeFixture office;
    LoanBook book{office};
    WriteLoanReportBook(book);
    RunSql(office.Db(), "UPDATE Acc SET Alias = 'Half' WHERE Accode = ?", {kHalf});
    RunSql(office.Db(), "INSERT INTO AmDetails (SN, Accode, Principal) VALUES (9, NULL, 5)");
    // A loan repaid in full is not listed, schedule or none.
    const int repaid = book.Loan(208);
    book.Disburse(repaid, "2081÷05÷01", 500, 13);
    Receipt(book, repaid, "2081÷05÷02", 14, 500, 0, 0);

    Report report;
    BuildLoanChecking(office.Db(), {}, report);
    EXPECT_EQ(report.LineCount, 3);
    const ReportRows& rows = report.RowsOrNone();
    ASSERT_EQ(rows.RowCount(), 4);
    EXPECT_EQ(rows.Cells(0).join('|'), " |" + kLoanCheckingHeading + "| | | ");
    EXPECT_EQ(rows.RowStyle(0).Colour, kMagentaColour);
    EXPECT_EQ(rows.Cells(1).join('|'), "001|203|Member 203| |-2000.00");
    EXPECT_EQ(rows.Cells(2).join('|'), "002|206|Member 206|Half|1825.00");
    EXPECT_EQ(rows.Cells(3).join('|'), "003|207|Member 207| |3000.00");
    EXPECT_TRUE(MatchesReferenceFile(report.Headings(), rows, "fixtures/loans/loan-checking.csv"));

    // The export: captions, then every line, the heading line included.
    EXPECT_EQ(ReportExport(report.Columns, rows).Text().section("\r\n", 0, 1),
              report.Headings().join('\t') + "\r\n \t" + kLoanCheckingHeading + "\t \t \t ");
}

// A loan lent again while the schedule stored is its earlier loan's has no schedule of its own:
// it is listed until its own terms are saved.
TEST(LoanChecking, ALoanLentAgainOnItsEarlierLoansTerms)
{
    OfficeFixture office;
    LoanBook book{office};
    WriteLoanReportBook(book);
    const int again = book.Loan(209);
    book.SetUp(again, 1000, 12, "2081÷04÷01", 500);
    Instalment(book, again, "2081÷05÷01", 500);
    Instalment(book, again, "2081÷06÷01", 500);
    book.Disburse(again, "2081÷04÷01", 1000, 13);
    Receipt(book, again, "2081÷05÷02", 14, 1000, 0, 0);
    book.Disburse(again, "2081÷07÷01", 800, 15);
    const auto listed = [&] {
        Report report;
        BuildLoanChecking(office.Db(), {}, report);
        return report.RowsOrNone().Cells(report.RowCount() - 1).join('|');
    };
    EXPECT_EQ(listed(), "004|209|Member 209| |800.00");
    RunSql(office.Db(), "UPDATE Amortization SET tDate = ? WHERE Accode = ?",
           {"2081÷07÷01", again});
    EXPECT_EQ(listed(), "003|207|Member 207| |3000.00");
}
