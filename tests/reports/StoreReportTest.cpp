// The monthly store report on both engines: both levels, both valuation methods with their
// reconciliation rows, a report that reconciles, "Stock Only", an empty range, and its print;
// and the statements of the period and budget reports, which do not grow with the chart.
#include "reports/StoreReport.h"

#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "layout/ReportRecordSet.h"
#include "reports/BudgetBook.h"
#include "reports/PeriodTrialBalance.h"
#include "reports/PeriodicBudget.h"
#include "support/ReferenceFile.h"
#include "text/BsCalendar.h"

#include <gtest/gtest.h>

using namespace BudgetBook;

namespace {

const PeriodRange kMay{BsDay(2081, 5, 1), BsDay(2081, 5, 32)};

// A stock line with its money amount.
void StockRow(BookBuilder& book, int code, const QString& type, const QString& date, int fyear,
              double in, double out, double rate, double debit, double credit, int indexRec = 0)
{
    book.Line({.IndexRec = indexRec,
               .Class = "C",
               .Type = type,
               .Status = "SP",
               .Date = date,
               .Code = code,
               .Debit = debit,
               .Credit = credit,
               .QtyIn = in,
               .QtyOut = out,
               .Rate = rate,
               .Fyear = fyear});
}

// Furniture: 500 at the opening, 100 bought in May. Members: 50 owed in Shrawan, 70 received
// in May (20 owed to them at the end), 30 owed in June. Rice: 10 bought at 20 in the earlier
// year, 10 at 25 and 5 sold for 150 before May; 4 bought at 30 (and a line of no quantity at
// 31 on the same day, earlier in line) and 6 sold for 210 in May. Sugar: 2 bought at 40 in May.
void WriteStoreBook(OfficeFixture& office)
{
    WriteBudgetBook(office);
    BookBuilder book(office);
    book.OpeningVoucher({{kFurniture, 500, 0}, {kShares, 0, 500}}, BsDay(2080, 4, 1));
    Post(book, kCurrentYear, BsDay(2081, 5, 5), kFurniture, kCash, 100);
    Post(book, kCurrentYear, BsDay(2081, 4, 1), kMembers, kCash, 50);
    Post(book, kCurrentYear, BsDay(2081, 5, 25), kCash, kMembers, 70);
    Post(book, kCurrentYear, BsDay(2081, 6, 1), kMembers, kCash, 30);
    StockRow(book, kRice, kPurchaseType, BsDay(2080, 6, 1), kEarlierYear, 10, 0, 20, 200, 0);
    StockRow(book, kRice, kPurchaseType, BsDay(2081, 4, 10), kCurrentYear, 10, 0, 25, 250, 0);
    StockRow(book, kRice, kSalesType, BsDay(2081, 4, 20), kCurrentYear, 0, 5, 30, 0, 150);
    StockRow(book, kRice, kPurchaseType, BsDay(2081, 5, 10), kCurrentYear, 4, 0, 30, 120, 0, 500);
    StockRow(book, kRice, kPurchaseType, BsDay(2081, 5, 10), kCurrentYear, 0, 0, 31, 0, 0, 400);
    StockRow(book, kRice, kSalesType, BsDay(2081, 5, 20), kCurrentYear, 0, 6, 35, 0, 210);
    StockRow(book, kSugar, kPurchaseType, BsDay(2081, 5, 15), kCurrentYear, 2, 0, 40, 80, 0);
}

Report Build(OfficeFixture& office, PeriodLevel level, const QString& method,
             bool stockOnly = false, const PeriodRange& range = kMay)
{
    Report report;
    BuildStoreReport(office.Db(),
                     {.Range = range,
                      .Fyear = office.session().CurrentFyear,
                      .Level = level,
                      .StockOnly = stockOnly,
                      .ValuationMethod = method},
                     report);
    return report;
}

QStringList Lines(const Report& report)
{
    QStringList lines;
    for (int r = 0; r < report.RowCount(); ++r)
        lines << report.RowsOrNone().Cells(r).join('|');
    return lines;
}

const QString kGroupTotal = QString(22, ' ') + "hDdfM ";

} // namespace

// By hand, account level under "CMV": rice held 15 before May at its latest rate 25 (375) and
// 13 at the end at 30 (the later line of 2081÷05÷10; 390); sugar 2 at 40. The sums: O 925
// (500 + 50 + 375), D 300, C 280, B 1050 (600 - 20 + 390 + 80); (925 + 300 - 280) - 1050 is
// -105, shown with the credits adjusted to 175.
TEST(StoreReport, AccountLevelByLatestRate)
{
    OfficeFixture office;
    WriteStoreBook(office);
    const Report report = Build(office, PeriodLevel::Account, "CMV");
    EXPECT_TRUE(MatchesReferenceFile(ReportCsv(report.Headings(), report.RowsOrNone()),
                                     "fixtures/reports/store-report-accounts-cmv.csv"));
    const QStringList lines = Lines(report);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], " | | | | | | ");
    EXPECT_EQ(lines[1], " |kmlg{r/| | | | | ");
    EXPECT_EQ(lines[2], "|  vftf 510| *]500.00|100.00|0.00|600.00|*]");
    EXPECT_EQ(lines[3], " |" + kGroupTotal + "| *]500.00|100.00|0.00|600.00|*]");
    EXPECT_EQ(lines[5], "|  vftf 610| *]50.00|0.00|70.00|20.00|qm]");
    EXPECT_EQ(lines[6], " |" + kGroupTotal + "| *]50.00|0.00|70.00|-20.00|qm]");
    EXPECT_EQ(lines[8], "|  vftf 710| *]375.00|120.00|210.00|390.00|*]");
    EXPECT_EQ(lines[9], "|  vftf 711| *]0.00|80.00|0.00|80.00|*]");
    EXPECT_EQ(lines[10], " |" + kGroupTotal + "| *]375.00|200.00|210.00|470.00|*]");
    EXPECT_EQ(lines[11].split('|')[0], "======");
    EXPECT_EQ(lines[12], " |   hDdf ;DkltM| *]925.00|300.00|280.00|1050.00|*]");
    EXPECT_EQ(lines[14], " |lx;fa ldnfg÷;dfof]hg ul/Psf]| | |-105.00| | ");
    EXPECT_EQ(lines[15], " |;dfof]hg kl%sf] hDdf lgsf;f| | |175.00| | ");
    EXPECT_EQ(report.RowsOrNone().Kind(8), ReportRowKind::Account);
    EXPECT_EQ(report.RowsOrNone().Code(8), kRice);
}

// A cancelled purchase keeps its row with quantity, amount and rate 0. It sets no rate: under
// "CMV" rice keeps its rate before May (25) and at its end (30), before or in the range.
TEST(StoreReport, ACancelledPurchaseSetsNoRate)
{
    OfficeFixture office;
    WriteStoreBook(office);
    const QStringList before = Lines(Build(office, PeriodLevel::Account, "CMV"));
    BookBuilder book(office);
    StockRow(book, kRice, kPurchaseType, BsDay(2081, 4, 25), kCurrentYear, 0, 0, 0, 0, 0);
    StockRow(book, kRice, kPurchaseType, BsDay(2081, 5, 28), kCurrentYear, 0, 0, 0, 0, 0);
    EXPECT_EQ(Lines(Build(office, PeriodLevel::Account, "CMV")), before);
}

// First in, first out: rice's 15 before May are 5 of the first batch at 20 and 10 at 25
// (350); its 13 at the end 9 at 25 and 4 at 30 (345). O 900, B 1005: a difference of -85.
// At sub-ledger level the end balances keep their sign and the report total's marker compares
// O + D with C.
TEST(StoreReport, SubLedgerLevelFirstInFirstOut)
{
    OfficeFixture office;
    WriteStoreBook(office);
    const QStringList accounts = Lines(Build(office, PeriodLevel::Account, "CV"));
    EXPECT_EQ(accounts[8], "|  vftf 710| *]350.00|120.00|210.00|345.00|*]");
    EXPECT_EQ(accounts[14], " |lx;fa ldnfg÷;dfof]hg ul/Psf]| | |-85.00| | ");

    const Report report = Build(office, PeriodLevel::SubLedger, "CV");
    EXPECT_TRUE(MatchesReferenceFile(ReportCsv(report.Headings(), report.RowsOrNone()),
                                     "fixtures/reports/store-report-subledgers-fifo.csv"));
    const QStringList lines = Lines(report);
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[1], " |:yfoL ;Dklt| | | | | ");
    EXPECT_EQ(lines[2], "|  kmlg{r/| *]500.00|100.00|0.00|600.00|*]");
    EXPECT_EQ(lines[5], "|  ;b:o| *]50.00|0.00|70.00|-20.00|qm]");
    EXPECT_EQ(lines[8], "|  vfBfGg| *]350.00|200.00|210.00|425.00|*]");
    EXPECT_EQ(lines[11], " |   hDdf ;DkltM| *]900.00|300.00|280.00|1005.00|*]");
    EXPECT_EQ(lines[13], " |lx;fa ldnfg÷;dfof]hg ul/Psf]| | |-85.00| | ");
    EXPECT_EQ(report.RowsOrNone().Kind(8), ReportRowKind::SubLedger);
}

// "Stock Only" lists the stock ledger alone; a report whose figures reconcile has no
// adjustment rows; a range before every posting (and without an opening voucher) gives a total
// of zeros between rules.
TEST(StoreReport, StockOnlyReconciledAndEmpty)
{
    OfficeFixture office;
    WriteStoreBook(office);
    const QStringList stock = Lines(Build(office, PeriodLevel::Account, "CMV", true));
    ASSERT_EQ(stock.size(), 10);
    EXPECT_EQ(stock[1], " |vfBfGg| | | | | ");
    EXPECT_EQ(stock[6], " |   hDdf ;DkltM| *]375.00|200.00|210.00|470.00|*]");

    RunSql(office.Db(), "DELETE FROM Master WHERE Code = ?", {kRice});
    const QStringList reconciled = Lines(Build(office, PeriodLevel::Account, "CMV"));
    ASSERT_EQ(reconciled.size(), 13);
    EXPECT_EQ(reconciled[11], " |   hDdf ;DkltM| *]550.00|180.00|70.00|660.00|*]");

    // The opening rows count before every date, so that a range before every posting is empty
    // only without them.
    RunSql(office.Db(), "DELETE FROM Master WHERE Fyear = 0");
    const PeriodRange before{BsDay(2079, 1, 1), BsDay(2079, 1, 32)};
    EXPECT_EQ(Lines(Build(office, PeriodLevel::Account, "CV", false, before)),
              QStringList(
                  {" |" + kGroupTotal + "| *]0.00|0.00|0.00|0.00|qm]",
                   "======|" + QString(69, '=') + "|" + QString(21, '=') + "|" + QString(21, '=') +
                       "|" + QString(21, '=') + "|" + QString(21, '=') + "|========",
                   " |   hDdf ;DkltM| *]0.00|0.00|0.00|0.00|qm]",
                   "======|" + QString(69, '=') + "|" + QString(21, '=') + "|" + QString(21, '=') +
                       "|" + QString(21, '=') + "|" + QString(21, '=') + "|========"}));
}

// The print leaves the rule rows out, takes columns 1 to 6 and names the month when both
// dates fall in one; the layout's fiscal-year line and date range are the caller's.
TEST(StoreReport, Print)
{
    OfficeFixture office;
    WriteStoreBook(office);
    const Report report = Build(office, PeriodLevel::Account, "CMV");
    const ReportPrintRecipe recipe = PeriodPrintRecipe(
        kMay, "2081÷82",
        {.LeaveOutRules = true, .Caption = kStoreReportCaption, .Month = StoreReportMonth(kMay)});
    const ReportRecordSet records = ReportPrintRecords(report.RowsOrNone(), recipe);
    ASSERT_EQ(records.RowCount(), 14);
    EXPECT_EQ(records.Value(2, "Remarks"), "  vftf 510");
    EXPECT_EQ(records.Value(2, "Status"), "*]");
    EXPECT_EQ(records.Value(11, "Remarks"), "   hDdf ;DkltM");
    EXPECT_EQ(recipe.EmptyMessage, "Record not found");
    EXPECT_EQ(recipe.EmptyIcon, PromptIcon::Critical);
    const auto label = [&](const QString& name) {
        for (const auto& [n, caption] : recipe.HeaderLabels)
            if (n == name)
                return caption;
        return QString("(none)");
    };
    EXPECT_EQ(label("lblfund"), "cf=a= 2081÷82");
    EXPECT_EQ(label("LblDate"), "ldltM 2081÷05÷01 b]lv 2081÷05÷32");
    EXPECT_EQ(label("LblCaption"), "dfl;s k|ltj]bg -lhG;L zfvf_");
    EXPECT_EQ(label("LblMonth"), GetMonthName("05"));
    EXPECT_EQ(StoreReportMonth({BsDay(2080, 5, 1), BsDay(2081, 5, 32)}), GetMonthName("05"));
    EXPECT_EQ(StoreReportMonth({BsDay(2081, 5, 1), BsDay(2081, 6, 32)}), " ");
}

// The store report, the period trial balance and the periodic budget reports read their
// figures in a fixed number of statements, whatever the size of the chart.
TEST(StoreReport, StatementsDoNotGrowWithTheChart)
{
    OfficeFixture office;
    WriteStoreBook(office);
    const QSqlDatabase db = office.Db();
    const int fyear = office.session().CurrentFyear;
    const auto statements = [&] {
        const long long before = StatementCount();
        for (const QString method : {"CMV", "CV"})
            for (const PeriodLevel level : {PeriodLevel::Account, PeriodLevel::SubLedger}) {
                Report store, trial;
                BuildStoreReport(db, {kMay, fyear, level, false, method}, store);
                BuildPeriodTrialBalance(db, {kMay, fyear, level}, trial);
            }
        Report periodic;
        BuildPeriodicBudget(db, {fyear, 2081, BudgetPeriodType::Monthly}, periodic);
        return StatementCount() - before;
    };
    const long long small = statements();
    BookBuilder book(office);
    for (int i = 0; i < 20; ++i) {
        for (const int sub : {kFixedSub, kStockSub, kIncomeSub}) {
            const int code = 1000 + sub * 100 + i;
            book.Account(code, sub, QString("vftf %1").arg(code));
            if (sub == kStockSub)
                StockRow(book, code, kPurchaseType, BsDay(2081, 4, 2), kCurrentYear, 3, 0, 9, 27,
                         0);
            else
                Post(book, kCurrentYear, BsDay(2081, 5, 3), kCash, code, 10);
        }
    }
    RunSql(db, "UPDATE Acc SET Stock = 1 WHERE SubCode = ?", {kStockSub});
    EXPECT_EQ(statements(), small);
}

// Amounts of a fraction of a paisa, as older books hold: the members' debits of 0.125 before
// May and 0.125 in it close at 50.25 - 70, each figure rounded once from its own sum.
TEST(StoreReport, FiguresRoundedOnceFromTheirSums)
{
    OfficeFixture office;
    WriteStoreBook(office);
    BookBuilder book(office);
    StockRow(book, kMembers, "Journal", BsDay(2081, 4, 15), kCurrentYear, 0, 0, 0, 0.125, 0);
    StockRow(book, kMembers, "Journal", BsDay(2081, 5, 15), kCurrentYear, 0, 0, 0, 0.125, 0);
    EXPECT_EQ(Lines(Build(office, PeriodLevel::Account, "CMV"))[5],
              "|  vftf 610| *]50.13|0.13|70.00|19.75|qm]");
}
