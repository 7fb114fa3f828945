// The source statement of one account ("SStatement"): every current-year voucher that touches
// the account in a date range, with all its lines under a blank row, so that each amount shows
// where it came from or went to; only the account's own lines move its running balance.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"
#include "reports/StatementFamily.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

std::vector<ReportColumn> SourceStatementColumns();

// Builds the statement into the report: the opening row when rows are brought forward (the one
// year rule of reports/BalanceQueries.h, YearRangeRowsOf: an account of type "PL" starts the
// year at nothing, any other brings forward the opening voucher and every earlier year), the
// vouchers in date and voucher order (their lines in line order), the closing rows; the totals
// are the account's own. Progress goes as the share of lines done.
//
// A From date before the current year's first day: the opening brings forward every line of
// the account of this year and the years before dated before that first day (and the opening
// voucher's rows), and the vouchers are listed from that day on, so that the closing is the
// account's balance at To.
struct SourceStatementRequest {
    int Fyear = 0; // the session's current year
    int Code = 0;
    StatementDates Dates;
    QString FyearFrom = {}; // the current year's first day (CurrentFyearFrom)
};
void BuildSourceStatement(const QSqlDatabase& db, const SourceStatementRequest& request,
                          Report& report, const ReportProgress& progress = {});

// The print on "SSTReport1": the rows up to the rule before the totals, each cell as it stands
// (the dates with "/", which the window's rows give), and the header's and footer's labels:
// office, account name as typed, period and the totals of the last Show.
ReportPrintRecipe SourceStatementPrintRecipe(const QString& officeName,
                                             const QString& officeAddress, const QString& nameText,
                                             const StatementDates& dates, Money totalDr,
                                             Money totalCr);
