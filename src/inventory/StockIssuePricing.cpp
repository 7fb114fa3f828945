// The price of a stock-journal issue and an item's average stock rate.
#include "inventory/StockIssuePricing.h"

#include "inventory/AccountBalances.h"
#include "inventory/FifoWalk.h"
#include "inventory/InventoryLineEntry.h"
#include "inventory/StockValuation.h"
#include "money/DecimalRounding.h"

double AverageStockRate(const QSqlDatabase& db, const QString& date, int code, double onHand)
{
    const double value = GetFIFOClosingValue(db, date, code, onHand);
    // Dividing by 1 when nothing is held returns the closing value itself, rounded; with something
    // held it is a per-unit rate, e.g. a value of 1234.567 over 10 held gives 123.46.
    return RoundHalfAway(value / (onHand == 0 ? 1 : onHand), 2);
}

StockIssuePrice PriceStockJournalIssue(const QSqlDatabase& db, const QString& date, int code,
                                       double qty, double returnedQty, const QString& unit,
                                       const QString& returnedUnit)
{
    const UnitPair pair = ReadUnitPair(db, code);
    const double issue = pair.BigQty(qty, unit);
    const double returned = pair.BigQty(returnedQty, returnedUnit);
    // The returned quantity is added back because the stored voucher still counts it as issued;
    // without it, re-saving an unchanged line in Edit mode could be refused for stock that this
    // line itself took.
    const double onHand = GetCurrentStock(db, date, code) + returned;
    if (onHand < issue)
        return {};
    double cost = 0;
    if (returned == 0) {
        cost = GetFIFOIssueCost(db, date, code, issue);
    } else {
        const std::vector<StockBatch> batches =
            ReadInflowBatches(db, BatchWindow::UpTo(date), code);
        // The walk starts after what was issued up to the date, less the returned quantity, so the
        // issue takes the same batches the taken-back line took.
        cost = FifoIssueCost(batches, IssuedUpTo(db, code, date) - returned, issue);
    }
    // Cost is per unit of the issue's own unit, e.g. a cost of 500 for qty 4 gives 125; a qty of 0
    // divides by 1.
    const double rate = cost / (qty == 0 ? 1 : qty);
    return {true, RoundHalfAway(rate, 3), RoundHalfAway(rate, 2)};
}

StockIssuePrice PriceStoredIssue(const QSqlDatabase& db, const QString& date, int code, double qty,
                                 qint64 line, const QString& unit)
{
    // What the lines from this one on issued is in big units already.
    return PriceStockJournalIssue(db, date, code, qty, IssuedFromLine(db, code, date, line), unit);
}

double IssueLineRate(const StockIssuePrice& price)
{
    return RoundHalfAway(price.Rate, 2);
}

Money IssueLineAmount(double qty, const StockIssuePrice& price)
{
    return CalcAmount(qty, IssueLineRate(price));
}
