// The period trial balance on both engines: the year rule of each section, both levels, the
// section totals and their signs, a heading carried over from the section before, an empty
// chart, and the print of every row.
#include "reports/PeriodTrialBalance.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/ReportRecordSet.h"
#include "reports/BudgetBook.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace BudgetBook;

namespace {

const PeriodRange kMay{BsDay(2081, 5, 1), BsDay(2081, 5, 32)};

// Cash: 1000 at the opening, fees of 999 in the earlier year and 300 in Shrawan, 15 of salary
// returned in Shrawan; in May 200 of salary paid and 40 of interest earned.
void WriteTrialBook(OfficeFixture& office)
{
    WriteBudgetBook(office);
    BookBuilder book(office);
    book.OpeningVoucher({{kCash, 1000, 0}, {kShares, 0, 1000}}, BsDay(2080, 4, 1));
    Post(book, kEarlierYear, BsDay(2080, 10, 1), kCash, kFees, 999);
    Post(book, kCurrentYear, BsDay(2081, 4, 15), kCash, kFees, 300);
    Post(book, kCurrentYear, BsDay(2081, 4, 25), kCash, kSalary, 15);
    Post(book, kCurrentYear, BsDay(2081, 5, 10), kSalary, kCash, 200);
    Post(book, kCurrentYear, BsDay(2081, 5, 20), kCash, kInterest, 40);
}

QStringList Lines(OfficeFixture& office, PeriodLevel level)
{
    Report report;
    BuildPeriodTrialBalance(office.Db(),
                            {.Range = kMay, .Fyear = office.session().CurrentFyear, .Level = level},
                            report);
    QStringList lines;
    for (int r = 0; r < report.RowCount(); ++r)
        lines << report.RowsOrNone().Cells(r).join('|');
    return lines;
}

const QString kRule = "======|" + QString(69, '=') + "|" + QString(21, '=') + "|" +
                      QString(21, '=') + "|" + QString(21, '=') + "|" + QString(21, '=') +
                      "|========";

} // namespace

// By hand: cash opens with every year's rows before May (1000 + 999 + 300 + 15 = 2314) and
// ends at 2154; shares open at 1000 on the credit side. Fees open with the current year's 300
// only (the earlier 999 is another year's income); salary opens at 15 on the credit side and
// ends at 185 on the debit side. Section totals show the opening balance with its sign in the
// first and last sections and without it in the other two.
TEST(PeriodTrialBalance, AccountsByTheYearRuleOfTheirSection)
{
    OfficeFixture office;
    WriteTrialBook(office);
    const QStringList lines = Lines(office, PeriodLevel::Account);
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines.mid(0, 6),
              QStringList({" | | | | | | ", " |gub vftf| | | | | ",
                           "|  vftf 110| *]2314.00|40.00|200.00|2154.00|*]", kRule,
                           " |   hDdf ;DkltM| *]2314.00|40.00|200.00|2154.00|*]", kRule}));
    EXPECT_EQ(lines[8], "|  vftf 210| qm]1000.00|0.00|0.00|1000.00|qm]");
    EXPECT_EQ(lines[10], " |   hDdf bfloTjM| qm]1000.00|0.00|0.00|1000.00|qm]");
    EXPECT_EQ(lines[14], "|  vftf 310| qm]300.00|0.00|0.00|300.00|qm]");
    EXPECT_EQ(lines[15], "|  vftf 311| *]0.00|0.00|40.00|40.00|qm]");
    EXPECT_EQ(lines[17], " |   hDdf cfDbfgLM| qm]300.00|0.00|40.00|340.00|qm]");
    EXPECT_EQ(lines[21], "|  vftf 410| qm]15.00|200.00|0.00|185.00|*]");
    EXPECT_EQ(lines[23], " |   hDdf vr{M| qm]-15.00|200.00|0.00|185.00|*]");
    EXPECT_EQ(lines[24], kRule);
}

// At sub-ledger level the lines are sub-ledgers under their ledgers; a section whose first
// heading repeats the last one shown goes on without a spacer and heading.
TEST(PeriodTrialBalance, SubLedgersAndACarriedHeading)
{
    OfficeFixture office;
    WriteTrialBook(office);
    const QStringList subLedgers = Lines(office, PeriodLevel::SubLedger);
    Report report;
    BuildPeriodTrialBalance(
        office.Db(),
        {.Range = kMay, .Fyear = office.session().CurrentFyear, .Level = PeriodLevel::SubLedger},
        report);
    EXPECT_TRUE(MatchesReferenceFile(ReportCsv(report.Headings(), report.RowsOrNone()),
                                     "fixtures/reports/period-trial-subledgers.csv"));
    EXPECT_EQ(subLedgers[1], " |" + CurrentAssetsLedgerName + "| | | | | ");
    EXPECT_EQ(subLedgers[2], "|  gub vftf| *]2314.00|40.00|200.00|2154.00|*]");
    EXPECT_EQ(subLedgers[14], "|  Aofh cfo| qm]300.00|0.00|40.00|340.00|qm]");

    RunSql(office.Db(), "UPDATE Ledger SET Name = ? WHERE Lcode = ?",
           {CurrentAssetsLedgerName, kCapital});
    const QStringList carried = Lines(office, PeriodLevel::SubLedger);
    ASSERT_EQ(carried.size(), subLedgers.size() - 2);
    EXPECT_EQ(carried[5], kRule);
    EXPECT_EQ(carried[6], "|  z]o/ k'FhL| qm]1000.00|0.00|0.00|1000.00|qm]");
}

// Without postings every section keeps its rule, total and rule: twelve rows. The print takes
// every row, rules included, under the layout's own title and month.
TEST(PeriodTrialBalance, EmptyChartAndPrint)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    Report report;
    BuildPeriodTrialBalance(office.Db(), {.Range = kMay, .Fyear = 2, .Level = PeriodLevel::Account},
                            report);
    ASSERT_EQ(report.RowCount(), 12);
    EXPECT_EQ(report.RowsOrNone().Cells(1).join('|'),
              " |   hDdf ;DkltM| *]0.00|0.00|0.00|0.00|qm]");
    const ReportPrintRecipe recipe = PeriodPrintRecipe(kMay, "2081÷82", {});
    EXPECT_EQ(ReportPrintRecords(report.RowsOrNone(), recipe).RowCount(), 12);
    EXPECT_EQ(recipe.HeaderLabels.size(), 2u);
}

// With From after To, the opening takes every row before From, those up to To and those after
// it alike, and nothing falls in the period: cash opens at 2314 - 200 = 2114 (the payment of
// salary on 10 May lies between To and From), salary at 185 on the debit side; interest, whose
// only row comes after From, is left out.
TEST(PeriodTrialBalance, FromAfterTo)
{
    OfficeFixture office;
    WriteTrialBook(office);
    Report report;
    BuildPeriodTrialBalance(office.Db(),
                            {.Range = {BsDay(2081, 5, 15), BsDay(2081, 5, 5)},
                             .Fyear = office.session().CurrentFyear,
                             .Level = PeriodLevel::Account},
                            report);
    QStringList lines;
    for (int r = 0; r < report.RowCount(); ++r)
        lines << report.RowsOrNone().Cells(r).join('|');
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[2], "|  vftf 110| *]2114.00|0.00|0.00|2114.00|*]");
    EXPECT_EQ(lines[14], "|  vftf 310| qm]300.00|0.00|0.00|300.00|qm]");
    EXPECT_EQ(lines[20], "|  vftf 410| *]185.00|0.00|0.00|185.00|*]");
}
