// The printed final reports: "FReports" (the trial balance, five columns) and "FReportBS" (the
// income statement, balance sheet and receipts and payments, four columns), portrait A4, with
// the office's name and address, the title, year and date lines that the print recipe fills,
// the column headings framed and ruled, and "k]h" with the page number at the foot.
#pragma once

#include "layout/ReportLayout.h"

#include <QString>
#include <QStringList>

inline const QString kFReportsName = QStringLiteral("FReports");
inline const QString kFReportBSName = QStringLiteral("FReportBS");

// The record set's fields, bound in order to the detail boxes text1, text2, ...
inline const QStringList kFReportsFields = {"SN", "AcName", "Amount", "Debit", "Credit"};
inline const QStringList kFReportBSFields = {"SN", "AcName", "Amount", "Balance"};

// The masks of the code and of the amounts; they act only on texts that read as numbers.
inline const QString kFinalCodeMask = QStringLiteral("00000");
inline const QString kFinalAmountMask = QStringLiteral("#,##0.00;(#,##0.00)");

ReportLayout FReportsLayout();
ReportLayout FReportBSLayout();
