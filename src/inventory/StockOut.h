// The stock-out report: what left the stock in a date range of the year, grouped by the counter
// account of the sales, sales-return and stock-journal vouchers that moved it, in three forms;
// its rows as cell texts with their styles, and the record set that its print pages through.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The three forms of the list: item lines per account, the same with the vouchers under each
// item, and one total line per account.
enum class StockOutForm : std::uint8_t { Items, Details, Summary };

// The counter-account classes of the type box, in its order.
inline const QString kStockOutAllClass = QStringLiteral("<All>");
inline const QString kStockOutSalesClass = QStringLiteral("Sales");
inline const QString kStockOutJournalClass = QStringLiteral("Journal");
inline const QString kStockOutExpensesClass = QStringLiteral("Expenses");
inline const QStringList kStockOutClasses = {kStockOutAllClass, kStockOutSalesClass,
                                             kStockOutJournalClass, kStockOutExpensesClass};

// What the list shows: the dates (both included, as typed: a blank box matches no line), the
// class (any text but the last three counts as "<All>") and the form.
struct StockOutFilter {
    QString From;
    QString To;
    QString Class = kStockOutAllClass;
    StockOutForm Form = StockOutForm::Items;
};

// Heading, subtotal and total rows stand out in bold magenta.
inline constexpr CellStyle kStockOutStyle{true, kMagentaColour};

constexpr int kStockOutColumns = 7;

// The seven column headings; the Details form names two of them otherwise.
QStringList StockOutCaptions(StockOutForm form);
// The list's columns: the headings, their widths, the figures aligned right.
std::vector<ReportColumn> StockOutColumns(StockOutForm form);

// The first and the last day of the working date's month.
struct StockOutDates {
    QString From;
    QString To;
};
StockOutDates WorkingMonthDates(const QString& workingDate);

// How a counter account is shown: the cash and bank accounts as sales in cash and by bank,
// any other by its name.
QString StockOutAccountLabel(const QString& accountName);

// The list of the fiscal year (the session's CurrentFyear) in the filter.
struct StockOutRequest {
    int Fyear = 0;
    StockOutFilter Filter;
};

// Builds the list's columns for its form, then its rows: per counter account of the class with
// lines in the range, its heading and the stock items of its vouchers (a voucher counts once
// however many lines it has on the account), net quantity out (in big units), rate (the net
// amount over the net quantity, 0.00 for none) and net amount, its subtotal when not zero; then
// the end rows with the grand total. A cancelled voucher's lines (every figure 0) count
// nowhere. Account rows name the account, item rows the item and voucher rows the voucher.
// Throws DbError.
void BuildStockOut(const QSqlDatabase& db, const StockOutRequest& request, Report& report,
                   const ReportProgress& progress = {});

// The print: fields Fld1 to Fld6, one record per row, the quantity and the unit joined in
// Fld3; an empty list says "Record not found." (critical icon).
inline const QStringList kStockOutFields = {"Fld1", "Fld2", "Fld3", "Fld4", "Fld5", "Fld6"};
ReportPrintRecipe StockOutPrintRecipe();

// The month the print names: the month of the two dates when they agree ("04"), else empty.
QString StockOutMonth(const QString& from, const QString& to);
