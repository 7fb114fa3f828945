// The periodic budget reports on both engines: the periods at their boundaries, the clamp of
// a period's actual to 0, progress against a budget of 0, the ledger total rule, the cash and
// bank row and the export.
#include "reports/PeriodicBudget.h"

#include "reports/BudgetBook.h"
#include "reports/BudgetSheet.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace BudgetBook;

namespace {

// Budgets: fees 1000 (sort 2) and interest 0 (sort 1). Fees earn 300 on 2081÷04÷15, 200 on
// 2081÷06÷32 (into the bank), 100 on 2082÷01÷15 (the bank) and 7 on 2082÷04÷05 (a date after
// the year's twelve months, posted in the year), and are debited 107 on 2081÷07÷05; interest
// earns 5 on 2081÷10÷01; the earlier year's fees of 999 never count. Cash and bank (flagged)
// hold the opening 1000 and the earlier 999 before the year; 77 goes from cash to petty cash
// (not flagged) on 2081÷05÷01.
void WritePeriodicBook(OfficeFixture& office)
{
    WriteBudgetBook(office);
    SetBudget(office, kFees, 1000, 0, 2);
    SetBudget(office, kInterest, 0, 0, 1);
    SetBudget(office, kSalary, 0, 800);
    BookBuilder book(office);
    book.OpeningVoucher({{kCash, 1000, 0}, {kShares, 0, 1000}}, BsDay(2080, 4, 1));
    Post(book, kEarlierYear, BsDay(2080, 10, 1), kCash, kFees, 999);
    Post(book, kCurrentYear, BsDay(2081, 4, 15), kCash, kFees, 300);
    Post(book, kCurrentYear, BsDay(2081, 5, 1), kPetty, kCash, 77);
    Post(book, kCurrentYear, BsDay(2081, 6, 32), kBank, kFees, 200);
    Post(book, kCurrentYear, BsDay(2081, 7, 5), kFees, kCash, 107);
    Post(book, kCurrentYear, BsDay(2081, 10, 1), kCash, kInterest, 5);
    Post(book, kCurrentYear, BsDay(2082, 1, 15), kBank, kFees, 100);
    Post(book, kCurrentYear, BsDay(2082, 4, 5), kCash, kFees, 7);
}

struct Built {
    ::Report Report;
};

Built Build(OfficeFixture& office, BudgetPeriodType type, BudgetSide side = BudgetSide::Income)
{
    Built built;
    BuildPeriodicBudget(office.Db(),
                        {.Fyear = office.session().CurrentFyear,
                         .FirstYear = 2081,
                         .Type = type,
                         .Side = side,
                         .Order = BudgetOrder::Accode},
                        built.Report);
    return built;
}

// The rows as "cell|cell|..." from the second column on (the first is hidden).
QStringList Shown(const Report& report)
{
    QStringList lines;
    const ReportRows& rows = report.RowsOrNone();
    for (int r = 0; r < rows.RowCount(); ++r)
        lines << rows.Cells(r).mid(1).join('|');
    return lines;
}

} // namespace

// By hand, quarterly: fees 500 in the first quarter (2081÷06÷32 is its last day), 0 in the
// second (its debit of 107 is not shown as a negative), 100 in the fourth; 600 in all against
// 1000: 60.00. Interest 5 in the third quarter against a budget of 0: 500.00. The income
// ledger's total (1000; 500, 0, 5, 100; 605; 60.50) is written, and the grand total with the
// same figures; the capital and the other income ledgers have neither budgets nor actuals and
// get no total row. Cash and bank: 1999 before the year, then 2422, 2315, 2320 and 2420 at the
// quarters' ends.
TEST(PeriodicBudget, QuarterlyIncome)
{
    OfficeFixture office;
    WritePeriodicBook(office);
    const Built built = Build(office, BudgetPeriodType::Quarterly);
    EXPECT_TRUE(MatchesReferenceFile(ReportCsv(built.Report.Headings(), built.Report.RowsOrNone()),
                                     "fixtures/reports/periodic-budget-quarterly.csv"));
    const QStringList lines = Shown(built.Report);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], " |kÒ+hL vftf|||||||");
    EXPECT_EQ(lines[1], "0.00|vftf 210|0.00|0.00|0.00|0.00|0.00|0.00|0.00");
    EXPECT_EQ(lines[2], "||||||||");
    EXPECT_EQ(lines[4], "2.00|vftf 310|1000.00|500.00|0.00|0.00|100.00|600.00|60.00");
    EXPECT_EQ(lines[5], "1.00|vftf 311|0.00|0.00|0.00|5.00|0.00|5.00|500.00");
    EXPECT_EQ(lines[6], " |hDdf /sd|1000.00|500.00|0.00|5.00|100.00|605.00|60.50");
    EXPECT_EQ(lines[7], "||||||||");
    EXPECT_EQ(lines[9], "0.00|vftf 360|0.00|0.00|0.00|0.00|0.00|0.00|0.00");
    EXPECT_EQ(lines[10], " |sÚn hDdf /sd|1000.00|500.00|0.00|5.00|100.00|605.00|60.50");
    EXPECT_EQ(lines[11], " |gub÷a}s df}HbftM|1999.00|2422.00|2315.00|2320.00|2420.00|2420.00| ");
    EXPECT_EQ(lines[12], "||||||||");
    EXPECT_EQ(built.Report.RowsOrNone().Cell(4, 0), "00310");
    EXPECT_EQ(built.Report.Budget, Money::FromPaisa(100000));

    // The export: ten cells a line, the second "l;=g+=" left empty, and the budgets' total.
    const QStringList exported = BudgetDetailsExport("sfof{no", built.Report.Columns,
                                                     built.Report.RowsOrNone(), built.Report.Budget)
                                     .Text()
                                     .split("\r\n");
    EXPECT_EQ(exported[3].split('\t').size(), 10);
    EXPECT_TRUE(exported[3].startsWith("l;=g+=\t\tljj/)f\tjflif{s ah]^\tk|yd q}dfl;s"));
    EXPECT_EQ(exported[8].split('\t').size(), 10);
    EXPECT_EQ(exported.last(), "\tTotal: \t\t1000");
}

// Each type at its boundaries: the month after the year's turn, a last day "32", the third
// four-month period, the yearly figure over every row of the year whatever its date.
TEST(PeriodicBudget, PeriodsAtTheirBoundaries)
{
    OfficeFixture office;
    WritePeriodicBook(office);
    const auto fees = [&](BudgetPeriodType type) { return Shown(Build(office, type).Report)[4]; };
    const auto cash = [&](BudgetPeriodType type) { return Shown(Build(office, type).Report)[11]; };

    const QStringList monthly = fees(BudgetPeriodType::Monthly).split('|');
    ASSERT_EQ(monthly.size(), 17);
    EXPECT_EQ(monthly.mid(3, 12), QStringList({"300.00", "0.00", "200.00", "0.00", "0.00", "0.00",
                                               "0.00", "0.00", "0.00", "100.00", "0.00", "0.00"}));
    EXPECT_EQ(monthly.mid(15), QStringList({"600.00", "60.00"}));
    EXPECT_EQ(cash(BudgetPeriodType::Monthly).split('|').mid(2, 5),
              QStringList({"1999.00", "2299.00", "2222.00", "2422.00", "2315.00"}));

    EXPECT_EQ(fees(BudgetPeriodType::FourMonthly),
              "2.00|vftf 310|1000.00|393.00|0.00|100.00|493.00|49.30");
    EXPECT_EQ(cash(BudgetPeriodType::FourMonthly),
              " |gub÷a}s df}HbftM|1999.00|2315.00|2320.00|2420.00|2420.00| ");
    EXPECT_EQ(fees(BudgetPeriodType::HalfYearly),
              "2.00|vftf 310|1000.00|393.00|100.00|493.00|49.30");

    // Yearly: 300 + 200 + 100 + 7 - 107 = 500 against 1000, and interest 5 against 0.
    const QStringList yearly = Shown(Build(office, BudgetPeriodType::Yearly).Report);
    EXPECT_EQ(yearly[4], "2.00|vftf 310|1000.00|500.00|50.00");
    EXPECT_EQ(yearly[5], "1.00|vftf 311|0.00|5.00|500.00");
    EXPECT_EQ(yearly[6], " |hDdf /sd|1000.00|505.00|50.50");
    EXPECT_EQ(yearly[11], " |gub÷a}s df}HbftM|1999.00|2420.00| ");
}

// Expenditure: actuals are debits less credits, there is no cash and bank row; with no budget
// at all but postings the grand total shows 0.00 as budget and its progress against 1.
TEST(PeriodicBudget, ExpenditureAndNoBudget)
{
    OfficeFixture office;
    WritePeriodicBook(office);
    BookBuilder book(office);
    Post(book, kCurrentYear, BsDay(2081, 9, 1), kSalary, kCash, 200);
    Post(book, kCurrentYear, BsDay(2081, 9, 2), kCash, kSalary, 50);
    QStringList lines =
        Shown(Build(office, BudgetPeriodType::Yearly, BudgetSide::Expenditure).Report);
    EXPECT_EQ(lines, QStringList({" |kÒ+hL vftf|||", "0.00|vftf 210|0.00|0.00|0.00", "||||",
                                  " |k|zf;lgs vr{|||", "0.00|vftf 410|800.00|150.00|18.75",
                                  "0.00|vftf 411|0.00|0.00|0.00", " |hDdf /sd|800.00|150.00|18.75",
                                  " |sÚn hDdf /sd|800.00|150.00|18.75", "||||"}));

    SetBudget(office, kFees, 0, 0, 2);
    lines = Shown(Build(office, BudgetPeriodType::Yearly).Report);
    EXPECT_EQ(lines[10], " |sÚn hDdf /sd|0.00|505.00|50500.00");
}
