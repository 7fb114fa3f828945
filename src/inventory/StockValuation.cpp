// Stock valuation on the office books.
#include "inventory/StockValuation.h"

#include "db/Sql.h"
#include "inventory/FifoWalk.h"
#include "inventory/InventoryKinds.h"
#include "inventory/StockFigures.h"
#include "inventory/ValuationSetting.h"
#include "money/DecimalRounding.h"
#include "money/Money.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>

std::vector<EarlierStock> ReadEarlierStock(const QSqlDatabase& db, int currentFyear)
{
    const auto rows =
        RowsSql(db,
                "SELECT a.Accode, coalesce(Sum(m.PQty), 0) - coalesce(Sum(m.SQty), "
                "0), a.Prate FROM Acc a INNER JOIN Master m ON a.Accode = m.Code "
                "WHERE m.Fyear < ? AND a.Stock <> 0 GROUP BY a.Accode, a.Name, a.Prate "
                "ORDER BY a.Name, a.Accode",
                {currentFyear});
    std::vector<EarlierStock> items;
    items.reserve(rows.size());
    for (const SqlRow& r : rows)
        items.push_back({r[0].toInt(), r[1].toDouble(), r[2].toDouble()});
    return items;
}

std::vector<StockBatch> ReadInflowBatches(const QSqlDatabase& db, const BatchWindow& window,
                                          int code)
{
    SqlParams params{kPurchaseReturnType, kPurchaseReturnType, kPurchaseType,
                     kOpeningBalanceType, kPurchaseReturnType, code};
    const QString sql = "SELECT Code, Date, CASE WHEN Vtype = ? THEN SQty ELSE PQty END, Rate, "
                        "Index_Rec, CASE WHEN Vtype = ? THEN 1 ELSE 0 END FROM Master WHERE "
                        "Vtype IN (?, ?, ?) AND Code = ? AND " +
                        BatchWindowSql(window, params);
    // Sorted here, a missing date first, then by date and line: the engines put a missing date
    // at opposite ends.
    QSqlQuery q = RunSql(db, sql, params);
    std::vector<StockEntry> entries;
    while (NextRow(q))
        entries.push_back({{q.value(0).toInt(), q.value(1).toString(), q.value(2).toDouble(),
                            q.value(3).toDouble(), q.value(4).toLongLong()},
                           q.value(5).toInt() != 0});
    std::sort(entries.begin(), entries.end(), [](const StockEntry& a, const StockEntry& b) {
        if (const int c = QString::compare(a.Batch.Date, b.Batch.Date); c != 0)
            return c < 0;
        return a.Batch.Line < b.Batch.Line;
    });
    for (size_t i = 1; i < entries.size(); ++i)
        entries[i].Day = entries[i - 1].Day + (entries[i].Batch.Date != entries[i - 1].Batch.Date);
    return BatchesAfterReturns(entries);
}

QString BatchWindowSql(const BatchWindow& window, SqlParams& params)
{
    switch (window.kind) {
    case BatchWindow::Kind::UpToDate:
        params << window.Date;
        return "Date <= ?";
    case BatchWindow::Kind::BeforeDate:
        params << window.Date;
        return "Date < ?";
    case BatchWindow::Kind::EarlierYears:
        break;
    }
    params << window.Fyear;
    return "Fyear < ?";
}

namespace {
// The sales and issues less the sales returns, over Master's lines of the condition.
const QString kIssuedSql =
    QStringLiteral("SELECT coalesce(Sum(CASE WHEN Vtype = ? THEN 0 ELSE SQty END), 0) - "
                   "coalesce(Sum(CASE WHEN Vtype = ? THEN PQty ELSE 0 END), 0) FROM Master "
                   "WHERE Code = ? AND ");
} // namespace

double IssuedUpTo(const QSqlDatabase& db, int code, const QString& date)
{
    return ScalarSql(db, kIssuedSql + "Date <= ?",
                     {kPurchaseReturnType, kSalesReturnType, code, date})
        .toDouble();
}

double IssuedFromLine(const QSqlDatabase& db, int code, const QString& date, qint64 line)
{
    return ScalarSql(db, kIssuedSql + "Date = ? AND Index_Rec >= ?",
                     {kPurchaseReturnType, kSalesReturnType, code, date, line})
        .toDouble();
}

double GetFIFOClosingValue(const QSqlDatabase& db, const QString& date, int code, double closingQty)
{
    return FifoHeldValue(ReadInflowBatches(db, BatchWindow::UpTo(date), code), closingQty);
}

double GetFIFOOpeningValue(const QSqlDatabase& db, const QString& date, int code, double openingQty,
                           bool beforeDate, int currentFyear)
{
    const BatchWindow window =
        beforeDate ? BatchWindow::Before(date) : BatchWindow::EarlierYears(currentFyear);
    return FifoHeldValue(ReadInflowBatches(db, window, code), openingQty);
}

double GetFIFOIssueCost(const QSqlDatabase& db, const QString& date, int code, double quantity)
{
    if (quantity <= 0)
        return 0;
    const double issued = IssuedUpTo(db, code, date);
    return FifoIssueCost(ReadInflowBatches(db, BatchWindow::UpTo(date), code), issued, quantity);
}

double CalcOpeningStock(const QSqlDatabase& db, int currentFyear, const QString& method)
{
    return CalcOpeningStock(db, currentFyear, method, ReadEarlierStock(db, currentFyear));
}

double CalcOpeningStock(const QSqlDatabase& db, int currentFyear, const QString& method,
                        const std::vector<EarlierStock>& items)
{
    std::vector<HeldItem> held;
    held.reserve(items.size());
    for (const EarlierStock& item : items)
        held.push_back({item.Code, item.Qty});
    return HeldStockValue(db, StockCut::StartOf(currentFyear), method, held);
}

double HeldStockValue(const QSqlDatabase& db, const StockCut& cut, const QString& method,
                      const std::vector<HeldItem>& items)
{
    if (items.empty()) // nothing to value: no rates or batches to read
        return 0;
    std::vector<int> codes;
    codes.reserve(items.size());
    for (const HeldItem& item : items)
        codes.push_back(item.Code);
    if (method == kCurrentValueMethod) {
        const QHash<int, double> rates =
            cut.Date.isEmpty()
                ? ReadLatestPurchaseRates(db, codes, {cut.Fyear, {}}, RateCut::BeforePeriod)
                : ReadLatestPurchaseRatesUpTo(db, codes, cut.Date, cut.Fyear);
        Money total;
        for (const HeldItem& item : items)
            total += Money::FromRupeesChecked(RoundHalfAway(rates.value(item.Code) * item.Qty, 2));
        return total.ToRupees();
    }
    const ItemBatches batches(ReadItemBatches(db, codes, cut.Batches));
    double total = 0;
    for (const HeldItem& item : items)
        total += FifoHeldValue(batches.Of(item.Code), item.Qty);
    return total;
}

double GetOpeningStockValue(const QSqlDatabase& db, int currentFyear, const QString& method)
{
    return CalcOpeningStock(db, currentFyear, method);
}

double GetPriorPurchaseRate(const QSqlDatabase& db, int code, int currentFyear)
{
    return ScalarSql(db,
                     "SELECT Rate FROM Master WHERE Code = ? AND Vtype IN (?, ?) AND Fyear < ? "
                     "AND " +
                         kCarriesQuantity +
                         " ORDER BY coalesce(Date, '') DESC, Index_Rec DESC LIMIT 1",
                     {code, kPurchaseType, kOpeningBalanceType, currentFyear})
        .toDouble();
}

double GetLastPurchaseRate(const QSqlDatabase& db, int code, int currentFyear)
{
    const QVariant last = ScalarSql(
        db,
        "SELECT Rate FROM Master WHERE Code = ? AND Vtype IN (?, ?) AND Fyear <= ? "
        "AND Rate <> 0 AND " +
            kCarriesQuantity + " ORDER BY coalesce(Date, '') DESC, Index_Rec DESC LIMIT 1",
        {code, kPurchaseType, kOpeningBalanceType, currentFyear});
    if (last.isValid() && !last.isNull())
        return last.toDouble();
    return ScalarSql(db, "SELECT Prate FROM Acc WHERE Accode = ?", {code}).toDouble();
}
