// The set-based reads behind the stock reports: the items listed, and per item the opening
// quantity, the latest purchase rates, the movements of the period and the net quantity sent
// to field stores, each for every item in one query, so that a report walks them in memory.
#pragma once

#include "inventory/StockReportChoices.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <vector>

// The period of a report: the fiscal year, or one month "YYYY÷MM" of it.
struct StockPeriod {
    int Fyear = 0;
    QString Month; // empty for the whole year
};

struct StockItem {
    int SubCode = 0;
    QString SubName;
    int Code = 0;
    QString Name;
    QString BigUnit;
    double Prate = 0; // Acc.Prate; Null counts 0
};

// The sums of an item's lines in the period.
struct StockMovement {
    double In = 0;  // Sum(PQty)
    double Out = 0; // Sum(SQty)
    double Dr = 0;  // Sum(Debit)
    double Cr = 0;  // Sum(Credit)
};

// The items of the class's ledgers, by sub-ledger code and then item name (and code): stock
// items for Stock, Acc.Stock = 0 for FixedAssets. withLinesOnly keeps those that have a line
// in Master; a name prefix (as typed, wildcards matching themselves) and a sub-ledger other
// than 0 narrow the list further.
struct StockItemFilter {
    StockItemClass Class = StockItemClass::All;
    QString NamePrefix;
    int SubCode = 0;
    bool WithLinesOnly = false;
};
std::vector<StockItem> ReadStockItems(const QSqlDatabase& db, const StockItemFilter& filter);

// Sum(PQty) - Sum(SQty) of every item before the period: for the year, of the earlier fiscal
// years (opening rows, year 0, included); for a month, of the lines up to this year dated in
// earlier months. Items without such lines are missing.
QHash<int, double> ReadOpeningQuantities(const QSqlDatabase& db, const StockPeriod& period);

// The rate of each item's latest "Purchase" or "Opening Balance" line (of one date, the last
// line), Null as 0: before the period (opening) or up to its end (closing).
enum class RateCut { BeforePeriod, UpToPeriodEnd };
QHash<int, double> ReadLatestPurchaseRates(const QSqlDatabase& db, const StockPeriod& period,
                                           RateCut cut);

// The same over the lines of the fiscal years up to fyear dated up to and including the date
// (a line without a date is left out): the final reports' closing stock.
QHash<int, double> ReadLatestPurchaseRatesUpTo(const QSqlDatabase& db, const QString& date,
                                               int fyear);
// The same over the lines dated before the date.
QHash<int, double> ReadLatestPurchaseRatesBefore(const QSqlDatabase& db, const QString& date,
                                                 int fyear);

// The rate of each item's latest "Purchase" or "Opening Balance" line with a rate other than 0
// up to the fiscal year; items without one are missing (their Acc.Prate stands instead).
QHash<int, double> ReadLastNonZeroPurchaseRates(const QSqlDatabase& db, int fyear);

// The sums of the period's lines of the items of the class's ledgers.
QHash<int, StockMovement> ReadStockMovements(const QSqlDatabase& db, StockItemClass itemClass,
                                             const StockPeriod& period);

// Sent to field stores less received back, per item over all years (TranStores).
QHash<int, double> ReadSentToFieldStores(const QSqlDatabase& db);
