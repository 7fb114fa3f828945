// The monthly budget comparison on both engines: its sections and net line by hand, a date
// before the first posting, and what its print and export take.
#include "reports/MonthlyComparison.h"

#include "layout/ExportTable.h"
#include "layout/ReportRecordSet.h"
#include "reports/BudgetBook.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace BudgetBook;

namespace {

// Budgets: fees 1000 and interest 250.50 (income), salary 800 (expenditure). The current
// year: fees earn 600, interest is debited 30, the account outside the budget earns 40,
// salary costs 300 and 50 more at another branch; after the date fees earn 100 more, and in
// the earlier year 999.
void WriteComparisonBook(OfficeFixture& office)
{
    WriteBudgetBook(office);
    SetBudget(office, kFees, 1000, 0);
    SetBudget(office, kInterest, 250.5, 0);
    SetBudget(office, kSalary, 0, 800);
    BookBuilder book(office);
    Post(book, kCurrentYear, BsDay(2081, 4, 10), kCash, kFees, 600);
    Post(book, kCurrentYear, BsDay(2081, 5, 10), kInterest, kCash, 30);
    Post(book, kCurrentYear, BsDay(2081, 4, 20), kCash, kOffBudget, 40);
    Post(book, kCurrentYear, BsDay(2081, 6, 10), kSalary, kCash, 300);
    Post(book, kCurrentYear, BsDay(2081, 6, 15), kSalary, kCash, 50, 2);
    Post(book, kCurrentYear, BsDay(2081, 8, 1), kCash, kFees, 100);
    Post(book, kEarlierYear, BsDay(2080, 10, 1), kCash, kFees, 999);
}

const QString kUpTo = BsDay(2081, 7, 32);

} // namespace

// By hand up to 2081÷07÷32: income fees 600 against 1000 (400 left), interest -30 against
// 250.50 (280.50 left), the unbudgeted account 40 against 0 (-40): totals 610, 1250.50 and
// 640.50; expenditure salary 350 against 800 (450 left); the net line 260, 450.50 and 190.50.
TEST(MonthlyComparison, SectionsAndTheNetLine)
{
    OfficeFixture office;
    WriteComparisonBook(office);
    Report report;
    BuildMonthlyComparison(office.Db(), {office.session().CurrentFyear, kUpTo}, report);
    EXPECT_TRUE(MatchesReferenceFile(ReportCsv(report.Headings(), report.RowsOrNone()),
                                     "fixtures/reports/monthly-comparison.csv"));
    const ReportRows& rows = report.RowsOrNone();
    ASSERT_EQ(rows.RowCount(), 16);
    EXPECT_EQ(rows.Cells(0), QStringList({" ", " ", "cfDbfgL÷cfo tkm{", " ", " ", " "}));
    EXPECT_EQ(rows.Cells(2),
              QStringList({"310", "001", "vftf 310", "600.00", "1000.00", "400.00"}));
    EXPECT_EQ(rows.Cells(3).mid(1), QStringList({"002", "vftf 311", "-30.00", "250.50", "280.50"}));
    EXPECT_EQ(rows.Cells(4).mid(3), QStringList({"40.00", "0.00", "-40.00"}));
    EXPECT_EQ(rows.Cells(6),
              QStringList({" ", " ", "      hDdf cfDbfgLM", "610.00", "1250.50", "640.50"}));
    EXPECT_EQ(rows.Cells(10).mid(1),
              QStringList({"001", "vftf 410", "350.00", "800.00", "450.00"}));
    EXPECT_EQ(rows.Cells(14),
              QStringList({" ", " ", "      hDdf km/sM", "260.00", "450.50", "190.50"}));
    EXPECT_EQ(rows.Kind(2), ReportRowKind::Account);
    EXPECT_EQ(rows.Code(2), kFees);
    EXPECT_EQ(rows.Cell(15, 3), QString(19, '='));

    // The print leaves the hidden code out; the export keeps it under "Code".
    const ReportRecordSet records = ReportPrintRecords(rows, MonthlyComparisonPrintRecipe(kUpTo));
    ASSERT_EQ(records.RowCount(), 16);
    EXPECT_EQ(records.Value(2, "SN"), "001");
    EXPECT_EQ(records.Value(2, "Diff"), "400.00");
    const QStringList exported = ReportExport(report.Columns, rows).Text().split("\r\n");
    EXPECT_EQ(exported[0], "Code\tl;=g+=\tljj/)f\tcfo÷Joo\tah]^ ;Ldf\tah]^ af+sL");
    EXPECT_EQ(exported[3], "310\t001\tvftf 310\t600.00\t1000.00\t400.00");
}

// A date before the first posting of the year lists the headings, rules and totals of 0.00.
TEST(MonthlyComparison, BeforeTheFirstPosting)
{
    OfficeFixture office;
    WriteComparisonBook(office);
    Report report;
    BuildMonthlyComparison(office.Db(), {office.session().CurrentFyear, BsDay(2081, 4, 1)}, report);
    const ReportRows& rows = report.RowsOrNone();
    ASSERT_EQ(rows.RowCount(), 12);
    for (const int total : {3, 8, 10})
        EXPECT_EQ(rows.Cells(total).mid(3), QStringList({"0.00", "0.00", "0.00"})) << total;
    EXPECT_EQ(rows.Cell(5, 2), "vr{÷Joo tkm{");
}
