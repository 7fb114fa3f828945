// The reports of the report benchmark and their raw aggregates. Each build is the one the
// report's window runs on Show, with the choices an office makes most (the current year, the
// ledger level, the session's valuation method); each raw aggregate is the plainest SQL that
// gives the figures the report shows, read to the end through QtSql, every value of every row.
#include "ReportCases.h"

#include "accounts/ChartNames.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "inventory/InventoryKinds.h"
#include "inventory/StockPosition.h"
#include "layout/ReportTable.h"
#include "loans/DueLoans.h"
#include "loans/LoanAgeingReport.h"
#include "loans/OverdueLoans.h"
#include "reports/AccountStatement.h"
#include "reports/AccountsSummary.h"
#include "reports/BalanceQueries.h"
#include "reports/BalanceSheet.h"
#include "reports/BankCashBook.h"
#include "reports/CashBankBalance.h"
#include "reports/DayBook.h"
#include "reports/IncomeStatement.h"
#include "reports/MonthlyComparison.h"
#include "reports/PeriodicBudget.h"
#include "reports/ReceiptsPayments.h"
#include "reports/ReferenceStatement.h"
#include "reports/SourceStatement.h"
#include "reports/StoreReport.h"
#include "reports/TrialBalance.h"
#include "vouchers/VoucherKinds.h"
#include "widgets/ReportModel.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

namespace {

// The session the books were opened in; every case takes its current year, its first and last
// dates and its valuation method from it, so the build and the raw aggregate of a case always read
// the same settings.
const Session& S(const ReportBooks& books)
{
    return *books.Workstation;
}

// The session's main connection, on which both halves of every case run, so a report and its
// aggregate read the same books through the same driver.
QSqlDatabase Db(const ReportBooks& books)
{
    return books.Workstation->MainConnection();
}

// Reads every value of every row of the query; gives the number of rows.
long long ReadAll(const ReportBooks& books, const QString& sql, const SqlParams& params = {})
{
    // The column count is taken once from the query's record before the loop, so each row costs
    // only the reading of its values.
    QSqlQuery q = RunSql(Db(books), sql, params);
    const int columns = q.record().count();
    long long rows = 0;
    while (NextRow(q)) {
        ++rows;
        // Each value goes through DoNotOptimize so that the reads cannot be dropped; the aggregate
        // then pays, like a report, for every value of every row down to the last.
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(q.value(c));
    }
    // TimeCase keeps only the build's row count and drops the aggregate's; the count is still
    // returned so that aggregates made of two queries can add theirs.
    return rows;
}

// A build's result is its report's row count, which TimeCase stores as the case's rows counter.
long long Built(const Report& report)
{
    return report.RowCount();
}

// The sums per account of the rows of the years up to the current one: the trial balance and
// the balance sheet sum nothing else.
long long AccountSums(const ReportBooks& b)
{
    // The test is <= and not =, so the lines of every earlier year count as well: the sums are
    // balances brought forward, and this aggregate reads more rows than the current year alone.
    return ReadAll(b,
                   "SELECT Code, sum(Debit), sum(Credit) FROM Master WHERE Fyear <= ? GROUP BY "
                   "Code",
                   {S(b).CurrentFyear});
}

// The sums per stock item of their lines up to the year's end, quantities and amounts: what
// the stock's valuation starts from.
long long StockSums(const ReportBooks& b)
{
    // The join to Acc is needed only for the Stock flag, which keeps the stock items' accounts;
    // the aggregate pays for that join as the report must.
    return ReadAll(b,
                   "SELECT Master.Code, sum(Master.PQty), sum(Master.SQty), sum(Master.Debit), "
                   "sum(Master.Credit) FROM Master JOIN Acc ON Acc.Accode = Master.Code WHERE "
                   "Acc.Stock <> 0 AND Master.Fyear <= ? GROUP BY Master.Code",
                   {S(b).CurrentFyear});
}

// The store accounts' sums of the year and before it.
long long StoreSums(const ReportBooks& b)
{
    // The bound values follow the placeholders in order: the year's first date twice for the two
    // CASE sums, the three ledger names, then the year and its last date. One pass gives each
    // account the sums brought into the year and the sums at its end; an account with no line
    // before the year gets NULL, not zero, for the first two.
    return ReadAll(b,
                   "SELECT Master.Code, sum(CASE WHEN Master.Date < ? THEN Master.Debit END), "
                   "sum(CASE WHEN Master.Date < ? THEN Master.Credit END), sum(Master.Debit), "
                   "sum(Master.Credit), sum(Master.PQty), sum(Master.SQty) FROM Master JOIN Acc "
                   "ON Acc.Accode = Master.Code JOIN SubLedger ON SubLedger.SubCode = Acc.SubCode "
                   "JOIN Ledger ON Ledger.Lcode = SubLedger.LCode WHERE Ledger.Name IN (?, ?, ?) "
                   "AND Master.Fyear <= ? AND Master.Date <= ? GROUP BY Master.Code",
                   {S(b).CurrentFyearFrom, S(b).CurrentFyearFrom, FixedAssetsLedgerName,
                    DebtorsLedgerName, StockLedgerName, S(b).CurrentFyear, S(b).CurrentFyearTo});
}

// Under "CV", the sums of the stock items' inflow lines up to the year's end, from which the
// closing values come first in, first out; nothing under the latest purchase rates.
long long InflowSums(const ReportBooks& b)
{
    // Any method but "CV" adds no query and no rows, so StoreReport's aggregate is then StoreSums
    // alone; PrepareReportBooks sets "CV" on every session, so the benchmark takes the query
    // below.
    if (S(b).ValuationMethod != "CV")
        return 0;
    // Only purchase, opening-balance and sales-return lines count as inflows here; sum(PQty *
    // Rate) is the cost of those quantities per item, and count(*) the number of inflow lines.
    return ReadAll(b,
                   "SELECT Master.Code, count(*), sum(Master.PQty), sum(Master.PQty * "
                   "Master.Rate) FROM Master JOIN Acc ON Acc.Accode = Master.Code JOIN SubLedger "
                   "ON SubLedger.SubCode = Acc.SubCode JOIN Ledger ON Ledger.Lcode = "
                   "SubLedger.LCode WHERE Ledger.Name = ? AND Master.Vtype IN (?, ?, ?) AND "
                   "Master.Date <= ? GROUP BY Master.Code",
                   {StockLedgerName, kPurchaseType, kOpeningBalanceType, kSalesReturnType,
                    S(b).CurrentFyearTo});
}

// The lines of an account in a date range, in the statement's order.
long long AccountLines(const ReportBooks& b, int code, const QString& from)
{
    // Both date bounds are inclusive, and the sort is timed with the read, so the aggregate is not
    // made cheaper than the statement by skipping its order.
    return ReadAll(b,
                   "SELECT Voucher_No, Date, Debit, Credit FROM Master WHERE Code = ? AND Date "
                   ">= ? AND Date <= ? ORDER BY Date, Voucher_No, Index_Rec",
                   {code, from, S(b).CurrentFyearTo});
}

// The sums per loan account of its lines up to the date, with its last date and paid-up-to.
long long LoanSums(const ReportBooks& b)
{
    // The loans-given sub-ledger picks the loan accounts; there is no Fyear filter, so every line
    // up to the year's last date counts, and max(PaidUpto) gives each loan the latest paid-up-to
    // among its lines.
    return ReadAll(b,
                   "SELECT Master.Code, sum(Master.Debit), sum(Master.Credit), max(Master.Date), "
                   "max(Master.PaidUpto) FROM Master JOIN Acc ON Acc.Accode = Master.Code JOIN "
                   "SubLedger ON SubLedger.SubCode = Acc.SubCode WHERE SubLedger.Name = ? AND "
                   "Master.Date <= ? GROUP BY Master.Code",
                   {LoansGivenSubLedgerName, S(b).CurrentFyearTo});
}

// The loans' sums and the principal their schedules have made due up to the date.
long long LoanSumsAndSchedules(const ReportBooks& b)
{
    // The two queries run one after the other and their row counts add: with 10 loans that each
    // have lines and schedule entries up to the date, the result is 10 + 10 = 20.
    return LoanSums(b) + ReadAll(b,
                                 "SELECT Accode, sum(Principal), max(tDate) FROM AmDetails WHERE "
                                 "tDate <= ? GROUP BY Accode",
                                 {S(b).CurrentFyearTo});
}

// The statement of an account from `from` to the year's end, shown in the report grid: the
// model over the rows and the texts of a first screen of them.
long long StatementInGrid(const ReportBooks& b, int code, const QString& from)
{
    // The report is built as for its window, then handed to a model, so that the grid's model is
    // part of what is timed.
    Report report;
    BuildAccountStatement(Db(b), {S(b).CurrentFyear, code, {from, S(b).CurrentFyearTo}}, report);
    ReportModel model(0);
    model.SetColumns(report.Columns);
    model.SetRows(report.Rows);
    // Only the first 40 rows are read, and min keeps a shorter statement from reading past its
    // end: 25 rows read 25, 5,000 rows read 40. Each cell is asked for its display text and its
    // font.
    for (int r = 0; r < std::min(model.rowCount(), 40); ++r)
        for (int c = 0; c < model.columnCount(); ++c) {
            benchmark::DoNotOptimize(model.data(model.index(r, c), Qt::DisplayRole));
            benchmark::DoNotOptimize(model.data(model.index(r, c), Qt::FontRole));
        }
    // The full row count, not the 40 read, so the rows counter matches the statement's size.
    return model.rowCount();
}

// Each case is a name, the build its report's window runs, then its raw aggregate; the order of
// the push_back calls is the order in which PrintTable lists the reports.
std::vector<ReportCase> MakeCases()
{
    std::vector<ReportCase> cases;
    // Timed against AccountSums alone; its median is also what PrintLedger sets ledger's time
    // beside, through TrialMs.
    cases.push_back({"TrialBalance",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildTrialBalanceOf(b, r);
                         return Built(r);
                     },
                     AccountSums});
    // Stock is valued here, so the aggregate adds the stock sums to the account sums: two queries,
    // whose row counts add.
    cases.push_back({"IncomeStatement",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildPLLedger(Db(b),
                                       {.Period = FinalPeriodOf(S(b), false, {}),
                                        .FromDate = S(b).CurrentFyearFrom,
                                        .ValuationMethod = S(b).ValuationMethod},
                                       r);
                         return Built(r);
                     },
                     [](const ReportBooks& b) { return AccountSums(b) + StockSums(b); }});
    // Given no FromDate, unlike the income statement, but timed against the same pair of queries.
    cases.push_back({"BalanceSheet",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildBSLedger(Db(b),
                                       {.Period = FinalPeriodOf(S(b), false, {}),
                                        .ValuationMethod = S(b).ValuationMethod},
                                       r);
                         return Built(r);
                     },
                     [](const ReportBooks& b) { return AccountSums(b) + StockSums(b); }});
    // The aggregate reads the year's movements per account, then the cash and bank accounts' sums
    // split at the year's first date into those before it and the totals, the figures for their
    // opening and closing balances.
    cases.push_back(
        {"ReceiptsPayments",
         [](const ReportBooks& b) {
             Report r;
             BuildRP1(Db(b),
                      {.Period = FinalPeriodOf(S(b), false, {}),
                       .FromDate = S(b).CurrentFyearFrom,
                       .ToDate = S(b).CurrentFyearTo},
                      r);
             return Built(r);
         },
         [](const ReportBooks& b) {
             return ReadAll(b,
                            "SELECT Code, sum(Debit), sum(Credit) FROM Master WHERE "
                            "Fyear = ? AND Date >= ? AND Date <= ? GROUP BY Code",
                            {S(b).CurrentFyear, S(b).CurrentFyearFrom, S(b).CurrentFyearTo}) +
                    ReadAll(b,
                            "SELECT Master.Code, sum(CASE WHEN Master.Date < ? THEN "
                            "Master.Debit END), sum(CASE WHEN Master.Date < ? THEN "
                            "Master.Credit END), sum(Master.Debit), "
                            "sum(Master.Credit) FROM Master JOIN Acc ON Acc.Accode = "
                            "Master.Code JOIN SubLedger ON SubLedger.SubCode = "
                            "Acc.SubCode WHERE SubLedger.Name IN (?, ?) AND "
                            "Master.Fyear <= ? AND Master.Date <= ? GROUP BY "
                            "Master.Code",
                            {S(b).CurrentFyearFrom, S(b).CurrentFyearFrom, CashSubLedgerName,
                             BankSubLedgerName, S(b).CurrentFyear, S(b).CurrentFyearTo});
         }});
    // Over the busiest sub-ledger found by FindBusiest, so at each size it covers the most lines
    // one sub-ledger has; the aggregate filters Acc on the same SubCode and, like AccountSums,
    // takes every year up to the current one.
    cases.push_back({"AccountsSummary",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildAccountsSummary(
                             Db(b), {.Fyear = S(b).CurrentFyear, .SubCode = b.BusiestSubLedger}, r);
                         return Built(r);
                     },
                     [](const ReportBooks& b) {
                         return ReadAll(b,
                                        "SELECT Master.Code, sum(Master.Debit), "
                                        "sum(Master.Credit) FROM Master JOIN Acc ON Acc.Accode = "
                                        "Master.Code WHERE Acc.SubCode = ? AND Master.Fyear <= ? "
                                        "GROUP BY Master.Code",
                                        {b.BusiestSubLedger, S(b).CurrentFyear});
                     }});
    // The account with most lines in the current year, over that year; LongStatement below takes
    // the account with most lines over all years, from the first date in the books.
    cases.push_back({"AccountStatement",
                     [](const ReportBooks& b) {
                         return StatementInGrid(b, b.BusiestAccount, S(b).CurrentFyearFrom);
                     },
                     [](const ReportBooks& b) {
                         return AccountLines(b, b.BusiestAccount, S(b).CurrentFyearFrom);
                     }});
    cases.push_back(
        {"LongStatement",
         [](const ReportBooks& b) { return StatementInGrid(b, b.LongestAccount, b.FirstDate); },
         [](const ReportBooks& b) { return AccountLines(b, b.LongestAccount, b.FirstDate); }});
    // The aggregate is a self-join: a finds the busiest account's lines in the year, m every line
    // of the same vouchers in the same year, so each voucher touching the account is read whole.
    cases.push_back({"SourceStatement",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildSourceStatement(Db(b),
                                              {S(b).CurrentFyear,
                                               b.BusiestAccount,
                                               {S(b).CurrentFyearFrom, S(b).CurrentFyearTo}},
                                              r);
                         return Built(r);
                     },
                     [](const ReportBooks& b) {
                         return ReadAll(
                             b,
                             "SELECT m.Voucher_No, m.Code, m.Date, m.Debit, m.Credit FROM Master a "
                             "JOIN Master m ON m.Fyear = a.Fyear AND m.Voucher_No = a.Voucher_No "
                             "WHERE a.Code = ? AND a.Fyear = ? ORDER BY m.Date, m.Voucher_No, "
                             "m.Index_Rec",
                             {b.BusiestAccount, S(b).CurrentFyear});
                     }});
    // Only the dates are given; the other fields keep their defaults. The aggregate's aCode <> 0
    // keeps only lines that carry a reference.
    cases.push_back({"ReferenceSummary",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildReferenceStatement(
                             Db(b), {.Dates = {S(b).CurrentFyearFrom, S(b).CurrentFyearTo}}, r);
                         return Built(r);
                     },
                     [](const ReportBooks& b) {
                         return ReadAll(b,
                                        "SELECT aCode, Code, sum(PQty), sum(SQty), sum(Debit), "
                                        "sum(Credit) FROM Master WHERE aCode <> 0 AND Date >= ? "
                                        "AND Date <= ? GROUP BY aCode, Code",
                                        {S(b).CurrentFyearFrom, S(b).CurrentFyearTo});
                     }});
    // The details of the one reference with most lines in the year, found by FindBusiest, read in
    // date, voucher and entry order.
    cases.push_back(
        {"ReferenceDetails",
         [](const ReportBooks& b) {
             Report r;
             BuildReferenceStatement(Db(b),
                                     {.Mode = ReferenceMode::Details,
                                      .Code = b.BusiestReference,
                                      .Dates = {S(b).CurrentFyearFrom, S(b).CurrentFyearTo}},
                                     r);
             return Built(r);
         },
         [](const ReportBooks& b) {
             return ReadAll(b,
                            "SELECT Voucher_No, Date, Code, Debit, Credit FROM Master "
                            "WHERE aCode = ? AND Date >= ? AND Date <= ? ORDER BY "
                            "Date, Voucher_No, Index_Rec",
                            {b.BusiestReference, S(b).CurrentFyearFrom, S(b).CurrentFyearTo});
         }});
    // Built through BuildBankCashBookOf, the builder TimeCashBookWindow times the window's Show
    // beside; the aggregate gives one row per voucher of the year with its first entry and its
    // totals.
    cases.push_back({"BankCashBook",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildBankCashBookOf(b, r);
                         return Built(r);
                     },
                     [](const ReportBooks& b) {
                         return ReadAll(b,
                                        "SELECT Fyear, Voucher_No, min(Index_Rec), sum(Debit), "
                                        "sum(Credit) FROM Master WHERE Date >= ? AND Date <= ? "
                                        "GROUP BY Fyear, Voucher_No ORDER BY Fyear, Voucher_No",
                                        {S(b).CurrentFyearFrom, S(b).CurrentFyearTo});
                     }});
    // Balances as of the busiest day; Date <= that day with no year filter, so every earlier line
    // counts.
    cases.push_back({"CashBankBalance",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildCashBankBalance(Db(b), {b.BusiestDay}, r);
                         return Built(r);
                     },
                     [](const ReportBooks& b) {
                         return ReadAll(b,
                                        "SELECT Master.Code, sum(Master.Debit), "
                                        "sum(Master.Credit) FROM Master JOIN Acc ON Acc.Accode = "
                                        "Master.Code JOIN SubLedger ON SubLedger.SubCode = "
                                        "Acc.SubCode WHERE SubLedger.Name IN (?, ?) AND "
                                        "Master.Date <= ? GROUP BY Master.Code",
                                        {CashSubLedgerName, BankSubLedgerName, b.BusiestDay});
                     }});
    // The aggregate reads the day's lines per voucher and account, then the cash sub-ledger's sums
    // before the day. The second query has no GROUP BY, so it always gives one row: a day with 300
    // groups counts 301.
    cases.push_back({"DayBook",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildDayBook(
                             Db(b),
                             {b.BusiestDay, S(b).CurrentBranchId, false, DayBookMode::Details}, r);
                         return Built(r);
                     },
                     [](const ReportBooks& b) {
                         return ReadAll(b,
                                        "SELECT Voucher_No, Code, sum(Debit), sum(Credit) FROM "
                                        "Master WHERE Date = ? GROUP BY Voucher_No, Code",
                                        {b.BusiestDay}) +
                                ReadAll(b,
                                        "SELECT sum(Master.Debit), sum(Master.Credit) FROM Master "
                                        "JOIN Acc ON Acc.Accode = Master.Code JOIN SubLedger ON "
                                        "SubLedger.SubCode = Acc.SubCode WHERE SubLedger.Name = ? "
                                        "AND Master.Date < ?",
                                        {CashSubLedgerName, b.BusiestDay});
                     }});
    // Unlike AccountSums, only the current year's lines, up to its last date.
    const auto yearSums = [](const ReportBooks& b) {
        return ReadAll(b,
                       "SELECT Code, sum(Debit), sum(Credit) FROM Master WHERE Fyear = ? AND "
                       "Date <= ? GROUP BY Code",
                       {S(b).CurrentFyear, S(b).CurrentFyearTo});
    };
    cases.push_back({"MonthlyComparison",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildMonthlyComparison(Db(b), {S(b).CurrentFyear, S(b).CurrentFyearTo}, r);
                         return Built(r);
                     },
                     yearSums});
    // The aggregate groups each account's lines of the year by the first seven characters of the
    // date.
    cases.push_back({"PeriodicBudget",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildPeriodicBudget(Db(b),
                                             {.Fyear = S(b).CurrentFyear,
                                              .FirstYear = FirstYearOf(S(b).CurrentFyearFrom),
                                              .Type = BudgetPeriodType::Monthly,
                                              .Side = BudgetSide::Income},
                                             r);
                         return Built(r);
                     },
                     [](const ReportBooks& b) {
                         return ReadAll(
                             b,
                             "SELECT Code, substr(Date, 1, 7), sum(Debit), sum(Credit) FROM Master "
                             "WHERE Fyear = ? GROUP BY Code, substr(Date, 1, 7)",
                             {S(b).CurrentFyear});
                     }});
    // At account level with the session's valuation method; the aggregate adds InflowSums to
    // StoreSums, which under "CV" reads the inflows too.
    cases.push_back({"StoreReport",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildStoreReport(Db(b),
                                          {.Range = {S(b).CurrentFyearFrom, S(b).CurrentFyearTo},
                                           .Fyear = S(b).CurrentFyear,
                                           .Level = PeriodLevel::Account,
                                           .ValuationMethod = S(b).ValuationMethod},
                                          r);
                         return Built(r);
                     },
                     [](const ReportBooks& b) { return StoreSums(b) + InflowSums(b); }});
    // Two cases from one loop, StockPositionCV and StockPositionCMV; method is captured by value,
    // since the lambda outlives the loop. Both share StockSums, so only the build differs between
    // the two methods.
    for (const QString method : {"CV", "CMV"})
        cases.push_back({"StockPosition" + method,
                         [method](const ReportBooks& b) {
                             Report r;
                             BuildStockPosition(Db(b),
                                                {StockItemClass::Stock,
                                                 {S(b).CurrentFyear, {}},
                                                 S(b).CurrentFyearTo,
                                                 0,
                                                 {},
                                                 method},
                                                r);
                             return Built(r);
                         },
                         StockSums});
    // The three loan reports share LoanSumsAndSchedules and are all taken as of the year's last
    // date; the ageing report also takes that date as its working date.
    cases.push_back({"LoanAgeing",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildLoanAgeingReport(Db(b),
                                               {.AsOf = S(b).CurrentFyearTo,
                                                .Mode = AgeingMode::All,
                                                .WorkingDate = S(b).CurrentFyearTo},
                                               r);
                         return Built(r);
                     },
                     LoanSumsAndSchedules});
    cases.push_back({"OverdueLoans",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildOverdueLoans(Db(b), {.Date = S(b).CurrentFyearTo, .Periodic = true},
                                           r);
                         return Built(r);
                     },
                     LoanSumsAndSchedules});
    cases.push_back({"LoanDues",
                     [](const ReportBooks& b) {
                         Report r;
                         BuildDueLoans(Db(b), {.Date = S(b).CurrentFyearTo}, r);
                         return Built(r);
                     },
                     LoanSumsAndSchedules});
    return cases;
}

} // namespace

// Each pick breaks ties on its own key after count(*) DESC, so the same books give the same
// account, reference, sub-ledger and day on every run.
void FindBusiest(ReportBooks& books)
{
    const Session& s = S(books);
    const QSqlDatabase db = Db(books);
    // Counted over the current year only, for the year's statements and the source statement.
    books.BusiestAccount =
        ScalarSql(db,
                  "SELECT Code FROM Master WHERE Fyear = ? GROUP BY Code ORDER BY count(*) DESC, "
                  "Code LIMIT 1",
                  {s.CurrentFyear})
            .toInt();
    // Counted over all years, so it can differ from BusiestAccount; LongStatement reads it from
    // FirstDate.
    books.LongestAccount =
        ScalarSql(db, "SELECT Code FROM Master GROUP BY Code ORDER BY count(*) DESC, Code LIMIT 1")
            .toInt();
    books.FirstDate = ScalarSql(db, "SELECT min(Date) FROM Master").toString();
    // aCode <> 0 leaves out lines without a reference, which would otherwise outnumber any single
    // reference.
    books.BusiestReference =
        ScalarSql(db,
                  "SELECT aCode FROM Master WHERE Fyear = ? AND aCode <> 0 GROUP BY aCode ORDER "
                  "BY count(*) DESC, aCode LIMIT 1",
                  {s.CurrentFyear})
            .toInt();
    // Fyear <= the current year, as in AccountsSummary's aggregate, so earlier years count too.
    books.BusiestSubLedger =
        ScalarSql(db,
                  "SELECT Acc.SubCode FROM Master JOIN Acc ON Acc.Accode = Master.Code WHERE "
                  "Master.Fyear <= ? GROUP BY Acc.SubCode ORDER BY count(*) DESC, Acc.SubCode "
                  "LIMIT 1",
                  {s.CurrentFyear})
            .toInt();
    // The busiest day of the current year, for CashBankBalance and DayBook.
    books.BusiestDay = ScalarSql(db,
                                 "SELECT Date FROM Master WHERE Fyear = ? GROUP BY Date ORDER BY "
                                 "count(*) DESC, Date LIMIT 1",
                                 {s.CurrentFyear})
                           .toString();
}

void BuildTrialBalanceOf(const ReportBooks& b, Report& r)
{
    // FinalPeriodOf(S(b), false, {}) is the same call the income statement and balance sheet
    // builds make, so all three cover the same period.
    BuildTrialLedger(Db(b), {.Period = FinalPeriodOf(S(b), false, {})}, r);
}

void BuildBankCashBookOf(const ReportBooks& b, Report& r)
{
    // TimeCashBookWindow sets the window's two date boxes to the same pair, so its Show and this
    // builder cover one range.
    BuildBankCashBook(Db(b), {S(b).CurrentFyearFrom, S(b).CurrentFyearTo}, r);
}

const std::vector<ReportCase>& ReportCases()
{
    // Built once on the first call and kept for the process; main registers pointers into it and
    // CashBookBuilder hands out a reference, which stay valid because nothing changes the vector
    // afterwards.
    static const std::vector<ReportCase> cases = MakeCases();
    return cases;
}
