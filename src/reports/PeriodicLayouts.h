// The printed layouts of the periodic and budget reports: "M_Report" (the monthly budget
// comparison), "Comparisions" (budget against actual of both sides per account), "MonthlyReport"
// (three branches month by month; nothing fills it yet) and "PReports" (the monthly store
// report and the period trial balance). Positions and sizes in twips.
#pragma once

#include "layout/ReportLayout.h"

#include <QString>
#include <QStringList>

inline const QString kMReportName = QStringLiteral("M_Report");
inline const QString kComparisionsName = QStringLiteral("Comparisions");
inline const QString kMonthlyReportName = QStringLiteral("MonthlyReport");
inline const QString kPReportsName = QStringLiteral("PReports");

// Portrait A4, left and top margins of 400; the office's name, address and telephone filled
// when it opens; the main menus hidden while its preview is open. Detail boxes Text1 to Text5:
// serial, particulars, and actual, budget and balance as "0.00".
ReportLayout MReportLayout();

// Legal landscape, left margin 800 and top margin 400; the report header's office labels stay
// blank and the main menus stay as they are. Detail boxes Text1 ("000") to Text8
// ("#,##0.00"), and the sums Function1 to Function6 of the report footer under Text3 to Text8.
ReportLayout ComparisionsLayout();

// Legal landscape, left and top margins of 400, the main menus hidden while its preview is
// open. Detail boxes Text1 to Text11 (three branches' pairs, totals; amounts "0.00"), the
// report footer's sums t1 to t9 under Text3 to Text11.
ReportLayout MonthlyReportLayout();

// Portrait A4 (the layout sets no page of its own; the preview needs one), the office's name
// and address filled when it opens and the logo "Logo.jpg" of the data folder in any letter
// case; the main menus stay as they are. The caller sets lblfund, LblCaption, LblMonth and
// LblDate. Detail boxes Text1 to Text6; the printing date ("%D") at the foot of every page and
// the three signatures at the end.
ReportLayout PReportsLayout();
