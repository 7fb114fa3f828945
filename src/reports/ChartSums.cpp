// The set-based reads behind the final reports.
#include "reports/ChartSums.h"

#include "accounts/ChartNames.h"
#include "db/CodeRuns.h"
#include "db/Sql.h"
#include "db/SqlName.h"

#include <QSqlQuery>

bool ChartAccount::IsProfitLoss() const
{
    return Name == ProfitLossName;
}

std::vector<ChartAccount> ReadChartAccounts(const QSqlDatabase& db)
{
    QSqlQuery q = RunSql(db, "SELECT Acc.Accode, Acc.Name, Acc.SubCode, SubLedger.Name, "
                             "SubLedger.Type, Acc.Stock, SubLedger.CGS, Ledger.Lcode, Ledger.Name, "
                             "Ledger.Type, g.Name FROM Acc "
                             "INNER JOIN SubLedger ON SubLedger.SubCode = Acc.SubCode "
                             "LEFT JOIN Ledger ON Ledger.Lcode = SubLedger.LCode LEFT JOIN " +
                                 QuoteName("Default") +
                                 " g ON g.DID = Ledger.DID ORDER BY Acc.SubCode, Acc.Accode");
    std::vector<ChartAccount> chart;
    while (NextRow(q)) {
        ChartAccount a{.Accode = q.value(0).toInt(),
                       .Name = q.value(1).toString(),
                       .SubCode = q.value(2).toInt(),
                       .SubName = q.value(3).toString(),
                       .SubType = q.value(4).toString(),
                       .IsStock = IsSet(q.value(5)),
                       .IsCostOfGoodsSold = IsSet(q.value(6))};
        if (!q.value(7).isNull()) {
            a.Lcode = q.value(7).toInt();
            a.LedgerName = q.value(8).toString();
            a.LedgerType = q.value(9).toString();
            a.GroupName = q.value(10).toString();
        }
        chart.push_back(std::move(a));
    }
    return chart;
}

Money AccountSums::ByYearRule(const QString& groupType) const
{
    return TakesCurrentYear(groupType) ? CurrentYear : UpToYear;
}

AccountSumsQuery AccountSumsSql(const FinalPeriod& period)
{
    // One pass over a covering index in (Code, Fyear) order, which needs no sort: the year
    // rules are folded afterwards over a few rows per account.
    AccountSumsQuery q{.Sql = "SELECT Code, Fyear, sum(Debit), sum(Credit)"};
    if (period.Periodic) {
        q.Sql += ", sum(CASE WHEN Date <= ? THEN Debit END), "
                 "sum(CASE WHEN Date <= ? THEN Credit END)";
        q.Params << period.EndDate << period.EndDate;
    }
    q.Sql += " FROM Master WHERE Code IS NOT NULL GROUP BY Code, Fyear";
    return q;
}

QHash<int, AccountSums> ReadAccountSums(const QSqlDatabase& db, const FinalPeriod& period)
{
    const AccountSumsQuery query = AccountSumsSql(period);
    QHash<int, AccountSums> sums;
    QSqlQuery q = RunSql(db, query.Sql, query.Params);
    while (NextRow(q)) {
        const QVariant fyear = q.value(1);
        if (!fyear.isNull() && fyear.toInt() > period.Fyear)
            continue;
        AccountSums& s = sums[q.value(0).toInt()];
        const Money anyDate = AmountOf(q.value(3)) - AmountOf(q.value(2));
        const Money inPeriod =
            period.Periodic ? AmountOf(q.value(5)) - AmountOf(q.value(4)) : anyDate;
        s.NoLaterYearAnyDate += anyDate;
        s.NoLaterYear += inPeriod;
        if (fyear.isNull())
            continue;
        s.UpToYear += inPeriod;
        if (fyear.toInt() == period.Fyear)
            s.CurrentYear += inPeriod;
    }
    return sums;
}

QHash<int, int> SubLedgerAccountCounts(const std::vector<ChartAccount>& chart,
                                       const QHash<int, AccountSums>& sums)
{
    QHash<int, int> counts;
    for (const ChartAccount& a : chart) {
        const auto found = sums.constFind(a.Accode);
        if (!a.IsProfitLoss() && found != sums.cend() && !found->NoLaterYearAnyDate.IsZero())
            ++counts[a.SubCode];
    }
    return counts;
}

QHash<int, DebitCredit> ReadDebitCreditSums(const QSqlDatabase& db, const MasterRows& rows)
{
    // The dates are conditions of the sums, not of the rows: one pass over a covering index in
    // code order reads fewer pages than the date index's look-ups into the table.
    QStringList dates;
    SqlParams dateParams;
    const std::pair<const std::optional<QString>&, const char*> limits[] = {
        {rows.FromDate, "Date >= ?"}, {rows.ToDate, "Date <= ?"}, {rows.BeforeDate, "Date < ?"}};
    for (const auto& [date, condition] : limits)
        if (date) {
            dates << condition;
            dateParams << *date;
        }
    QString sql = "SELECT Code, sum(Debit), sum(Credit)";
    SqlParams params;
    if (!dates.isEmpty()) {
        const QString when = "CASE WHEN " + dates.join(" AND ");
        sql = "SELECT Code, sum(" + when + " THEN Debit END), sum(" + when + " THEN Credit END)";
        params << dateParams << dateParams;
    }
    sql += " FROM Master WHERE Code IS NOT NULL";
    if (rows.Fyear) {
        sql += rows.UpToFyear ? " AND Fyear <= ?" : " AND Fyear = ?";
        params << *rows.Fyear;
    }
    QHash<int, DebitCredit> sums;
    QSqlQuery q = RunSql(db, sql + " GROUP BY Code", params);
    while (NextRow(q))
        sums.insert(q.value(0).toInt(), {AmountOf(q.value(1)), AmountOf(q.value(2))});
    return sums;
}

TradingFigures ReadTradingFigures(const QSqlDatabase& db, const FinalPeriod& period)
{
    // Only the rows of the stock ledger's accounts, the stock items and the cost-of-goods-sold
    // sub-ledgers' accounts are read, through the account's index: their codes are read first
    // and bound as values (asked for through Acc in the same statement, PostgreSQL read the
    // whole of Master), and the CROSS JOIN keeps the embedded engine's loop over the accounts
    // outside (it would read the year's rows first).
    const QString accounts = "FROM Acc LEFT JOIN SubLedger ON SubLedger.SubCode = Acc.SubCode "
                             "LEFT JOIN Ledger ON Ledger.Lcode = SubLedger.LCode";
    const QString traded = "(Ledger.Name = ? OR Acc.Stock <> 0 OR SubLedger.CGS <> 0)";
    std::vector<int> codes;
    QSqlQuery listed =
        RunSql(db, "SELECT Acc.Accode " + accounts + " WHERE " + traded, {StockLedgerName});
    while (NextRow(listed))
        codes.push_back(listed.value(0).toInt());

    // Each run's sums added up: a single run, as a rule, gives the statement's own sums.
    double sums[4] = {};
    ForCodeRuns(codes, [&](std::span<const int> run) {
        SqlParams params{StockLedgerName, StockLedgerName, StockLedgerName, period.Fyear};
        QString sql = "SELECT sum(CASE WHEN Ledger.Name = ? THEN Master.Credit END), "
                      "sum(CASE WHEN Ledger.Name = ? THEN Master.Debit END), "
                      "sum(CASE WHEN SubLedger.CGS <> 0 THEN Master.Debit END), "
                      "sum(CASE WHEN SubLedger.CGS <> 0 THEN Master.Credit END) " +
                      accounts + " CROSS JOIN Master WHERE Master.Code = Acc.Accode AND " + traded +
                      " AND Master.Fyear = ?";
        if (period.Periodic) {
            sql += " AND Master.Date <= ?";
            params << period.EndDate;
        }
        sql += " AND Master.Code IN (" + BindList(params, run) + ")";
        const SqlRow r = RowsSql(db, sql, params).at(0);
        for (int i = 0; i < 4; ++i)
            sums[i] += r.at(i).toDouble();
    });
    const auto amount = [&](int i) { return Money::FromRupeesChecked(sums[i]); };
    return {.Sales = amount(0), .Purchases = amount(1), .CostOfGoodsSold = {amount(2), amount(3)}};
}

Money ProfitOfYear(const std::vector<ChartAccount>& chart, const QHash<int, AccountSums>& sums)
{
    Money profit;
    for (const ChartAccount& a : chart)
        if (a.GroupName == IncomeGroupName || a.GroupName == ExpenseGroupName)
            profit += sums.value(a.Accode).CurrentYear;
    return profit;
}
