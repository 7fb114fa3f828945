// The printed layouts of the loan reports. Positions and sizes in twips; texts in the legacy
// print font unless an item says otherwise. The windows bind the detail boxes Text1, Text2, ...
// and fill the labels when they print.
#pragma once

#include "layout/ReportLayout.h"

#include <QString>

inline const QString kLoanStateName = QStringLiteral("LoanState");

// The loan statement on A4 across its width: the office, logo, account, number and rate, and
// period lines over the ten column headings; ten detail boxes; the page number and the
// product's line at the foot of every page; no totals.
ReportLayout LoanStateLayout();
