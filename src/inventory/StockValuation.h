// Stock valuation on the office books: first-in-first-out values of a held, opening or issued
// quantity of one item, the opening stock of all items, and an item's last purchase rates.
// They read Master and Acc, write nothing and keep nothing; a database error throws DbError.
// A sum over no rows counts as 0. The valuation method is "CMV" ("Current Value") or "CV"
// ("Cost Value"), as the session holds it.
#pragma once

#include "accounts/ItemUnits.h"
#include "db/Sql.h"
#include "inventory/StockBatch.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

// The opening voucher's lines carry no fiscal year (Fyear 0): whatever their date, they count
// before every date, so in every opening and closing stock (of a month of the first year too)
// and never in a period's movement, and they are the first of an item's batches. The condition
// on Master's columns, of the table or alias given.
QString OpeningLineSql(const QString& table = {});

// Which inflow batches a walk reads: those dated up to and including a date, those dated
// before a date, or those of the fiscal years before a year; the opening rows (year 0) always.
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

// A line of an item as the batches are read, counted in big units (UnitPair::BigQty,
// BigRate): an inflow batch, its amount its debit, or a purchase return, its amount its credit.
StockEntry BatchEntry(const UnitPair& pair, const StockBatch& line, const QString& unit,
                      double amount, bool purchaseReturn);

// The item's inflow batches in the window, the opening rows and the lines without a date
// first, then by date and line (Index_Rec), after the window's purchase returns of the item
// (BatchesAfterReturns), in big units: what FifoHeldValue and FifoIssueCost walk. Reports read
// many items' at once (ReadItemBatches).
std::vector<StockBatch> ReadInflowBatches(const QSqlDatabase& db, const BatchWindow& window,
                                          int code);

// A stock item's quantity in big units over some of its lines (ReadEarlierStock: those of the
// fiscal years before a year, opening rows, year 0, among them), with its Acc.Prate (Null 0).
struct EarlierStock {
    int Code = 0;
    double Qty = 0;
    double Prate = 0;
};
// Every stock item that has rows in the years before currentFyear, by name and code.
std::vector<EarlierStock> ReadEarlierStock(const QSqlDatabase& db, int currentFyear);
// The same of the rows (Master m) under the condition, with its values.
std::vector<EarlierStock> ReadHeldStock(const QSqlDatabase& db, const QString& condition,
                                        const SqlParams& params);

// What has been issued of the item up to and including the date, in big units: Sum(SQty) of
// its Master rows of every type but "Purchase Return" (sales and stock-journal issues), less
// Sum(PQty) of its "Sales Return" rows.
double IssuedUpTo(const QSqlDatabase& db, int code, const QString& date);
// The same over the item's lines of that date from that line (Index_Rec) on: what the date's
// later lines issued after a stored issue at that line, and the issue itself.
double IssuedFromLine(const QSqlDatabase& db, int code, const QString& date, qint64 line);

// The value of the closing quantity held at the end of the date (batches of every year).
double GetFIFOClosingValue(const QSqlDatabase& db, const QString& date, int code,
                           double closingQty);

// The value of the opening quantity: with beforeDate, of the batches dated before the date;
// otherwise of the batches of the fiscal years before currentFyear (the date is not used).
double GetFIFOOpeningValue(const QSqlDatabase& db, const QString& date, int code, double openingQty,
                           bool beforeDate, int currentFyear);

// The cost of issuing the quantity at the date: what the batches up to the date (after their
// purchase returns) still hold after what has been issued up to the date (IssuedUpTo). The
// issue rate is this divided by the quantity.
double GetFIFOIssueCost(const QSqlDatabase& db, const QString& date, int code, double quantity);

// A stock item's quantity held at a cut.
struct HeldItem {
    int Code = 0;
    double Qty = 0;
};

// Where the final reports value the stock: at the end of a date of a year (the closing stock:
// the lines dated up to it, of the years up to that one) or at the start of a year (the stock
// carried in: the lines of the years before it, the opening rows among them), so that a year's
// opening stock is the closing stock of the year before at its last day.
struct StockCut {
    BatchWindow Batches; // what the first-in-first-out walk reads
    QString Date;        // the end date; empty at the start of a year
    int Fyear = 0;

    static StockCut EndOf(const QString& date, int fyear)
    {
        return {BatchWindow::UpTo(date), date, fyear};
    }
    static StockCut StartOf(int fyear) { return {BatchWindow::EarlierYears(fyear), {}, fyear}; }
};

// The value of the items' quantities held at the cut, summed in their order: method "CMV" each
// at the rate per big unit of the item's latest "Purchase" or "Opening Balance" line that
// carries a quantity at the cut (0 without one; ReadLatestPurchaseRates), rounded to the paisa
// half away from zero; any other method first in, first out over the item's batches at the
// cut, unrounded. Every stock view values a held quantity by this rule (LatestRateValue).
double HeldStockValue(const QSqlDatabase& db, const StockCut& cut, const QString& method,
                      const std::vector<HeldItem>& items);

// A held quantity at the latest rate, rounded to the paisa half away from zero.
double LatestRateValue(double rate, double qty);

// The value of the stock carried into currentFyear: HeldStockValue at the start of the year
// of the stock items with rows in earlier years, valued as the closing stock is.
double CalcOpeningStock(const QSqlDatabase& db, int currentFyear, const QString& method);
// The same over the items ReadEarlierStock gives, read already.
double CalcOpeningStock(const QSqlDatabase& db, int currentFyear, const QString& method,
                        const std::vector<EarlierStock>& items);

// The opening stock of the final reports: CalcOpeningStock.
double GetOpeningStockValue(const QSqlDatabase& db, int currentFyear, const QString& method);

// The rate per big unit of the item's latest "Purchase" or "Opening Balance" row that carries a
// quantity before currentFyear (a zero rate as it stands), as ReadLatestPurchaseRates picks
// it; 0 when there is none.
double GetPriorPurchaseRate(const QSqlDatabase& db, int code, int currentFyear);
