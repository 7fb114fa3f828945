// The item statement: one stock item's lines between two dates (of every fiscal year) with the
// running stock, as the record sets of its two printed forms, with amounts and in quantities.
// Lines of one date and voucher come in line order.
#pragma once

#include "core/InputCheck.h"
#include "layout/ReportRecordSet.h"
#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

// The fields of the two forms, in the order of their detail boxes Text1, Text2, ...
inline const QStringList kAmountStatementFields = {"Date",  "Vno",  "Remarks", "Pqty",
                                                   "Prate", "PAmt", "Sqty",    "Srate",
                                                   "SAmt",  "Unit", "Bqty",    "Amount"};
inline const QStringList kQuantityStatementFields = {"Date", "Vno",  "Remarks",
                                                     "Pqty", "Sqty", "Bqty"};

inline const QString kSelectItemMessage = QStringLiteral("Select Item from the list.");

struct ItemStatementRequest {
    int Code = 0;
    QString Begin; // BsDate texts, compared as text
    QString End;
    QString Method; // the valuation method, "CMV" or "CV"
};

// The statement's checks before its dates are checked as dates, in order: an item, then a
// beginning and an ending date that are neither blank nor all zeros.
InputCheck CheckItemStatement(const ItemStatementRequest& request);

struct ItemStatement {
    ReportRecordSet Records;
    QString ItemName;
    QString BigUnit;
    double InTotal = 0;  // the opening and every quantity in
    double OutTotal = 0; // every quantity out
    double Closing = 0;  // InTotal - OutTotal
    // The amounts form: the closing quantity's value (the quantity rounded to two decimals
    // first) at the ending date by the method, as every stock view values it: first in, first
    // out, or with "CMV" at the latest purchase or opening rate up to the date; to the paisa.
    Money ClosingValue = {};
};

// progress gets each line's voucher number as the line is written.
using StatementProgress = std::function<void(const QString&)>;

// The amounts form ("Sales_Purchase"): an opening row "brought forward" when the item has
// lines before the beginning date or opening rows (which are never listed, whatever their
// date), valued by the method at the beginning date (as the closing value, before it), then
// one row per line with its quantities, rates ("0.00"), amounts and the running stock. All
// quantities are in big units: a line in the small unit shows its quantity in big units, the
// big unit, its amount and its rate per big unit (amount / quantity).
ItemStatement BuildAmountStatement(const QSqlDatabase& db, const ItemStatementRequest& request,
                                   const StatementProgress& progress = {});

// The quantities form ("Sales_Purchase_Qty"): the same rows with quantities only.
ItemStatement BuildQuantityStatement(const QSqlDatabase& db, const ItemStatementRequest& request,
                                     const StatementProgress& progress = {});
