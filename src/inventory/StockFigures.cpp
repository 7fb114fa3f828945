// The set-based reads behind the stock reports. Months compare as the first seven characters
// of a BsDate text.
#include "inventory/StockFigures.h"

#include "accounts/ChartNames.h"
#include "db/BulkRows.h"
#include "db/CodeRuns.h"
#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Sql.h"
#include "inventory/FifoWalk.h"
#include "inventory/InventoryKinds.h"
#include "vouchers/VoucherKinds.h"

#include <QSqlQuery>

#include <optional>
#include <span>
#include <string>
#include <utility>

namespace {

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

// A piece of a statement and its values, in the order of their marks; pieces are written
// one after the other with <<, so that the values follow the text.
struct SqlPiece {
    QString Sql;
    SqlParams Params = {};

    SqlPiece& operator<<(const QString& text)
    {
        Sql += text;
        return *this;
    }
    SqlPiece& operator<<(const SqlPiece& piece)
    {
        Sql += piece.Sql;
        Params << piece.Params;
        return *this;
    }
};

// The marks of an IN list of the codes, with the codes.
SqlPiece CodeList(std::span<const int> codes)
{
    SqlPiece list;
    list.Sql = BindList(list.Params, codes);
    return list;
}

SqlPiece WindowCondition(const BatchWindow& window)
{
    SqlPiece c;
    c.Sql = BatchWindowSql(window, c.Params);
    return c;
}

// The lines before the period and those in it, as ReadOpeningQuantities and
// ReadStockMovements keep them. A month text has at most seven characters, so that
// substr(Date, 1, 7) < month exactly when Date < month, which costs less and which the indexes
// serve; the lines of the month come after the month's text.
SqlPiece BeforePeriod(const StockPeriod& period)
{
    if (period.Month.isEmpty())
        return {"Fyear < ?", {period.Fyear}};
    return {"Fyear <= ? AND Date < ?", {period.Fyear, period.Month}};
}

SqlPiece InPeriod(const StockPeriod& period)
{
    if (period.Month.isEmpty())
        return {"Fyear = ?", {period.Fyear}};
    return {"Fyear = ? AND Date >= ? AND substr(Date, 1, 7) = ?",
            {period.Fyear, period.Month, period.Month}};
}

// ReadLatestPurchaseRates' windows (before a month as in BeforePeriod).
SqlPiece RateWindow(const StockPeriod& period, RateCut cut)
{
    const bool before = cut == RateCut::BeforePeriod;
    if (period.Month.isEmpty())
        return {before ? "Fyear < ?" : "Fyear <= ?", {period.Fyear}};
    return {before ? "Fyear <= ? AND Date < ?" : "Fyear <= ? AND substr(Date, 1, 7) <= ?",
            {period.Fyear, period.Month}};
}

// The rate of the item's latest purchase or opening line that carries a quantity in the
// window: of the dated lines the last by date and line, through the index backwards; else
// (read only then) of the lines without a date, which count as the earliest, the last. Null
// when there is none.
SqlPiece LatestRate(const SqlPiece& window)
{
    const auto line = [&] {
        return SqlPiece{"SELECT coalesce(m.Rate, 0) FROM Master m WHERE m.Code = a.Accode AND "
                        "m.Vtype IN (?, ?) AND m." +
                            kCarriesQuantity + " AND ",
                        {kPurchaseType, kOpeningBalanceType}}
               << window;
    };
    return SqlPiece{"coalesce(("} << line()
                                  << " AND m.Date > '' ORDER BY m.Date DESC, m.Index_Rec DESC "
                                     "LIMIT 1), ("
                                  << line()
                                  << " AND coalesce(m.Date, '') = '' ORDER BY m.Index_Rec DESC "
                                     "LIMIT 1))";
}

// The rate of each of the items' latest purchase or opening line that carries a quantity in
// the window, as LatestRate picks it; items without one are missing. One row per item from
// the engine, each found through the index of the item's lines backwards: the window's lines
// of every item would be tens of thousands of rows on a large book.
QHash<int, double> LatestRates(const QSqlDatabase& db, const std::vector<int>& codes,
                               const SqlPiece& window)
{
    const SqlPiece rate = LatestRate(window);
    QHash<int, double> rates;
    ForCodeRuns(codes, [&](std::span<const int> run) {
        SqlPiece sql{"SELECT a.Accode, "};
        sql << rate << " FROM Acc a WHERE a.Accode IN (" << CodeList(run) << ")";
        QSqlQuery q = RunSql(db, sql.Sql, sql.Params);
        while (NextRow(q))
            if (!q.value(1).isNull())
                rates.insert(q.value(0).toInt(), q.value(1).toDouble());
    });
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

QHash<int, double> ReadLatestPurchaseRates(const QSqlDatabase& db, const std::vector<int>& codes,
                                           const StockPeriod& period, RateCut cut)
{
    return LatestRates(db, codes, RateWindow(period, cut));
}

QHash<int, double> ReadLatestPurchaseRatesUpTo(const QSqlDatabase& db,
                                               const std::vector<int>& codes, const QString& date,
                                               int fyear)
{
    return LatestRates(db, codes, {"Date <= ? AND Fyear <= ?", {date, fyear}});
}

QHash<int, double> ReadLatestPurchaseRatesBefore(const QSqlDatabase& db,
                                                 const std::vector<int>& codes, const QString& date,
                                                 int fyear)
{
    return LatestRates(db, codes, {"Date < ? AND Fyear <= ?", {date, fyear}});
}

QHash<int, double> ReadLastNonZeroPurchaseRates(const QSqlDatabase& db,
                                                const std::vector<int>& codes, int fyear)
{
    return LatestRates(db, codes, {"Fyear <= ? AND Rate <> 0", {fyear}});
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
                                           AmountOf(q.value(3)), AmountOf(q.value(4))});
    return result;
}

QHash<int, double> ReadSentToFieldStores(const QSqlDatabase& db)
{
    return CodeNumbers(db,
                       "SELECT Code, coalesce(sum(Sqty), 0) - coalesce(sum(Rqty), 0) "
                       "FROM TranStores GROUP BY Code",
                       {});
}

QHash<int, HeldQuantities> ReadHeldQuantities(const QSqlDatabase& db, const std::vector<int>& codes,
                                              const QString& date, int fyear)
{
    // The unary plus keeps the embedded engine off the index by item and year, whose lines it
    // would look up in the table one by one: the items' indexes by date hold every column.
    QHash<int, HeldQuantities> result;
    ForCodeRuns(codes, [&](std::span<const int> run) {
        SqlPiece sql{"SELECT Code, count(CASE WHEN Date <= ? THEN 1 END), "
                     "coalesce(sum(CASE WHEN Date <= ? THEN PQty END), 0) - "
                     "coalesce(sum(CASE WHEN Date <= ? THEN SQty END), 0), "
                     "count(CASE WHEN Fyear < ? THEN 1 END), "
                     "coalesce(sum(CASE WHEN Fyear < ? THEN PQty END), 0) - "
                     "coalesce(sum(CASE WHEN Fyear < ? THEN SQty END), 0) "
                     "FROM Master WHERE +Fyear <= ? AND Code IN (",
                     {date, date, date, fyear, fyear, fyear, fyear}};
        sql << CodeList(run) << ") GROUP BY Code";
        QSqlQuery q = RunSql(db, sql.Sql, sql.Params);
        while (NextRow(q))
            result.insert(q.value(0).toInt(), {q.value(1).toLongLong(), Number(q.value(2)),
                                               q.value(3).toLongLong(), Number(q.value(4))});
    });
    return result;
}

QHash<int, ItemFigures> ReadItemFigures(const QSqlDatabase& db, const std::vector<int>& codes,
                                        const StockPeriod& period, const QString& closingDate)
{
    const SqlPiece before = BeforePeriod(period);
    const SqlPiece in = InPeriod(period);
    const auto when = [](const SqlPiece& c, const QString& then) {
        return SqlPiece{"CASE WHEN "} << c << " THEN " + then + " END";
    };
    QHash<int, ItemFigures> result;
    ForCodeRuns(codes, [&](std::span<const int> run) {
        SqlPiece sql{"SELECT Code"};
        sql << ", count(" << when(before, "1") << "), coalesce(sum(" << when(before, "PQty")
            << "), 0) - coalesce(sum(" << when(before, "SQty") << "), 0), count(" << when(in, "1")
            << ")";
        for (const char* column : {"PQty", "SQty", "Debit", "Credit"})
            sql << ", sum(" << when(in, column) << ")";
        sql << ", min(PQty) FROM Master WHERE (" << before << " OR " << in << " OR "
            << SqlPiece{"Date <= ?", {closingDate}} << ") AND Code IN (" << CodeList(run)
            << ") GROUP BY Code";
        QSqlQuery q = RunSql(db, sql.Sql, sql.Params);
        while (NextRow(q)) {
            ItemFigures& f = result[q.value(0).toInt()];
            f.HasOpening = q.value(1).toLongLong() > 0;
            f.Opening = Number(q.value(2));
            f.Moved = q.value(3).toLongLong() > 0;
            f.Movement = {Number(q.value(4)), Number(q.value(5)), AmountOf(q.value(6)),
                          AmountOf(q.value(7))};
            f.NegativeIn = Number(q.value(8)) < 0;
        }
    });
    return result;
}

PeriodRates ReadPeriodRates(const QSqlDatabase& db, const std::vector<int>& codes,
                            const StockPeriod& period)
{
    const SqlPiece opening = LatestRate(RateWindow(period, RateCut::BeforePeriod));
    const SqlPiece closing = LatestRate(RateWindow(period, RateCut::UpToPeriodEnd));
    PeriodRates rates;
    ForCodeRuns(codes, [&](std::span<const int> run) {
        SqlPiece sql{"SELECT a.Accode, "};
        sql << opening << ", " << closing << " FROM Acc a WHERE a.Accode IN (" << CodeList(run)
            << ")";
        QSqlQuery q = RunSql(db, sql.Sql, sql.Params);
        while (NextRow(q)) {
            const int code = q.value(0).toInt();
            if (!q.value(1).isNull())
                rates.Opening.insert(code, q.value(1).toDouble());
            if (!q.value(2).isNull())
                rates.Closing.insert(code, q.value(2).toDouble());
        }
    });
    return rates;
}

namespace {

// One item's lines in a window, in the order read (by date and line), those without a date
// put first: the engines put them at opposite ends. Flush gives its batches after their
// purchase returns to the window's list.
class ItemLines {
public:
    void Add(const StockEntry& entry, bool undated)
    {
        (undated ? undated_ : dated_).push_back(entry);
        returns_ = returns_ || entry.PurchaseReturn;
    }

    void FlushInto(std::vector<StockBatch>& list)
    {
        undated_.insert(undated_.end(), dated_.begin(), dated_.end());
        if (returns_) {
            const std::vector<StockBatch> batches = BatchesAfterReturns(undated_);
            list.insert(list.end(), batches.begin(), batches.end());
        } else {
            for (const StockEntry& e : undated_)
                list.push_back(e.Batch);
        }
        undated_.clear();
        dated_.clear();
        returns_ = false;
    }

private:
    std::vector<StockEntry> undated_, dated_;
    bool returns_ = false;
};

// The items' inflow batches in each of the windows, each line read once for all of them: a
// list per window, ordered as ReadPeriodBatches orders them, after the window's purchase
// returns.
std::vector<std::vector<StockBatch>> ReadBatchLists(const QSqlDatabase& db,
                                                    const std::vector<int>& codes,
                                                    const std::vector<BatchWindow>& windows)
{
    // Bit w of a line's mark: it falls in window w; the next bits: it has no date, it is a
    // purchase return.
    const int undatedBit = 1 << windows.size();
    const int returnBit = undatedBit << 1;
    const auto bit = [](const SqlPiece& c, int value) {
        return SqlPiece{"CASE WHEN "} << c << " THEN " + QString::number(value) + " ELSE 0 END";
    };
    SqlPiece marks, any;
    for (size_t w = 0; w < windows.size(); ++w) {
        const SqlPiece in = WindowCondition(windows[w]);
        marks << bit(in, 1 << w) << " + ";
        any << (w == 0 ? "" : " OR ") << in;
    }
    marks << bit({"Date IS NULL"}, undatedBit) << " + "
          << bit({"Vtype = ?", {kPurchaseReturnType}}, returnBit);
    std::vector<std::vector<StockBatch>> lists(windows.size());
    ForCodeRuns(codes, [&](std::span<const int> run) {
        SqlPiece sql{"SELECT Code, CASE WHEN Vtype = ? THEN SQty ELSE PQty END, Rate, ",
                     {kPurchaseReturnType}};
        sql << marks << ", Date"
            << SqlPiece{" FROM Master WHERE Vtype IN (?, ?, ?) AND (",
                        {kPurchaseType, kOpeningBalanceType, kPurchaseReturnType}}
            << any << ") AND Code IN (" << CodeList(run) << ") ORDER BY Code, Date, Index_Rec";
        std::vector<ItemLines> items(windows.size());
        const auto flush = [&] {
            for (size_t w = 0; w < items.size(); ++w)
                items[w].FlushInto(lists[w]);
        };
        std::optional<int> item;
        // The day of a dated line: one more at each new date (the lines come by date), so that
        // lines of one date share it; a line without a date has day 0.
        qint64 day = 0;
        std::string lastDate;
        // Of the order of a hundred thousand rows on a large book: read past the driver.
        BulkRows q(db, sql.Sql, sql.Params);
        while (q.Next()) {
            const int mark = int(q.Int(3));
            const bool undated = mark & undatedBit;
            StockEntry e{{int(q.Int(0)), {}, q.Double(1), q.Double(2)}, bool(mark & returnBit)};
            if (e.Batch.Code != item) {
                flush();
                item = e.Batch.Code;
            }
            if (!undated) {
                const QByteArrayView date = q.Bytes(4);
                if (day == 0 ||
                    date != QByteArrayView(lastDate.data(), qsizetype(lastDate.size()))) {
                    ++day;
                    lastDate.assign(date.data(), size_t(date.size()));
                }
                e.Day = day;
            }
            for (size_t w = 0; w < items.size(); ++w)
                if (mark & (1 << w))
                    items[w].Add(e, undated);
        }
        flush();
    });
    return lists;
}

} // namespace

PeriodBatches ReadPeriodBatches(const QSqlDatabase& db, const std::vector<int>& codes,
                                const BatchWindow& opening, const BatchWindow& closing)
{
    std::vector<std::vector<StockBatch>> lists = ReadBatchLists(db, codes, {opening, closing});
    return {std::move(lists[0]), std::move(lists[1])};
}

std::vector<StockBatch> ReadItemBatches(const QSqlDatabase& db, const std::vector<int>& codes,
                                        const BatchWindow& window)
{
    return std::move(ReadBatchLists(db, codes, {window})[0]);
}
