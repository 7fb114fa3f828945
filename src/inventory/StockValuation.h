// Stock valuation on the office books: first-in-first-out values of a held, opening or issued
// quantity of one item, the opening stock of all items, and an item's last purchase rates.
// They read Master and Acc, write nothing and keep nothing; a database error throws DbError.
// A sum over no rows counts as 0. The valuation method is "CMV" ("Current Value") or "CV"
// ("Cost Value"), as the session holds it.
#pragma once

#include "db/Sql.h"
#include "inventory/StockBatch.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

// Which inflow batches a walk reads: those dated up to and including a date, those dated
// before a date, or those of the fiscal years before a year (opening rows, year 0, always).
struct BatchWindow {
    enum class Kind { UpToDate, BeforeDate, EarlierYears };
    Kind kind = Kind::UpToDate;
    QString Date;
    int Fyear = 0;

    static BatchWindow UpTo(const QString& date) { return {Kind::UpToDate, date, 0}; }
    static BatchWindow Before(const QString& date) { return {Kind::BeforeDate, date, 0}; }
    static BatchWindow EarlierYears(int fyear) { return {Kind::EarlierYears, {}, fyear}; }
};

// The window as a condition on Master's columns, its values appended to params.
QString BatchWindowSql(const BatchWindow& window, SqlParams& params);

// The rows whose rate may stand for an item's purchase rate are those that carry a quantity:
// a cancelled line keeps its row with quantity and rate 0 and never sets the rate, while
// goods received free (a quantity at rate 0) do. Every rate read below keeps to it.
inline const QString kCarriesQuantity = QStringLiteral("PQty <> 0");

// The item's inflow batches in the window, ordered by date and line (Index_Rec): what
// FifoHeldValue and FifoIssueCost walk. Reports read many items' at once (ReadItemBatches).
std::vector<StockBatch> ReadInflowBatches(const QSqlDatabase& db, const BatchWindow& window,
                                          int code);

// A stock item's quantity over the fiscal years before a year (opening rows, year 0, among
// them), with its Acc.Prate (Null 0).
struct EarlierStock {
    int Code = 0;
    double Qty = 0;
    double Prate = 0;
};
// Every stock item that has rows in the years before currentFyear, by code.
std::vector<EarlierStock> ReadEarlierStock(const QSqlDatabase& db, int currentFyear);

// Sum(SQty) of all the item's Master rows (any type) dated up to and including the date.
double IssuedUpTo(const QSqlDatabase& db, int code, const QString& date);

// The value of the closing quantity held at the end of the date (batches of every year).
double GetFIFOClosingValue(const QSqlDatabase& db, const QString& date, int code,
                           double closingQty);

// The value of the opening quantity: with beforeDate, of the batches dated before the date;
// otherwise of the batches of the fiscal years before currentFyear (the date is not used).
double GetFIFOOpeningValue(const QSqlDatabase& db, const QString& date, int code, double openingQty,
                           bool beforeDate, int currentFyear);

// The cost of issuing the quantity at the date: what the batches up to the date still hold
// after every issue up to the date. The issue rate is this divided by the quantity.
double GetFIFOIssueCost(const QSqlDatabase& db, const QString& date, int code, double quantity);

// The value of the stock carried into currentFyear, summed over the stock items with rows in
// earlier years. Method "CV": each item's quantity at GetPriorPurchaseRate (Acc.Prate when
// that is 0), rounded to paisa half away from zero; any other method: first-in-first-out
// over the batches of the earlier years.
double CalcOpeningStock(const QSqlDatabase& db, int currentFyear, const QString& method);
// The same over the items ReadEarlierStock gives, read already.
double CalcOpeningStock(const QSqlDatabase& db, int currentFyear, const QString& method,
                        const std::vector<EarlierStock>& items);

// The opening stock of the final reports: CalcOpeningStock.
double GetOpeningStockValue(const QSqlDatabase& db, int currentFyear, const QString& method);

// The rate of the item's latest "Purchase" or "Opening Balance" row that carries a quantity
// before currentFyear (a zero rate as it stands); 0 when there is none.
double GetPriorPurchaseRate(const QSqlDatabase& db, int code, int currentFyear);

// The rate of the item's latest "Purchase" or "Opening Balance" row that carries a quantity,
// with a rate other than 0, up to currentFyear; else the item's Acc.Prate (Null 0); 0 when the
// item does not exist.
double GetLastPurchaseRate(const QSqlDatabase& db, int code, int currentFyear);
