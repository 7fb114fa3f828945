// What a change of the books moved of the items' stock lines, and the step that prices the
// stock-journal issues they hold again. Every writer that moves stock lines (an inventory
// voucher's save or edit, a cancel, a merge, Apply of the opening balances) reads the lines it
// may touch before and after its change, inside its posting lock, and hands what moved to
// PriceIssuesAgain before it commits. The pricing lives with the inventory, above the writers
// below it: it reaches them through the one function the program registers at start
// (RegisterIssuePricing).
#pragma once

#include "db/Sql.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <map>
#include <vector>

// A line of Master that carries a quantity, as a walk over an item's stock reads it.
struct StockLine {
    qint64 IndexRec = 0;
    int Code = 0;
    QString Date;
    QString Vtype;
    double PQty = 0;
    double SQty = 0;
    double Rate = 0;
    QString Unit; // the unit of the quantity, which sets how much of the item it is
    friend bool operator==(const StockLine&, const StockLine&) = default;
};

// The lines of Master that satisfy the condition (on Master's own columns, its values in
// params) and carry a quantity (PQty or SQty not 0).
std::vector<StockLine> ReadStockLines(const QSqlDatabase& db, const QString& condition,
                                      const SqlParams& params);

// The items whose stock lines a change moved, each with the earliest date it moved (a line
// written, removed, or changed in its item, date, type, quantity, rate or unit: the old and the
// new place both count). A line without a date moves everything of its item.
struct MovedStock {
    std::map<int, QString> Since;
    void Add(int code, const QString& date);
    bool Empty() const { return Since.empty(); }
};
MovedStock StockMovedBetween(const std::vector<StockLine>& before,
                             const std::vector<StockLine>& after);

// What pricing the issues again did: how many issues took a new price, or the refusal in words
// (an issue the change would leave short of stock, or one whose voucher has no single line to
// take the difference); after a refusal the caller writes nothing.
struct IssuesPricedAgain {
    int Count = 0;
    QString Refusal;
};

// Prices again every stock-journal issue of the moved items dated on or after the date each
// moved from, inside the caller's transaction, through the registered pricing. Nothing moved:
// nothing to do. Throws std::logic_error when stock moved and no pricing is registered (the
// program's start-up and the test support register it), DbError on a failed statement.
IssuesPricedAgain PriceIssuesAgain(const QSqlDatabase& db, const MovedStock& moved);

using IssuePricing = std::function<IssuesPricedAgain(const QSqlDatabase&, const MovedStock&)>;
void RegisterIssuePricing(IssuePricing pricing);

// What a save tells of the issues it priced again; "" for none.
QString PricedAgainText(int count);
