// The printed layouts of the loan reports. Positions and sizes in twips; texts in the legacy
// print font unless an item says otherwise. The windows bind the detail boxes Text1, Text2, ...
// and fill the labels when they print.
#pragma once

#include "layout/ReportLayout.h"

#include <QString>

inline const QString kLoanStateName = QStringLiteral("LoanState");
inline const QString kLoanDrRName = QStringLiteral("LoanDrR");
inline const QString kLoanDueRName = QStringLiteral("LoanDueR");

// The loan statement on A4 across its width: the office, logo, account, number and rate, and
// period lines over the ten column headings; ten detail boxes; the page number and the
// product's line at the foot of every page; no totals.
ReportLayout LoanStateLayout();

// The disbursement and collection report on A4: the office, its telephone, the title and the
// period over seven column headings; seven detail boxes; the product's line and the page
// number at the foot of every page.
ReportLayout LoanDrRLayout();

// The dues of one loan on A4: the office and the date over one record of four growing boxes
// (the loan's labels and values, the dues' texts and amounts).
ReportLayout LoanDueRLayout();
