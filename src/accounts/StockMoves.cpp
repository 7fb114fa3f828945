// What a change moved of the items' stock lines, and the step that prices their issues again.
#include "accounts/StockMoves.h"

#include <QHash>

#include <stdexcept>

namespace {

// Holds the one pricing in a function-local static, so it exists on first use from either side.
// RegisterIssuePricing overwrites it and PriceIssuesAgain calls it; until a register, it stays an
// empty std::function.
IssuePricing& Registered()
{
    static IssuePricing pricing;
    return pricing;
}

} // namespace

std::vector<StockLine> ReadStockLines(const QSqlDatabase& db, const QString& condition,
                                      const SqlParams& params)
{
    std::vector<StockLine> lines;
    // The caller's condition is wrapped in parentheses so that an OR inside it cannot escape the
    // quantity filter. Null quantities count as 0, so a line whose PQty and SQty are both 0 or
    // Null is not read.
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT Index_Rec, Code, Date, Vtype, PQty, SQty, Rate, Unit FROM Master WHERE (" +
                     condition + ") AND (coalesce(PQty, 0) <> 0 OR coalesce(SQty, 0) <> 0)",
                 params))
        lines.push_back({r[0].toLongLong(), r[1].toInt(), r[2].toString(), r[3].toString(),
                         r[4].toDouble(), r[5].toDouble(), r[6].toDouble(), r[7].toString()});
    return lines;
}

void MovedStock::Add(int code, const QString& date)
{
    // try_emplace stores the date only for a new item; an item already held keeps its date unless
    // this one sorts lower as text. An empty date sorts below every other, so once added it stays
    // the item's earliest.
    const auto [at, added] = Since.try_emplace(code, date);
    if (!added && date < at->second)
        at->second = date;
}

MovedStock StockMovedBetween(const std::vector<StockLine>& before,
                             const std::vector<StockLine>& after)
{
    QHash<qint64, const StockLine*> now;
    for (const StockLine& line : after)
        now.insert(line.IndexRec, &line);
    MovedStock moved;
    for (const StockLine& line : before) {
        // take removes the matched line from the map, so after this loop only lines that exist in
        // `after` alone are left in it.
        const StockLine* kept = now.take(line.IndexRec);
        // The defaulted == compares every field, so a line rewritten with identical values moves
        // nothing.
        if (kept && *kept == line)
            continue;
        moved.Add(line.Code, line.Date);
        // A changed line counts at both places: moved from item 5 to item 7, both items are added,
        // each with its own old or new date.
        if (kept)
            moved.Add(kept->Code, kept->Date);
    }
    // Lines left here are new lines, written by the change.
    for (const StockLine* line : std::as_const(now))
        moved.Add(line->Code, line->Date);
    return moved;
}

IssuesPricedAgain PriceIssuesAgain(const QSqlDatabase& db, const MovedStock& moved)
{
    // This is tested before the registration, so a change that moved no stock needs no pricing
    // registered.
    if (moved.Empty())
        return {};
    if (!Registered())
        throw std::logic_error("No pricing of stock-journal issues is registered");
    return Registered()(db, moved);
}

void RegisterIssuePricing(IssuePricing pricing)
{
    Registered() = std::move(pricing);
}

QString PricedAgainText(int count)
{
    if (count <= 0)
        return {};
    return count == 1 ? QStringLiteral("1 stock-journal issue was priced again by the stock it "
                                       "takes, with the line on its other side.")
                      : QStringLiteral("%1 stock-journal issues were priced again by the stock "
                                       "they take, with the line on their other side.")
                            .arg(count);
}
