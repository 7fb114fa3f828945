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

QString OpeningLineSql(const QString& table)
{
    // Opening-balance lines carry Fyear 0. With a table name the column is qualified: "m" gives
    // "m.Fyear = 0".
    return (table.isEmpty() ? QString() : table + ".") + "Fyear = 0";
}

std::vector<EarlierStock> ReadHeldStock(const QSqlDatabase& db, const QString& condition,
                                        const SqlParams& params)
{
    const UnitPairs pairs = ReadUnitPairs(db);
    struct Held {
        QString Name;
        EarlierStock Stock;
    };
    QHash<int, Held> held;
    // The query runs per unit part with the caller's params. Each result row is one item's
    // purchased less sold quantity in one unit, and it is converted to the big unit by the item's
    // pair.
    ForUnitSumParts(
        db, pairs, "m.Code", "m.Unit",
        [&](const UnitSumPart& part) {
            // coalesce turns a missing sum into 0, and a.Stock <> 0 keeps stock items only. Name
            // and Prate are grouped with the code, so each part gives one row per item.
            return "SELECT a.Accode, " + part.Unit +
                   ", coalesce(Sum(m.PQty), 0) - coalesce(Sum(m.SQty), 0), a.Prate, a.Name "
                   "FROM Acc a INNER JOIN Master m ON a.Accode = m.Code WHERE " +
                   condition + " AND a.Stock <> 0" + part.Items +
                   " GROUP BY a.Accode, a.Name, a.Prate" + part.GroupBy;
        },
        params,
        [&](const QSqlQuery& q) {
            const int code = q.value(0).toInt();
            // held[code] creates the entry the first time a code appears. Name and rate are
            // rewritten by each part, while the quantity adds up over the parts.
            Held& h = held[code];
            h.Name = q.value(4).toString();
            h.Stock.Code = code;
            h.Stock.Prate = q.value(3).toDouble();
            h.Stock.Qty += pairs.value(code).BigQty(q.value(2).toDouble(), q.value(1).toString());
        });
    // By name and code, the order in which the values add up.
    std::vector<Held> sorted(held.begin(), held.end());
    // Ties on name fall back to code, so items of equal name still come in a fixed order.
    std::sort(sorted.begin(), sorted.end(), [](const Held& x, const Held& y) {
        if (const int c = QString::compare(x.Name, y.Name); c != 0)
            return c < 0;
        return x.Stock.Code < y.Stock.Code;
    });
    std::vector<EarlierStock> items;
    items.reserve(sorted.size());
    for (const Held& h : sorted)
        items.push_back(h.Stock);
    return items;
}

std::vector<EarlierStock> ReadEarlierStock(const QSqlDatabase& db, int currentFyear)
{
    // Every line of a year below the current one is counted, including the opening lines of year
    // 0.
    return ReadHeldStock(db, "m.Fyear < ?", {currentFyear});
}

StockEntry BatchEntry(const UnitPair& pair, const StockBatch& line, const QString& unit,
                      double amount, bool purchaseReturn)
{
    // The line keeps its date, line number and return flag. The quantity and rate are restated in
    // the big unit, with the rate derived from the line's amount through the pair.
    StockEntry e{line, purchaseReturn};
    e.Batch.Qty = pair.BigQty(line.Qty, unit);
    e.Batch.Rate = pair.BigRate(line.Qty, unit, line.Rate, amount);
    return e;
}

std::vector<StockBatch> ReadInflowBatches(const QSqlDatabase& db, const BatchWindow& window,
                                          int code)
{
    // The parameters follow the placeholders. Three feed the CASE expressions (a return takes its
    // quantity from SQty and its amount from Credit, and sets the return flag). Three fill the
    // Vtype list, one is the code, and BatchWindowSql appends the window's value last.
    SqlParams params{kPurchaseReturnType,
                     kPurchaseReturnType,
                     kPurchaseReturnType,
                     kPurchaseType,
                     kOpeningBalanceType,
                     kPurchaseReturnType,
                     code};
    // Result columns: 0 code, 1 date, 2 quantity, 3 rate, 4 line number, 5 return flag, 6 unit, 7
    // amount, 8 opening flag, 9 year, 10 voucher number.
    const QString sql =
        "SELECT Code, Date, CASE WHEN Vtype = ? THEN SQty ELSE PQty END, Rate, "
        "Index_Rec, CASE WHEN Vtype = ? THEN 1 ELSE 0 END, Unit, "
        "CASE WHEN Vtype = ? THEN Credit ELSE Debit END, CASE WHEN " +
        OpeningLineSql() +
        " THEN 1 ELSE 0 END, coalesce(Fyear, 0), coalesce(Voucher_No, 0) FROM Master WHERE "
        "Vtype IN (?, ?, ?) AND Code = ? AND " +
        BatchWindowSql(window, params);
    const UnitPair pair = ReadUnitPair(db, code);
    QSqlQuery q = RunSql(db, sql, params);
    // Day 0 for the opening rows and the lines without a date, which come first.
    // Each line with its voucher (year, number): a voucher keeps its place in its day through
    // an edit, which writes its lines again.
    struct VoucherEntry {
        StockEntry Entry;
        std::pair<qint64, qint64> Voucher;
    };
    std::vector<VoucherEntry> read;
    while (NextRow(q)) {
        StockEntry e =
            BatchEntry(pair,
                       {q.value(0).toInt(), q.value(1).toString(), q.value(2).toDouble(),
                        q.value(3).toDouble(), q.value(4).toLongLong()},
                       q.value(6).toString(), q.value(7).toDouble(), q.value(5).toInt() != 0);
        // Opening lines and undated lines get day 0. Every other line gets 1 until it is
        // renumbered below.
        e.Day = q.value(8).toInt() != 0 || e.Batch.Date.isEmpty() ? 0 : 1;
        read.push_back({e, {q.value(9).toLongLong(), q.value(10).toLongLong()}});
    }
    // Sorted here, the lines of day 0 first (a missing date before an opening row: the engines
    // put a missing date at opposite ends), then by date, voucher and line.
    std::sort(read.begin(), read.end(), [](const VoucherEntry& x, const VoucherEntry& y) {
        const StockEntry& a = x.Entry;
        const StockEntry& b = y.Entry;
        if (a.Day != b.Day)
            return a.Day < b.Day;
        if (const int c = QString::compare(a.Batch.Date, b.Batch.Date); c != 0)
            return c < 0;
        // Voucher pairs compare year first, then number: (2, 9) comes before (3, 1).
        if (x.Voucher != y.Voucher)
            return x.Voucher < y.Voucher;
        return a.Batch.Line < b.Batch.Line;
    });
    std::vector<StockEntry> entries;
    entries.reserve(read.size());
    for (const VoucherEntry& v : read)
        entries.push_back(v.Entry);
    // Dated lines are numbered by distinct date in sorted order: dates A, A, B get days 1, 1, 2.
    // The previous entry is read only once a dated line has been met, and after the sort that
    // entry is itself dated.
    qint64 day = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Day == 0)
            continue;
        if (day == 0 || entries[i].Batch.Date != entries[i - 1].Batch.Date)
            ++day;
        entries[i].Day = day;
    }
    return BatchesAfterReturns(entries);
}

QString BatchWindowSql(const BatchWindow& window, SqlParams& params)
{
    // Each window appends its single value to params. Both dated windows keep the opening lines
    // whatever their date. EarlierYears takes by year alone, which also covers year 0.
    switch (window.kind) {
    case BatchWindow::Kind::UpToDate:
        params << window.Date;
        return "(Date <= ? OR " + OpeningLineSql() + ")";
    case BatchWindow::Kind::BeforeDate:
        params << window.Date;
        return "(Date < ? OR " + OpeningLineSql() + ")";
    case BatchWindow::Kind::EarlierYears:
        break;
    }
    params << window.Fyear;
    return "Fyear < ?";
}

namespace {
// The sales and issues less the sales returns, over Master's lines of the condition, in big
// units (a line in the small unit converted by the item's pair).
double IssuedWhere(const QSqlDatabase& db, int code, const QString& where, const SqlParams& values)
{
    const UnitPair pair = ReadUnitPair(db, code);
    // Purchase returns are left out of the sold quantity, and a sales return's purchased quantity
    // is taken off. The code follows, then the caller's values. Grouping by unit lets each unit
    // convert on its own.
    SqlParams params{kPurchaseReturnType, kSalesReturnType, code};
    params.append(values);
    double issued = 0;
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT Unit, coalesce(Sum(CASE WHEN Vtype = ? THEN 0 ELSE SQty END), 0) - "
                 "coalesce(Sum(CASE WHEN Vtype = ? THEN PQty ELSE 0 END), 0) FROM Master "
                 "WHERE Code = ? AND " +
                     where + " GROUP BY Unit",
                 params))
        issued += pair.BigQty(r[1].toDouble(), r[0].toString());
    return issued;
}
} // namespace

double IssuedUpTo(const QSqlDatabase& db, int code, const QString& date)
{
    // Every issue dated on or before the date counts, across all years.
    return IssuedWhere(db, code, "Date <= ?", {date});
}

double IssuedFromLine(const QSqlDatabase& db, int code, const QString& date, qint64 line)
{
    // The line's own voucher and those after it in its day (by year and number), from the line
    // on in its own voucher.
    return IssuedWhere(db, code,
                       "Date = ? AND EXISTS (SELECT 1 FROM Master l WHERE l.Index_Rec = ? AND "
                       "(Master.Fyear > l.Fyear OR (Master.Fyear = l.Fyear AND "
                       "(Master.Voucher_No > l.Voucher_No OR (Master.Voucher_No = l.Voucher_No "
                       "AND Master.Index_Rec >= l.Index_Rec)))))",
                       {date, line});
}

double GetFIFOClosingValue(const QSqlDatabase& db, const QString& date, int code, double closingQty)
{
    // The batches run up to and including the date, opening lines among them.
    return FifoHeldValue(ReadInflowBatches(db, BatchWindow::UpTo(date), code), closingQty);
}

double GetFIFOOpeningValue(const QSqlDatabase& db, const QString& date, int code, double openingQty,
                           bool beforeDate, int currentFyear)
{
    // beforeDate takes the batches dated before the date, as for a month's opening; otherwise it
    // takes those of earlier years.
    const BatchWindow window =
        beforeDate ? BatchWindow::Before(date) : BatchWindow::EarlierYears(currentFyear);
    return FifoHeldValue(ReadInflowBatches(db, window, code), openingQty);
}

double GetFIFOIssueCost(const QSqlDatabase& db, const QString& date, int code, double quantity)
{
    // A quantity of zero or below costs 0 and reads nothing. Otherwise the issues up to the date
    // go to FifoIssueCost with the batches and the quantity.
    if (quantity <= 0)
        return 0;
    const double issued = IssuedUpTo(db, code, date);
    return FifoIssueCost(ReadInflowBatches(db, BatchWindow::UpTo(date), code), issued, quantity);
}

double CalcOpeningStock(const QSqlDatabase& db, int currentFyear, const QString& method)
{
    // This reads the earlier years' held stock first, then values it.
    return CalcOpeningStock(db, currentFyear, method, ReadEarlierStock(db, currentFyear));
}

double CalcOpeningStock(const QSqlDatabase& db, int currentFyear, const QString& method,
                        const std::vector<EarlierStock>& items)
{
    std::vector<HeldItem> held;
    held.reserve(items.size());
    for (const EarlierStock& item : items)
        held.push_back({item.Code, item.Qty});
    // The cut is the start of the current year. Only code and quantity of each item take part in
    // the value.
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
    // Current value: each item is valued at its latest rate, rounded to the paisa per item and
    // added up as Money, so 2 at 12.5 adds 25.00.
    if (method == kCurrentValueMethod) {
        // Without a cut date the rates are the latest before the year's period. With one, they are
        // the latest up to that date in the year. An item without a rate reads 0.
        const QHash<int, double> rates =
            cut.Date.isEmpty()
                ? ReadLatestPurchaseRates(db, codes, {cut.Fyear, {}}, RateCut::BeforePeriod)
                : ReadLatestPurchaseRatesUpTo(db, codes, cut.Date, cut.Fyear);
        Money total;
        for (const HeldItem& item : items)
            total += Money::FromRupeesChecked(LatestRateValue(rates.value(item.Code), item.Qty));
        return total.ToRupees();
    }
    // Any other method reads every item's batches in one go, then values each held quantity first
    // in, first out and adds the values as doubles.
    const ItemBatches batches(ReadItemBatches(db, codes, cut.Batches));
    double total = 0;
    for (const HeldItem& item : items)
        total += FifoHeldValue(batches.Of(item.Code), item.Qty);
    return total;
}

double GetOpeningStockValue(const QSqlDatabase& db, int currentFyear, const QString& method)
{
    // This gives the same value as CalcOpeningStock, which reads the earlier years' stock itself.
    return CalcOpeningStock(db, currentFyear, method);
}

double LatestRateValue(double rate, double qty)
{
    // The value is rounded to two decimals, half away from zero: 1.5 × 3 gives 4.50.
    return RoundHalfAway(rate * qty, 2);
}

double GetPriorPurchaseRate(const QSqlDatabase& db, int code, int currentFyear)
{
    // This is the latest purchase or opening rate before the year's period. value() gives 0 for an
    // item without one.
    return ReadLatestPurchaseRates(db, {code}, {currentFyear, {}}, RateCut::BeforePeriod)
        .value(code);
}
