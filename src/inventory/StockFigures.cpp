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
// ReadStockMovements keep them: the opening rows (year 0) count before every month. A month
// text has at most seven characters, so that substr(Date, 1, 7) < month exactly when Date <
// month, which costs less and which the indexes serve; the lines of the month come after the
// month's text.
SqlPiece BeforePeriod(const StockPeriod& period)
{
    if (period.Month.isEmpty())
        return {"Fyear < ?", {period.Fyear}};
    return {"(" + OpeningLineSql() + " OR (Fyear <= ? AND Date < ?))",
            {period.Fyear, period.Month}};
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
    return {"(" + OpeningLineSql() + " OR (Fyear <= ? AND " +
                (before ? "Date < ?" : "substr(Date, 1, 7) <= ?") + "))",
            {period.Fyear, period.Month}};
}

// Of one day's lines, the later first: a voucher keeps its place among the day's by its year
// and number, so that an edit, which writes its lines again, does not move it behind the
// vouchers saved after it (the items' default rates read the day so too).
const QString kLaterLineFirst = QStringLiteral("m.Fyear DESC, m.Voucher_No DESC, m.Index_Rec DESC");

// Of the item's latest purchase or opening line that carries a quantity in the window, the
// column given: of the dated lines of a year the last by date and voucher, through the index
// backwards; else (read only then) of the opening rows and the lines without a date, which
// count as the earliest, the last (by date and voucher, a missing date first). Null when there
// is none.
SqlPiece LatestRateLine(const SqlPiece& window, const QString& column)
{
    const auto line = [&] {
        return SqlPiece{"SELECT " + column +
                            " FROM Master m WHERE m.Code = a.Accode AND m.Vtype IN (?, ?) AND m." +
                            kCarriesQuantity + " AND ",
                        {kPurchaseType, kOpeningBalanceType}}
               << window;
    };
    return SqlPiece{"coalesce(("}
           << line()
           << " AND m.Date > '' AND NOT (" + OpeningLineSql("m") + ") ORDER BY m.Date DESC, " +
                  kLaterLineFirst + " LIMIT 1), ("
           << line()
           << " AND (" + OpeningLineSql("m") +
                  " OR coalesce(m.Date, '') = '') ORDER BY coalesce(m.Date, '') DESC, " +
                  kLaterLineFirst + " LIMIT 1))";
}

// The rate per big unit of each of the items' latest purchase or opening line that carries a
// quantity in the windows, as LatestRateLine picks it; items without one are missing. One row
// per item from the engine, each found through the index of the item's lines backwards: the
// window's lines of every item would be tens of thousands of rows on a large book. The rate
// of an item whose pair converts is worked out from its line (UnitPair::BigRate), read by its
// Index_Rec; any other item's is the line's rate.
std::vector<QHash<int, double>> LatestRates(const QSqlDatabase& db, const std::vector<int>& codes,
                                            const std::vector<SqlPiece>& windows)
{
    const UnitPairs pairs = ReadUnitPairs(db);
    std::vector<int> plain, paired;
    for (const int code : codes)
        (pairs.contains(code) ? paired : plain).push_back(code);
    std::vector<QHash<int, double>> rates(windows.size());
    // Of each item, the column of its line in each window.
    const auto read = [&](const std::vector<int>& items, const QString& column,
                          const std::function<void(int, size_t, const QVariant&)>& take) {
        ForCodeRuns(items, [&](std::span<const int> run) {
            SqlPiece sql{"SELECT a.Accode"};
            for (const SqlPiece& window : windows)
                sql << ", " << LatestRateLine(window, column);
            sql << " FROM Acc a WHERE a.Accode IN (" << CodeList(run) << ")";
            QSqlQuery q = RunSql(db, sql.Sql, sql.Params);
            while (NextRow(q))
                for (size_t w = 0; w < windows.size(); ++w)
                    if (!q.value(int(w) + 1).isNull())
                        take(q.value(0).toInt(), w, q.value(int(w) + 1));
        });
    };
    read(plain, "coalesce(m.Rate, 0)",
         [&](int code, size_t w, const QVariant& rate) { rates[w].insert(code, rate.toDouble()); });
    std::vector<std::pair<int, size_t>> lineOf; // the item and window of each line read
    std::vector<int> lines;
    read(paired, "m.Index_Rec", [&](int code, size_t w, const QVariant& line) {
        lines.push_back(line.toInt());
        lineOf.push_back({code, w});
    });
    QHash<int, SqlRow> byLine;
    ForCodeRuns(lines, [&](std::span<const int> run) {
        SqlParams params;
        const QString marks = BindList(params, run);
        for (const SqlRow& r : RowsSql(db,
                                       "SELECT Index_Rec, Unit, PQty, Rate, Debit FROM Master "
                                       "WHERE Index_Rec IN (" +
                                           marks + ")",
                                       params))
            byLine.insert(r.at(0).toInt(), r);
    });
    for (size_t i = 0; i < lines.size(); ++i) {
        const SqlRow r = byLine.value(lines[i]);
        if (r.empty())
            continue;
        const auto [code, w] = lineOf[i];
        rates[w].insert(code, pairs.value(code).BigRate(Number(r.at(2)), r.at(1).toString(),
                                                        Number(r.at(3)), Number(r.at(4))));
    }
    return rates;
}

} // namespace

void ForUnitSumParts(const QSqlDatabase& db, const UnitPairs& pairs, const QString& code,
                     const QString& unit, const std::function<QString(const UnitSumPart&)>& sql,
                     const SqlParams& params, const std::function<void(const QSqlQuery&)>& row)
{
    std::vector<UnitSumPart> parts{{"NULL", {}, {}}};
    if (!pairs.isEmpty()) {
        parts[0].Items = " AND " + code + " NOT IN (" + kItemsWithUnitPairs + ")";
        parts.push_back({unit, " AND " + code + " IN (" + kItemsWithUnitPairs + ")", ", " + unit});
    }
    for (const UnitSumPart& part : parts) {
        QSqlQuery q = RunSql(db, sql(part), params);
        while (NextRow(q))
            row(q);
    }
}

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
    const SqlPiece before = BeforePeriod(period);
    const UnitPairs pairs = ReadUnitPairs(db);
    QHash<int, double> result;
    ForUnitSumParts(
        db, pairs, "Code", "Unit",
        [&](const UnitSumPart& part) {
            return "SELECT Code, " + part.Unit +
                   ", coalesce(sum(PQty), 0) - coalesce(sum(SQty), 0) FROM Master WHERE " +
                   before.Sql + part.Items + " GROUP BY Code" + part.GroupBy;
        },
        before.Params,
        [&](const QSqlQuery& q) {
            const int code = q.value(0).toInt();
            result[code] += pairs.value(code).BigQty(Number(q.value(2)), q.value(1).toString());
        });
    return result;
}

QHash<int, double> ReadLatestPurchaseRates(const QSqlDatabase& db, const std::vector<int>& codes,
                                           const StockPeriod& period, RateCut cut)
{
    return LatestRates(db, codes, {RateWindow(period, cut)}).front();
}

QHash<int, double> ReadLatestPurchaseRatesUpTo(const QSqlDatabase& db,
                                               const std::vector<int>& codes, const QString& date,
                                               int fyear)
{
    return LatestRates(db, codes,
                       {{"(Date <= ? OR " + OpeningLineSql() + ") AND Fyear <= ?", {date, fyear}}})
        .front();
}

QHash<int, double> ReadLatestPurchaseRatesBefore(const QSqlDatabase& db,
                                                 const std::vector<int>& codes, const QString& date,
                                                 int fyear)
{
    return LatestRates(db, codes,
                       {{"(Date < ? OR " + OpeningLineSql() + ") AND Fyear <= ?", {date, fyear}}})
        .front();
}

QHash<int, StockMovement> ReadStockMovements(const QSqlDatabase& db, StockItemClass itemClass,
                                             const StockPeriod& period)
{
    SqlParams params;
    QString where = " WHERE " + LedgerCondition(itemClass, params) + " AND Master.Fyear = ?";
    params << period.Fyear;
    if (!period.Month.isEmpty()) {
        where += " AND substr(Master.Date, 1, 7) = ?";
        params << period.Month;
    }
    const UnitPairs pairs = ReadUnitPairs(db);
    // The money of one item's units is added before it is taken to the paisa.
    QHash<int, StockMovement> result;
    QHash<int, std::pair<double, double>> money;
    ForUnitSumParts(
        db, pairs, "Master.Code", "Master.Unit",
        [&](const UnitSumPart& part) {
            return "SELECT Master.Code, " + part.Unit +
                   ", sum(Master.PQty), sum(Master.SQty), sum(Master.Debit), "
                   "sum(Master.Credit) FROM Master INNER JOIN Acc ON Acc.Accode = Master.Code" +
                   kItemJoins + where + part.Items + " GROUP BY Master.Code" + part.GroupBy;
        },
        params,
        [&](const QSqlQuery& q) {
            const int code = q.value(0).toInt();
            const UnitPair pair = pairs.value(code);
            const QString unit = q.value(1).toString();
            StockMovement& m = result[code];
            m.In += pair.BigQty(Number(q.value(2)), unit);
            m.Out += pair.BigQty(Number(q.value(3)), unit);
            money[code].first += Number(q.value(4));
            money[code].second += Number(q.value(5));
        });
    for (auto m = result.begin(); m != result.end(); ++m) {
        m->Dr = Money::FromRupeesChecked(money[m.key()].first);
        m->Cr = Money::FromRupeesChecked(money[m.key()].second);
    }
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
    const UnitPairs pairs = ReadUnitPairs(db);
    const QString upTo = "(Date <= ? OR " + OpeningLineSql() + ")";
    QHash<int, HeldQuantities> result;
    ForCodeRuns(codes, [&](std::span<const int> run) {
        const SqlPiece list = CodeList(run);
        ForUnitSumParts(
            db, pairs, "Code", "Unit",
            [&](const UnitSumPart& part) {
                return "SELECT Code, " + part.Unit + ", count(CASE WHEN " + upTo +
                       " THEN 1 END), coalesce(sum(CASE WHEN " + upTo +
                       " THEN PQty END), 0) - coalesce(sum(CASE WHEN " + upTo +
                       " THEN SQty END), 0), count(CASE WHEN Fyear < ? THEN 1 END), "
                       "coalesce(sum(CASE WHEN Fyear < ? THEN PQty END), 0) - "
                       "coalesce(sum(CASE WHEN Fyear < ? THEN SQty END), 0) "
                       "FROM Master WHERE +Fyear <= ? AND Code IN (" +
                       list.Sql + ")" + part.Items + " GROUP BY Code" + part.GroupBy;
            },
            SqlParams{date, date, date, fyear, fyear, fyear, fyear} << list.Params,
            [&](const QSqlQuery& q) {
                const int code = q.value(0).toInt();
                const UnitPair pair = pairs.value(code);
                const QString unit = q.value(1).toString();
                HeldQuantities& h = result[code];
                h.LinesUpTo += q.value(2).toLongLong();
                h.UpTo += pair.BigQty(Number(q.value(3)), unit);
                h.EarlierLines += q.value(4).toLongLong();
                h.Earlier += pair.BigQty(Number(q.value(5)), unit);
            });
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
    const UnitPairs pairs = ReadUnitPairs(db);
    QHash<int, ItemFigures> result;
    // The money of one item's units is added before it is taken to the paisa.
    QHash<int, std::pair<double, double>> money;
    ForCodeRuns(codes, [&](std::span<const int> run) {
        SqlPiece sums;
        sums << ", count(" << when(before, "1") << "), coalesce(sum(" << when(before, "PQty")
             << "), 0) - coalesce(sum(" << when(before, "SQty") << "), 0), count(" << when(in, "1")
             << ")";
        for (const char* column : {"PQty", "SQty", "Debit", "Credit"})
            sums << ", sum(" << when(in, column) << ")";
        sums << ", min(PQty) FROM Master WHERE (" << before << " OR " << in << " OR "
             << SqlPiece{"Date <= ?", {closingDate}} << ") AND Code IN (" << CodeList(run) << ")";
        ForUnitSumParts(
            db, pairs, "Code", "Unit",
            [&](const UnitSumPart& part) {
                return "SELECT Code, " + part.Unit + sums.Sql + part.Items + " GROUP BY Code" +
                       part.GroupBy;
            },
            sums.Params,
            [&](const QSqlQuery& q) {
                const int code = q.value(0).toInt();
                const UnitPair pair = pairs.value(code);
                const QString unit = q.value(1).toString();
                ItemFigures& f = result[code];
                f.HasOpening = f.HasOpening || q.value(2).toLongLong() > 0;
                f.Opening += pair.BigQty(Number(q.value(3)), unit);
                f.Moved = f.Moved || q.value(4).toLongLong() > 0;
                f.Movement.In += pair.BigQty(Number(q.value(5)), unit);
                f.Movement.Out += pair.BigQty(Number(q.value(6)), unit);
                money[code].first += Number(q.value(7));
                money[code].second += Number(q.value(8));
                f.NegativeIn = f.NegativeIn || Number(q.value(9)) < 0;
            });
    });
    for (auto f = result.begin(); f != result.end(); ++f) {
        f->Movement.Dr = Money::FromRupeesChecked(money[f.key()].first);
        f->Movement.Cr = Money::FromRupeesChecked(money[f.key()].second);
    }
    return result;
}

PeriodRates ReadPeriodRates(const QSqlDatabase& db, const std::vector<int>& codes,
                            const StockPeriod& period)
{
    std::vector<QHash<int, double>> rates = LatestRates(
        db, codes,
        {RateWindow(period, RateCut::BeforePeriod), RateWindow(period, RateCut::UpToPeriodEnd)});
    return {std::move(rates[0]), std::move(rates[1])};
}

namespace {

// Where a line stands among an item's lines: those without a date first, then the opening rows,
// then the others, each by date and line.
enum class LinePlace { NoDate, Opening, Dated };

// One item's lines in a window, in the order read (by date and line), those without a date
// put first (the engines put them at opposite ends), then the opening rows. Flush gives its
// batches after their purchase returns to the window's list.
class ItemLines {
public:
    void Add(const StockEntry& entry, LinePlace place)
    {
        lines_[int(place)].push_back(entry);
        returns_ = returns_ || entry.PurchaseReturn;
    }

    void FlushInto(std::vector<StockBatch>& list)
    {
        std::vector<StockEntry>& all = lines_[0];
        for (int p = 1; p < 3; ++p)
            all.insert(all.end(), lines_[p].begin(), lines_[p].end());
        if (returns_) {
            const std::vector<StockBatch> batches = BatchesAfterReturns(all);
            list.insert(list.end(), batches.begin(), batches.end());
        } else {
            for (const StockEntry& e : all)
                list.push_back(e.Batch);
        }
        for (std::vector<StockEntry>& l : lines_)
            l.clear();
        returns_ = false;
    }

private:
    std::vector<StockEntry> lines_[3];
    bool returns_ = false;
};

// The items' inflow batches in each of the windows, each line read once for all of them: a
// list per window, ordered as ReadPeriodBatches orders them, after the window's purchase
// returns.
std::vector<std::vector<StockBatch>> ReadBatchLists(const QSqlDatabase& db,
                                                    const std::vector<int>& codes,
                                                    const std::vector<BatchWindow>& windows)
{
    // Bit w of a line's mark: it falls in window w; the next bits: it has no date, it is an
    // opening row, it is a purchase return.
    const int undatedBit = 1 << windows.size();
    const int openingBit = undatedBit << 1;
    const int returnBit = openingBit << 1;
    const auto bit = [](const SqlPiece& c, int value) {
        return SqlPiece{"CASE WHEN "} << c << " THEN " + QString::number(value) + " ELSE 0 END";
    };
    SqlPiece marks, any;
    for (size_t w = 0; w < windows.size(); ++w) {
        const SqlPiece in = WindowCondition(windows[w]);
        marks << bit(in, 1 << w) << " + ";
        any << (w == 0 ? "" : " OR ") << in;
    }
    marks << bit({"Date IS NULL"}, undatedBit) << " + " << bit({OpeningLineSql()}, openingBit)
          << " + " << bit({"Vtype = ?", {kPurchaseReturnType}}, returnBit);
    const UnitPairs pairs = ReadUnitPairs(db);
    std::vector<std::vector<StockBatch>> lists(windows.size());
    ForCodeRuns(codes, [&](std::span<const int> run) {
        SqlPiece sql{"SELECT Code, CASE WHEN Vtype = ? THEN SQty ELSE PQty END, Rate, ",
                     {kPurchaseReturnType}};
        sql << marks << ", Date, Unit"
            << SqlPiece{", CASE WHEN Vtype = ? THEN Credit ELSE Debit END", {kPurchaseReturnType}}
            << SqlPiece{" FROM Master WHERE Vtype IN (?, ?, ?) AND (",
                        {kPurchaseType, kOpeningBalanceType, kPurchaseReturnType}}
            << any << ") AND Code IN (" << CodeList(run)
            << ") ORDER BY Code, Date, Fyear, Voucher_No, Index_Rec";
        std::vector<ItemLines> items(windows.size());
        const auto flush = [&] {
            for (size_t w = 0; w < items.size(); ++w)
                items[w].FlushInto(lists[w]);
        };
        std::optional<int> item;
        UnitPair pair; // the item's
        // The day of a dated line: one more at each new date (the lines come by date), so that
        // lines of one date share it; an opening row or a line without a date has day 0.
        qint64 day = 0;
        std::string lastDate;
        // Of the order of a hundred thousand rows on a large book: read past the driver.
        BulkRows q(db, sql.Sql, sql.Params);
        while (q.Next()) {
            const int mark = int(q.Int(3));
            const LinePlace place = mark & undatedBit   ? LinePlace::NoDate
                                    : mark & openingBit ? LinePlace::Opening
                                                        : LinePlace::Dated;
            const int code = int(q.Int(0));
            if (code != item) {
                flush();
                item = code;
                pair = pairs.value(code);
            }
            // Only an item whose pair converts has its lines' units read.
            const StockBatch line{code, {}, q.Double(1), q.Double(2)};
            StockEntry e = pair.Converts()
                               ? BatchEntry(pair, line, q.Text(5), q.Double(6), mark & returnBit)
                               : StockEntry{line, bool(mark & returnBit)};
            if (place == LinePlace::Dated) {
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
                    items[w].Add(e, place);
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
