// The printed stock list "StockRPT": eight columns of a list row (code, name, unit, in, out,
// balance, rate, amount) and the mark of a red row, portrait A4, titled by report.
#pragma once

#include "inventory/StockReportChoices.h"
#include "inventory/StockReportRow.h"
#include "layout/ReportLayout.h"
#include "layout/ReportPrint.h"

#include <QString>
#include <QStringList>

inline const QString kStockPrintLayoutName = QStringLiteral("StockRPT");
// The record set's eight fields, bound in order to Text1 to Text8, and the mark of a red row
// (kStockAlarmMark), bound to Text9 beside the name.
inline const QStringList kStockPrintFields = {"SN1", "SN2", "SN3", "SN4", "SN5",
                                              "SN6", "SN7", "SN8", "Mark"};

// One record per list row. The eight columns take, from the stock position, code, name, unit,
// in and out quantity, closing quantity, closing rate and closing value; from the summary,
// code, name, unit, purchases, sales, closing quantity, rate and amount; red rows take the mark.
ReportPrintRecipe StockPrintRecipe(StockReportKind kind);

// The layout with the office heading (from the recipe), the date "ldltM " + working date, the
// title, the eight column headings over Text1 to Text8, the marks and the page number; with
// red rows, the line that says what their mark means after the list.
ReportLayout StockPrintLayout(const QString& title, const QString& workingDate,
                              bool withAlarmLegend);
