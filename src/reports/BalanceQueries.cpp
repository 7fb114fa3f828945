// The balance queries of the final reports.
#include "reports/BalanceQueries.h"

#include "accounts/AccountLookups.h"
#include "accounts/ChartNames.h"
#include "accounts/OpeningBalances.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "inventory/FifoWalk.h"
#include "inventory/InventoryKinds.h"
#include "inventory/StockFigures.h"
#include "inventory/StockValuation.h"
#include "money/DecimalRounding.h"

namespace {

const QString kCurrentValueMethod = QStringLiteral("CMV");
const QString kCurrentYearType = QStringLiteral("PL");
const QString kBalanceSheetType = QStringLiteral("BS");

// CurrentYear keeps only the Master rows of the given fiscal year. UpToCurrentYear keeps every
// year up to and including it. A row whose year is NULL fails either comparison and drops out.
enum class YearRule { CurrentYear, UpToCurrentYear };

// A ledger or sub-ledger of type "PL" is summed over the current year alone. Any other type, an
// empty one among them, is summed over every year up to the current one.
YearRule RuleOfType(const QString& groupType)
{
    return TakesCurrentYear(groupType) ? YearRule::CurrentYear : YearRule::UpToCurrentYear;
}

// The period's conditions on Master: up to the end date when periodic, and the fiscal years of
// the rule.
QString PeriodCondition(const FinalPeriod& period, YearRule rule, SqlParams& params)
{
    // The text starts with " AND" so that it can follow a WHERE that already holds a condition.
    // Its values go into params after whatever the caller put there, so the caller's own '?' must
    // come earlier in the query text.
    QString sql;
    if (period.Periodic) {
        sql += " AND Master.Date <= ?";
        params << period.EndDate;
    }
    // For example, with Fyear 5 the current-year rule keeps year 5 only, and the other rule keeps
    // every year up to and including 5.
    sql += rule == YearRule::CurrentYear ? " AND Master.Fyear = ?" : " AND Master.Fyear <= ?";
    params << period.Fyear;
    return sql;
}

// Only the profit-and-loss account is left out: an account without a name is another account.
const QString kNotProfitLoss = QStringLiteral(" AND coalesce(Acc.Name, '') <> ?");

// The debit and credit sums of the rows that `fromWhere` keeps, and whether any row matched.
struct Sums {
    // Found is false when no row matched, so a caller can tell "no rows" from sums that cancel to
    // zero.
    bool Found = false;
    Money Dr;
    Money Cr;
};

Sums ReadSums(const QSqlDatabase& db, const QString& fromWhere, const SqlParams& params)
{
    // count(*) is read with the sums because SQL sum() over no rows gives NULL, not zero.
    const std::vector<SqlRow> rows =
        RowsSql(db, "SELECT count(*), sum(Master.Debit), sum(Master.Credit) " + fromWhere, params);
    // When there is no result row or the count is zero, the default Sums comes back: Found false
    // and default Money amounts.
    if (rows.empty() || rows.front().at(0).toLongLong() == 0)
        return {};
    return {true, AmountOf(rows.front().at(1)), AmountOf(rows.front().at(2))};
}

// The result is Cr minus Dr: Dr 1,000.00 and Cr 1,500.00 give 500.00. When no row matched, the
// result is std::nullopt instead of 0.
std::optional<Money> CreditBalance(const Sums& sums)
{
    if (!sums.Found)
        return std::nullopt;
    return sums.Cr - sums.Dr;
}

// Joins every account of each sub-ledger to its Master lines and keeps one ledger's sub-ledgers.
// Its '?' is the ledger code, so lcode must be the first value in params.
const QString kLedgerAccounts =
    QStringLiteral("FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode "
                   "INNER JOIN Master ON Acc.Accode = Master.Code WHERE SubLedger.LCode = ?");

Sums LedgerSums(const QSqlDatabase& db, const FinalPeriod& period, int lcode, YearRule rule)
{
    // The values follow the placeholders in order: the ledger code, the profit-and-loss name of
    // kNotProfitLoss, then the values PeriodCondition appends.
    SqlParams params{lcode, ProfitLossName};
    const QString where = kLedgerAccounts + kNotProfitLoss + PeriodCondition(period, rule, params);
    return ReadSums(db, where, params);
}

// Cr - Dr of the income and expense groups' rows of the current year, up to the end date when
// periodic and then from the From date when one is given.
Money ProfitOfYear(const QSqlDatabase& db, const FinalPeriod& period,
                   const std::optional<QString>& fromDate)
{
    // The two group names fill the IN (?, ?) before any date or year value is appended.
    SqlParams params{IncomeGroupName, ExpenseGroupName};
    // The group table's name is quoted because DEFAULT is an SQL keyword.
    QString sql = "FROM " + QuoteName("Default") +
                  " g INNER JOIN Ledger ON g.DID = Ledger.DID "
                  "INNER JOIN SubLedger ON Ledger.Lcode = SubLedger.LCode "
                  "INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode "
                  "INNER JOIN Master ON Acc.Accode = Master.Code WHERE g.Name IN (?, ?)";
    // The From date narrows the sum only in a periodic report. Otherwise the profit runs from the
    // year's start.
    if (period.Periodic && fromDate) {
        sql += " AND Master.Date >= ?";
        params << *fromDate;
    }
    sql += PeriodCondition(period, YearRule::CurrentYear, params);
    const Sums sums = ReadSums(db, sql, params);
    // With no matching row both sums are default Money, so the caller gets their difference and
    // never "nothing found".
    return sums.Cr - sums.Dr;
}

Sums StockLedgerSums(const QSqlDatabase& db, const FinalPeriod& period)
{
    SqlParams params{StockLedgerName};
    // Every line of the stock ledger's accounts in the current year, whatever the voucher. SalesAC
    // and PurchaseAC each run this query and take opposite columns.
    const QString sql = "FROM Ledger INNER JOIN SubLedger ON Ledger.Lcode = SubLedger.LCode "
                        "INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode "
                        "INNER JOIN Master ON Acc.Accode = Master.Code WHERE Ledger.Name = ?" +
                        PeriodCondition(period, YearRule::CurrentYear, params);
    return ReadSums(db, sql, params);
}

} // namespace

FinalPeriod FinalPeriodOf(const Session& session, bool periodic, const QString& toDate)
{
    // When the report is not periodic, toDate is ignored and the year's last day becomes the end
    // date.
    return {session.CurrentFyear, periodic, periodic ? toDate : session.CurrentFyearTo};
}

bool TakesCurrentYear(const QString& groupType)
{
    return groupType == kCurrentYearType;
}

YearRangeRows YearRangeRowsOf(const YearRange& range, bool currentYearOnly)
{
    // The dates are compared as strings. beforeYear is true only when a From is given, the year's
    // first day is known, and From comes before that day.
    const bool beforeYear =
        range.From && !range.FyearFrom.isEmpty() && *range.From < range.FyearFrom;
    YearRangeRows rows;
    MasterCondition& moved = rows.Movement;
    // The movement always pins the current fiscal year; From and To only narrow it further.
    moved.Sql = QStringLiteral("Master.Fyear = ?");
    moved.Params << range.Fyear;
    if (range.From) {
        moved.Sql += QStringLiteral(" AND Master.Date >= ?");
        // A From before the year's first day is raised to that day, because the part of the range
        // before it is carried in BroughtForward.
        moved.Params << (beforeYear ? range.FyearFrom : *range.From);
    }
    if (range.To) {
        moved.Sql += QStringLiteral(" AND Master.Date <= ?");
        moved.Params << *range.To;
    }
    // The parentheses let the caller OR this condition with BroughtForward without the ANDs
    // binding across the two.
    moved.Sql = '(' + moved.Sql + ')';

    MasterCondition& before = rows.BroughtForward;
    if (beforeYear) {
        before.Sql =
            QStringLiteral("(Master.Fyear = ? OR (Master.Fyear <= ? AND Master.Date < ?))");
        // For example, year 5 starts on day D and From is earlier: the opening voucher's rows are
        // brought forward, along with every line of years up to 5 dated before D.
        before.Params << kOpeningFyear << range.Fyear << range.FyearFrom;
    } else if (currentYearOnly) {
        if (range.From) {
            before.Sql = QStringLiteral("(Master.Fyear = ? AND Master.Date < ?)");
            before.Params << range.Fyear << *range.From;
        } else {
            // (1 = 0) matches no row, so a current-year-only account with no From opens at nothing
            // and adds no values.
            before.Sql = QStringLiteral("(1 = 0)");
        }
    } else if (range.From) {
        // The earlier years' lines are dated before the year's first day (a year's dates hold
        // its lines): by date, a range that lies before the year still closes at its To.
        before.Sql =
            QStringLiteral("(Master.Fyear = ? OR (Master.Fyear <= ? AND Master.Date < ?))");
        before.Params << kOpeningFyear << range.Fyear << *range.From;
    } else {
        // Without a From, an account that sums every year brings forward every line of an earlier
        // year.
        before.Sql = QStringLiteral("(Master.Fyear < ?)");
        before.Params << range.Fyear;
    }
    return rows;
}

MasterCondition YearRowsOfType(const QString& typeColumn, int fyear)
{
    // Each row chooses its branch by its own type column. A "PL" row counts only in fyear; any
    // other row, a NULL type included, counts in every year up to fyear. The four values follow
    // the four placeholders.
    return {"((" + typeColumn + " = ? AND Master.Fyear = ?) OR (coalesce(" + typeColumn +
                ", '') <> ? AND Master.Fyear <= ?))",
            {kCurrentYearType, fyear, kCurrentYearType, fyear}};
}

std::vector<AccountYearColumns> ReadSubLedgerYearColumns(const QSqlDatabase& db, int subCode,
                                                         const YearRange& range)
{
    // The sub-ledger's type is read once, and it sets the brought-forward rule for all its
    // accounts.
    const YearRangeRows rows =
        YearRangeRowsOf(range, TakesCurrentYear(GetSubLedgerType(db, subCode)));
    const QString& before = rows.BroughtForward.Sql;
    const QString& moved = rows.Movement.Sql;
    SqlParams params;
    // The values follow the placeholders in the order the text places them: the brought-forward
    // condition twice, for the opening Dr and Cr, then the movement twice, then the sub-ledger
    // code, then each condition once more in the WHERE.
    params << rows.BroughtForward.Params << rows.BroughtForward.Params << rows.Movement.Params
           << rows.Movement.Params << subCode << rows.BroughtForward.Params << rows.Movement.Params;
    std::vector<AccountYearColumns> accounts;
    // CASE without ELSE gives NULL for rows outside a window, and sum() skips NULL. An account
    // appears only when at least one of its rows falls in either window.
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT Acc.Accode, Acc.Name, sum(CASE WHEN " + before +
                     " THEN Master.Debit END), sum(CASE WHEN " + before +
                     " THEN Master.Credit END), sum(CASE WHEN " + moved +
                     " THEN Master.Debit END), sum(CASE WHEN " + moved +
                     " THEN Master.Credit END) FROM Acc JOIN Master ON Master.Code = "
                     "Acc.Accode WHERE Acc.SubCode = ? AND (" +
                     before + " OR " + moved +
                     ") GROUP BY Acc.Accode, Acc.Name ORDER BY Acc.Name, Acc.Accode",
                 params))
        accounts.push_back({r.at(0).toInt(), r.at(1).toString(), AmountOf(r.at(2)),
                            AmountOf(r.at(3)), AmountOf(r.at(4)), AmountOf(r.at(5))});
    return accounts;
}

std::optional<Money> GetlBal(const QSqlDatabase& db, const FinalPeriod& period, int lcode)
{
    // The ledger's type picks the year rule, so a "PL" ledger sums the current year alone.
    const YearRule rule = RuleOfType(GetLedgerType(db, lcode));
    return CreditBalance(LedgerSums(db, period, lcode, rule));
}

std::optional<Money> GetlBalAst(const QSqlDatabase& db, const FinalPeriod& period, int lcode)
{
    const std::optional<Money> credit =
        CreditBalance(LedgerSums(db, period, lcode, YearRule::UpToCurrentYear));
    if (!credit)
        return std::nullopt;
    return -*credit;
}

std::optional<Money> GetSubBal(const QSqlDatabase& db, const FinalPeriod& period, int subCode)
{
    // Unlike the ledger sums, no profit-and-loss filter is appended here.
    SqlParams params{subCode};
    const QString sql =
        "FROM Acc INNER JOIN Master ON Acc.Accode = Master.Code WHERE Acc.SubCode = ?" +
        PeriodCondition(period, RuleOfType(GetSubLedgerType(db, subCode)), params);
    return CreditBalance(ReadSums(db, sql, params));
}

int CountSubLedgerAccounts(const QSqlDatabase& db, int fyear, int subCode)
{
    // One row of sums comes back per account that has Master lines. An account with no line never
    // appears, so it is never counted.
    const std::vector<SqlRow> accounts = RowsSql(
        db,
        "SELECT sum(Master.Debit), sum(Master.Credit) FROM Acc INNER JOIN Master ON "
        "Acc.Accode = Master.Code WHERE Acc.SubCode = ?" +
            kNotProfitLoss + " AND (Master.Fyear IS NULL OR Master.Fyear <= ?) GROUP BY Acc.Accode",
        {subCode, ProfitLossName, fyear});
    int count = 0;
    for (const SqlRow& sums : accounts)
        if (AmountOf(sums.at(0)) != AmountOf(sums.at(1)))
            ++count;
    return count;
}

Money GetProfitBS(const QSqlDatabase& db, const FinalPeriod& period)
{
    // No From date is given, so the profit runs from the year's start up to the end date.
    return ProfitOfYear(db, period, std::nullopt);
}

Money GetProfitPL(const QSqlDatabase& db, const FinalPeriod& period, const QString& fromDate)
{
    return ProfitOfYear(db, period, fromDate);
}

Money SalesAC(const QSqlDatabase& db, const FinalPeriod& period)
{
    return StockLedgerSums(db, period).Cr;
}

Money PurchaseAC(const QSqlDatabase& db, const FinalPeriod& period)
{
    return StockLedgerSums(db, period).Dr;
}

Money STKJrn(const QSqlDatabase& db, const FinalPeriod& period)
{
    // Only rows of stock accounts (Acc.Stock not 0) in stock-journal vouchers count. The sign is
    // Dr - Cr, the opposite of the balance queries.
    SqlParams params{kStockJournalType};
    const QString sql = "FROM Acc INNER JOIN Master ON Acc.Accode = Master.Code "
                        "WHERE Acc.Stock <> 0 AND Master.Vtype = ?" +
                        PeriodCondition(period, YearRule::CurrentYear, params);
    const Sums sums = ReadSums(db, sql, params);
    return sums.Dr - sums.Cr;
}

CostOfGoodsSold GetCGSExp(const QSqlDatabase& db, const FinalPeriod& period)
{
    SqlParams params;
    // SubLedger.CGS picks the sub-ledgers. No placeholder comes before the period's values, so
    // params starts empty.
    const QString sql = "FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode "
                        "INNER JOIN Master ON Acc.Accode = Master.Code WHERE SubLedger.CGS <> 0" +
                        PeriodCondition(period, YearRule::CurrentYear, params);
    const Sums sums = ReadSums(db, sql, params);
    return {sums.Dr, sums.Cr};
}

double GetStockB(const QSqlDatabase& db, const FinalPeriod& period, const QString& method)
{
    std::vector<HeldItem> items;
    for (const EarlierStock& item :
         ReadHeldStock(db, "(m.Date <= ? OR " + OpeningLineSql("m") + ") AND m.Fyear <= ?",
                       {period.EndDate, period.Fyear}))
        items.push_back({item.Code, item.Qty});
    return HeldStockValue(db, StockCut::EndOf(period.EndDate, period.Fyear), method, items);
}

FinalStock ReadFinalStock(const QSqlDatabase& db, const FinalPeriod& period, const QString& method)
{
    // The stock items by name, the order in which their values add up, and then their lines up
    // to the current year, each summed into the windows it falls in: up to the end date (the
    // closing quantities) and the earlier years (the opening ones). An item is in a window's
    // list when any of its lines is.
    const std::vector<SqlRow> items =
        RowsSql(db, "SELECT Accode, Prate FROM Acc WHERE Stock <> 0 ORDER BY Name, Accode");
    std::vector<int> codes;
    codes.reserve(items.size());
    for (const SqlRow& r : items)
        codes.push_back(r.at(0).toInt());
    // One read gives each item's quantities and line counts for both windows.
    const QHash<int, HeldQuantities> held =
        ReadHeldQuantities(db, codes, period.EndDate, period.Fyear);
    std::vector<HeldItem> closing;
    std::vector<EarlierStock> earlier;
    for (const SqlRow& r : items) {
        const int code = r.at(0).toInt();
        const auto found = held.constFind(code);
        // An item with no line in either window is left out of both lists.
        if (found == held.cend())
            continue;
        // LinesUpTo and EarlierLines count lines, so an item whose lines net to a zero quantity
        // still enters the list.
        if (found->LinesUpTo > 0)
            closing.push_back({code, found->UpTo});
        if (found->EarlierLines > 0)
            earlier.push_back({code, found->Earlier, r.at(1).toDouble()});
    }
    // Both in the items' order, as the year before summed its closing stock.
    return {HeldStockValue(db, StockCut::EndOf(period.EndDate, period.Fyear), method, closing),
            CalcOpeningStock(db, period.Fyear, method, earlier)};
}

double GetStockLast(const QSqlDatabase& db, const FinalPeriod& period, const QString& date,
                    const QString& method)
{
    const std::vector<EarlierStock> items = ReadEarlierStock(db, period.Fyear);
    std::vector<int> codes;
    for (const EarlierStock& item : items)
        codes.push_back(item.Code);
    double total = 0;
    // QHash::value gives 0 for a missing code, so an item with no earlier purchase rate falls back
    // to its Acc.Prate.
    if (method == kCurrentValueMethod) {
        const QHash<int, double> prior =
            ReadLatestPurchaseRates(db, codes, {period.Fyear, {}}, RateCut::BeforePeriod);
        for (const EarlierStock& item : items) {
            double rate = prior.value(item.Code);
            if (rate == 0)
                rate = item.Prate;
            // The quantity is rounded half away from zero to two decimals before it is multiplied;
            // 2.125 becomes 2.13.
            total += rate * RoundHalfAway(item.Qty, 2);
        }
        return total;
    }
    // The batches up to `date` are read once for all the items, and each item's quantity is then
    // walked first in, first out over its own batches.
    const ItemBatches batches(ReadItemBatches(db, codes, BatchWindow::UpTo(date)));
    for (const EarlierStock& item : items)
        total += FifoHeldValue(batches.Of(item.Code), item.Qty);
    return total;
}

Money GetPL(const QSqlDatabase& db, const FinalPeriod& period)
{
    // The values in placeholder order: the account type, the profit-and-loss name, then the
    // period's values.
    SqlParams params{kBalanceSheetType, ProfitLossName};
    const QString sql = "FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode "
                        "INNER JOIN Master ON Acc.Accode = Master.Code WHERE Acc.ACTYPE = ?" +
                        kNotProfitLoss + PeriodCondition(period, YearRule::UpToCurrentYear, params);
    const Sums sums = ReadSums(db, sql, params);
    return sums.Cr - sums.Dr;
}
