// The monthly budget comparison: up to a date of the current fiscal year, what each income
// account has earned and each expenditure account has spent, against its annual budget and
// what is left of it; each section with its totals, then the difference of the two. The
// postings of every branch count; opening rows (fiscal year 0) never do. Printed on
// "M_Report", where the hidden code is left out.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

// The columns: the hidden account code ("Code", exported), number, particulars, actual,
// budget and balance.
std::vector<ReportColumn> MonthlyComparisonColumns();

// The comparison up to the date (compared as text with Master.Date), of the fiscal year:
// per section two heading lines, one line per account with postings (numbered from "001";
// actual Cr - Dr for income and Dr - Cr for expenditure; budget Acc.Budget_Dr or
// Acc.Budget_Cr, Null as 0; balance = budget - actual), a rule, the section's totals and a
// rule; then the net line (income less expenditure) and a last rule. Both sections come from
// one grouped query. A database error throws DbError, leaving the rows added so far.
struct MonthlyComparisonRequest {
    int Fyear = 0;
    QString UpToDate;
};
void BuildMonthlyComparison(const QSqlDatabase& db, const MonthlyComparisonRequest& request,
                            Report& report, const ReportProgress& progress = {});

// The print on "M_Report": the five shown columns (the code left out) into "SN", "Name",
// "Amount", "Budget", "Diff", "*]=" and "qm]=" as "Dr" and "Cr", the date line
// "ldltM " + the date; an empty list opens the layout empty.
ReportPrintRecipe MonthlyComparisonPrintRecipe(const QString& dateText);
