// The final reports as their window asks for them: the four kinds with their captions, the two
// levels, the grid's column set of each kind, the builder that Show runs, and what their print
// puts into the title and date lines.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"
#include "reports/FinalRequest.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

// The captions of the report kinds (the window's options, and the print's title).
inline const QString kTrialCaption = QStringLiteral(";Gt\"ng k/LIf)f");
inline const QString kIncomeStatementCaption = QStringLiteral("cfo ljj/)F");
inline const QString kBalanceSheetCaption = QStringLiteral("jf;nft");
inline const QString kReceiptsPaymentsCaption = QStringLiteral("k|flKt tyf e\"QmfgL");
QString FinalReportCaption(FinalReportKind kind);

// The levels of the level list, and the caption of the period flag.
inline const QString kLedgerLevelCaption = QStringLiteral("vftfdf");
inline const QString kSubLedgerLevelCaption = QStringLiteral(";xfos vftfdf");
inline const QString kPeriodicCaption = QStringLiteral("cfjlws k|ltj]bg");

// The column set of a kind (reports/FinalColumns.h).
std::vector<ReportColumn> FinalReportColumns(FinalReportKind kind);

// The builder of the request: ShowTrialLedger, ShowTrialAc, ShowPLLedger, ShowPLAc,
// ShowBSLedger, ShowBSAc or, at either level, ShowRP1 from the From date to the To date.
ReportBuilder FinalReportBuilder(const QSqlDatabase& db, const FinalRequest& request);

// The print's title and date line, from the window's controls as they stand when Print is
// pressed: the kind's caption, " -cfjlws_" when the period flag is ticked and " lx;fa" after
// the receipts and payments; "ldltM " and the To date, or From " b]lv " To for the income
// statement and the periodic receipts and payments (none for a yearly one).
QString FinalPrintTitle(FinalReportKind kind, bool periodic);
QString FinalPrintDate(FinalReportKind kind, bool periodic, const QString& fromDate,
                       const QString& toDate);

// The print of a kind: the trial balance's five fields (FReports) or the four of the other
// kinds (FReportBS), one record per grid line, with the title, date and year lines.
ReportPrintRecipe FinalPrintRecipe(FinalReportKind kind, bool periodic, const QString& fromDate,
                                   const QString& toDate, const QString& fyearText);
