// The set-based reads behind the stock reports. Months compare as the first seven characters
// of a BsDate text.
#include "inventory/StockFigures.h"

#include "accounts/ChartNames.h"
#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"

#include <QSqlQuery>

namespace {

const QString kOpeningBalanceType = QStringLiteral("Opening Balance");

// The ledgers of the class, as an IN list of bound names.
QString LedgerCondition(StockItemClass itemClass, SqlParams& params)
{
    switch (itemClass) {
    case StockItemClass::FixedAssets:
        params << FixedAssetsLedgerName;
        return "Ledger.Name IN (?)";
    case StockItemClass::Stock:
        params << StockLedgerName;
        return "Ledger.Name IN (?)";
    case StockItemClass::All:
        break;
    }
    params << FixedAssetsLedgerName << StockLedgerName;
    return "Ledger.Name IN (?, ?)";
}

const QString kItemJoins = " INNER JOIN SubLedger ON SubLedger.SubCode = Acc.SubCode"
                           " INNER JOIN Ledger ON Ledger.Lcode = SubLedger.LCode";

double Number(const QVariant& value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

// Rows of (code, number) as a table.
QHash<int, double> CodeNumbers(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    QHash<int, double> result;
    QSqlQuery q = RunSql(db, sql, params);
    while (NextRow(q))
        result.insert(q.value(0).toInt(), Number(q.value(1)));
    return result;
}

// The rate of each item's latest row among the purchase and opening rows that the condition
// keeps: the latest date (a missing date is the earliest), of one date the last line. Picked
// while reading rather than by a sort on the server, which no index serves and which costs the
// embedded engine many times the reading.
QHash<int, double> LatestRates(const QSqlDatabase& db, const QString& condition, SqlParams params)
{
    struct Latest {
        QString Date;
        qint64 Line = 0;
        double Rate = 0;
    };
    QHash<int, Latest> latest;
    params.prepend(kOpeningBalanceType);
    params.prepend(kPurchaseType);
    QSqlQuery q = RunSql(db,
                         "SELECT Code, Date, Index_Rec, Rate FROM Master WHERE Vtype IN (?, ?) "
                         "AND " +
                             condition,
                         params);
    while (NextRow(q)) {
        const Latest row{q.value(1).toString(), q.value(2).toLongLong(), Number(q.value(3))};
        const int code = q.value(0).toInt();
        const auto it = latest.find(code);
        if (it == latest.end()) {
            latest.insert(code, row);
            continue;
        }
        const int c = QString::compare(row.Date, it->Date);
        if (c > 0 || (c == 0 && row.Line > it->Line))
            *it = row;
    }
    QHash<int, double> rates;
    for (auto it = latest.cbegin(); it != latest.cend(); ++it)
        rates.insert(it.key(), it->Rate);
    return rates;
}

} // namespace

std::vector<StockItem> ReadStockItems(const QSqlDatabase& db, const StockItemFilter& filter)
{
    SqlParams params;
    QString sql = "SELECT SubLedger.SubCode, SubLedger.Name, Acc.Accode, Acc.Name, Acc.BigUnit, "
                  "Acc.Prate FROM Acc" +
                  kItemJoins + " WHERE " + LedgerCondition(filter.Class, params);
    if (filter.Class == StockItemClass::Stock)
        sql += " AND Acc.Stock <> 0";
    else if (filter.Class == StockItemClass::FixedAssets)
        sql += " AND Acc.Stock = 0";
    if (!filter.NamePrefix.isEmpty()) {
        const SqlCondition name =
            BeginsWith("Acc.Name", ColumnWidth("Acc", "Name"), filter.NamePrefix);
        sql += " AND " + name.Sql;
        params << name.Value;
    }
    if (filter.SubCode != 0) {
        sql += " AND SubLedger.SubCode = ?";
        params << filter.SubCode;
    }
    if (filter.WithLinesOnly)
        sql += " AND EXISTS (SELECT 1 FROM Master WHERE Master.Code = Acc.Accode)";
    sql += " ORDER BY SubLedger.SubCode, Acc.Name, Acc.Accode";

    std::vector<StockItem> items;
    QSqlQuery q = RunSql(db, sql, params);
    while (NextRow(q))
        items.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(),
                         q.value(3).toString(), q.value(4).toString(), Number(q.value(5))});
    return items;
}

QHash<int, double> ReadOpeningQuantities(const QSqlDatabase& db, const StockPeriod& period)
{
    const QString sums =
        "SELECT Code, coalesce(sum(PQty), 0) - coalesce(sum(SQty), 0) FROM Master WHERE ";
    if (period.Month.isEmpty())
        return CodeNumbers(db, sums + "Fyear < ? GROUP BY Code", {period.Fyear});
    return CodeNumbers(db, sums + "Fyear <= ? AND substr(Date, 1, 7) < ? GROUP BY Code",
                       {period.Fyear, period.Month});
}

QHash<int, double> ReadLatestPurchaseRates(const QSqlDatabase& db, const StockPeriod& period,
                                           RateCut cut)
{
    SqlParams params;
    QString window;
    if (period.Month.isEmpty()) {
        window = cut == RateCut::BeforePeriod ? "Fyear < ?" : "Fyear <= ?";
        params << period.Fyear;
    } else {
        window = cut == RateCut::BeforePeriod ? "Fyear <= ? AND substr(Date, 1, 7) < ?"
                                              : "Fyear <= ? AND substr(Date, 1, 7) <= ?";
        params << period.Fyear << period.Month;
    }
    return LatestRates(db, window, params);
}

QHash<int, double> ReadLatestPurchaseRatesUpTo(const QSqlDatabase& db, const QString& date,
                                               int fyear)
{
    return LatestRates(db, "Date <= ? AND Fyear <= ?", {date, fyear});
}

QHash<int, double> ReadLatestPurchaseRatesBefore(const QSqlDatabase& db, const QString& date,
                                                 int fyear)
{
    return LatestRates(db, "Date < ? AND Fyear <= ?", {date, fyear});
}

QHash<int, double> ReadLastNonZeroPurchaseRates(const QSqlDatabase& db, int fyear)
{
    return LatestRates(db, "Fyear <= ? AND Rate <> 0", {fyear});
}

QHash<int, StockMovement> ReadStockMovements(const QSqlDatabase& db, StockItemClass itemClass,
                                             const StockPeriod& period)
{
    SqlParams params;
    QString sql = "SELECT Master.Code, sum(Master.PQty), sum(Master.SQty), sum(Master.Debit), "
                  "sum(Master.Credit) FROM Master INNER JOIN Acc ON Acc.Accode = Master.Code" +
                  kItemJoins + " WHERE " + LedgerCondition(itemClass, params) +
                  " AND Master.Fyear = ?";
    params << period.Fyear;
    if (!period.Month.isEmpty()) {
        sql += " AND substr(Master.Date, 1, 7) = ?";
        params << period.Month;
    }
    sql += " GROUP BY Master.Code";

    QHash<int, StockMovement> result;
    QSqlQuery q = RunSql(db, sql, params);
    while (NextRow(q))
        result.insert(q.value(0).toInt(), {Number(q.value(1)), Number(q.value(2)),
                                           Number(q.value(3)), Number(q.value(4))});
    return result;
}

QHash<int, double> ReadSentToFieldStores(const QSqlDatabase& db)
{
    return CodeNumbers(db,
                       "SELECT Code, coalesce(sum(Sqty), 0) - coalesce(sum(Rqty), 0) "
                       "FROM TranStores GROUP BY Code",
                       {});
}
