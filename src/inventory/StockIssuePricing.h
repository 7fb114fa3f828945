// The price of a stock-journal issue and an item's average stock rate, first-in-first-out
// whatever the valuation method: what the inventory voucher's entry row puts in its rate box.
#pragma once

#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>

// The value of the quantity held at the end of the date (in big units) divided by that
// quantity (by 1 when it is 0), rounded to two decimals half away from zero.
double AverageStockRate(const QSqlDatabase& db, const QString& date, int code, double onHand);

// An issue of qty at the date: refused when the stock on hand is below it; otherwise its
// first-in-first-out cost per unit. returnedQty is what a line taken back in Edit mode issued
// before: the stored voucher still holds it, so it counts as not yet issued, both in the stock
// on hand and in the walk, and an unchanged issue keeps its cost. Each quantity is in its
// line's unit (the issue's, the line taken back's): it counts in big units by the item's pair
// (UnitPair::BigQty), and the cost is per unit of the issue's unit.
struct StockIssuePrice {
    bool Sufficient = false;
    double Rate = 0;        // the cost per unit, three decimals
    double AverageRate = 0; // the same with two decimals (the window's average stock rate)
};
StockIssuePrice PriceStockJournalIssue(const QSqlDatabase& db, const QString& date, int code,
                                       double qty, double returnedQty, const QString& unit = {},
                                       const QString& returnedUnit = {});

// An issue that stands in the books at that line (Index_Rec) priced as the window prices a new
// one entered where it stands: what the lines of its date from its own on issued counts as not
// yet issued, so that issues of one date follow each other and none takes what one before it
// took.
StockIssuePrice PriceStoredIssue(const QSqlDatabase& db, const QString& date, int code, double qty,
                                 qint64 line, const QString& unit = {});

// The rate an issue's line keeps (its cost per unit as the rate box shows it, two decimals), and
// its amount: the quantity at that rate, to the paisa.
double IssueLineRate(const StockIssuePrice& price);
Money IssueLineAmount(double qty, const StockIssuePrice& price);
