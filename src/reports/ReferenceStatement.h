// The reference account statement ("RStatement"): voucher lines by the reference account that
// every line of a voucher carries (Master.aCode, a debtor or creditor account). Summary: per
// reference account, one row per posting account with its sums, a total per reference account
// and a grand total. Details: the lines of one reference account in date order with a running
// balance, optionally only those posted to one fund account. Every line of the date range
// counts, whatever its year, branch or status. The side markers state the reference account's
// side: "*]" while the lines' credits are larger.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"
#include "reports/StatementAccounts.h"
#include "reports/StatementFamily.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

enum class ReferenceMode { Summary, Details };

// The English columns of the list before the first Show, and those of a mode.
std::vector<ReportColumn> ReferenceLoadColumns();
std::vector<ReportColumn> ReferenceColumns(ReferenceMode mode);

// The first entry of the "With Account" list: every account.
inline const QString kAllFundsText = QStringLiteral(";a}");
// The accounts of the fund ledger, by name (LoadKosh, after kAllFundsText).
std::vector<AccountChoice> LoadKosh(const QSqlDatabase& db);
// The debtor and creditor accounts whose names begin with the typed text, by name (LoadName).
QStringList ReferenceAccountNames(const QSqlDatabase& db, const QString& typed);

struct ReferenceStatementRequest {
    ReferenceMode Mode = ReferenceMode::Summary;
    int Code = 0; // the reference account of the details
    StatementDates Dates;
    int FundCode = 0; // not 0: the details keep the lines posted to that account
};
// The summary of every debtor or creditor account used as reference account in the range, or
// the details of one reference account.
void BuildReferenceStatement(const QSqlDatabase& db, const ReferenceStatementRequest& request,
                             Report& report, const ReportProgress& progress = {});

// The print on "RSTReport": every row, ten fields, the dates with "/" (the window gives the rows
// so), and the header's office, account line and period.
ReportPrintRecipe ReferencePrintRecipe(ReferenceMode mode, const QString& nameText,
                                       const StatementDates& dates, const QString& officeName,
                                       const QString& officeAddress);
