// The page layout "StockOutReports" that the stock-out report prints on.
#pragma once

#include "layout/ReportLayout.h"

#include <QString>

inline const QString kStockOutLayoutName = QStringLiteral("StockOutReports");

// The layout with its heading (office name, address and logo from the recipe, the title, the
// dates, and the month's name when both dates lie in one month, else a blank), the six column
// headings over the detail boxes Text1 to Text6 bound to Fld1 to Fld6, the page number and the
// three signature captions at the end.
ReportLayout StockOutLayout(const QString& from, const QString& to);
