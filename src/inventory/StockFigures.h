// The set-based reads behind the stock reports: the items listed, and per item the opening
// quantity, the latest purchase rates, the movements of the period and the net quantity sent
// to field stores, each for every item in one query, so that a report walks them in memory.
// Quantities and rates are in big units: each item's lines are summed per unit and a line in
// the small unit counts by the item's pair (accounts/ItemUnits.h, UnitPair). The opening rows
// (year 0) count before every date and in no period (OpeningLineSql).
#pragma once

#include "inventory/StockBatch.h"
#include "inventory/StockReportChoices.h"
#include "inventory/StockValuation.h"
#include "money/Money.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <vector>

// A grouped sum of items' lines counted in big units (UnitPair::BigQty): the lines of the
// items whose pair converts are grouped by their unit too, those of the others are not (a
// grouping by unit costs PostgreSQL a sort of every line). The part of a statement that
// differs between the two: the unit to select ("NULL", or the line's unit), a condition on the
// item (" AND ..."), and what the grouping adds (", " and the line's unit, or nothing).
struct UnitSumPart {
    QString Unit;
    QString Items;
    QString GroupBy;
};
// Runs the statement `sql` makes of each part with the values, and gives `row` each row: over
// every item, when no item's pair converts (`pairs` empty); otherwise over the others and then
// over those. `code` and `unit` are the columns of the item and the line's unit.
void ForUnitSumParts(const QSqlDatabase& db, const UnitPairs& pairs, const QString& code,
                     const QString& unit, const std::function<QString(const UnitSumPart&)>& sql,
                     const SqlParams& params, const std::function<void(const QSqlQuery&)>& row);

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
    Money Dr = {};  // Sum(Debit)
    Money Cr = {};  // Sum(Credit)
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
// years (opening rows, year 0, included); for a month, of the opening rows and the lines up to
// this year dated in earlier months. Items without such lines are missing.
QHash<int, double> ReadOpeningQuantities(const QSqlDatabase& db, const StockPeriod& period);

// Of the items `codes`, the rate per big unit (UnitPair::BigRate) of each one's latest
// "Purchase" or "Opening Balance" line that carries a quantity (kCarriesQuantity; an opening
// row or a line without a date counts as the earliest, of one date the last line counts), Null
// as 0: before the period (opening) or up to its end (closing). Items without such a line are
// missing. Every stock view takes its latest rate from these reads.
enum class RateCut { BeforePeriod, UpToPeriodEnd };
QHash<int, double> ReadLatestPurchaseRates(const QSqlDatabase& db, const std::vector<int>& codes,
                                           const StockPeriod& period, RateCut cut);

// The same over the lines of the fiscal years up to fyear dated up to and including the date
// and the opening rows (a line without a date is left out): the final reports' closing stock.
QHash<int, double> ReadLatestPurchaseRatesUpTo(const QSqlDatabase& db,
                                               const std::vector<int>& codes, const QString& date,
                                               int fyear);
// The same over the lines dated before the date and the opening rows.
QHash<int, double> ReadLatestPurchaseRatesBefore(const QSqlDatabase& db,
                                                 const std::vector<int>& codes, const QString& date,
                                                 int fyear);

// The sums of the period's lines of the items of the class's ledgers.
QHash<int, StockMovement> ReadStockMovements(const QSqlDatabase& db, StockItemClass itemClass,
                                             const StockPeriod& period);

// Sent to field stores less received back, per item over all years (TranStores).
QHash<int, double> ReadSentToFieldStores(const QSqlDatabase& db);

// Of each of the items `codes` with lines in the fiscal years up to fyear: how many of them
// are dated up to the date or are opening rows and their Sum(PQty) - Sum(SQty), and the same
// of those of the earlier years (the final reports' closing and opening quantities). Through
// the items' index by their bound codes: asked for through Acc in the same statement,
// PostgreSQL read the whole of Master.
struct HeldQuantities {
    qint64 LinesUpTo = 0;
    double UpTo = 0;
    qint64 EarlierLines = 0;
    double Earlier = 0;
};
QHash<int, HeldQuantities> ReadHeldQuantities(const QSqlDatabase& db, const std::vector<int>& codes,
                                              const QString& date, int fyear);

// The reads of the stock position, of the listed items only (their codes bound, in lists of a
// few thousand). The index IX_Master_Stock_Day (item, date, voucher, line) holds every column they
// read, so that they look nothing up in the table and the batches come in order unsorted.

// An item's lines before the period and in it, summed as ReadOpeningQuantities and
// ReadStockMovements sum them.
struct ItemFigures {
    bool HasOpening = false; // it has lines before the period
    double Opening = 0;      // their Sum(PQty) - Sum(SQty)
    bool Moved = false;      // it has lines in the period
    StockMovement Movement;  // their sums
    // A line with a negative quantity in among the item's lines before the period, in it or
    // dated up to closingDate: only then can a held quantity of 0 or less have a value.
    bool NegativeIn = false;
};
QHash<int, ItemFigures> ReadItemFigures(const QSqlDatabase& db, const std::vector<int>& codes,
                                        const StockPeriod& period, const QString& closingDate);

// Of each item, the rate of its latest "Purchase" or "Opening Balance" line that carries a
// quantity before the period (Opening) and up to its end (Closing), as ReadLatestPurchaseRates
// picks them; items without such a line are missing.
struct PeriodRates {
    QHash<int, double> Opening, Closing;
};
PeriodRates ReadPeriodRates(const QSqlDatabase& db, const std::vector<int>& codes,
                            const StockPeriod& period);

// The items' inflow batches in an opening and a closing window, each line read once for both:
// each list ordered by item, date (an opening row or a line without a date first) and line, as
// ReadInflowBatches orders them, after each window's purchase returns (BatchesAfterReturns),
// in big units.
// The server orders them, so Date and Line stay empty.
struct PeriodBatches {
    std::vector<StockBatch> Opening, Closing;
};
PeriodBatches ReadPeriodBatches(const QSqlDatabase& db, const std::vector<int>& codes,
                                const BatchWindow& opening, const BatchWindow& closing);
// The items' inflow batches in one window, ordered as ReadPeriodBatches orders them: through
// the index of the items' lines, where ReadInflowBatches of every item reads every line.
std::vector<StockBatch> ReadItemBatches(const QSqlDatabase& db, const std::vector<int>& codes,
                                        const BatchWindow& window);
