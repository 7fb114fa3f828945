// The loans without a schedule ("LoanChecking"): every loan account that still has a balance
// and no instalment in the schedule table, or only the instalments of an earlier loan of the
// account (its current loan lent again without terms of its own), under a heading line.
#pragma once

#include "layout/ReportTable.h"

#include <QSqlDatabase>

#include <vector>

std::vector<ReportColumn> LoanCheckingColumns();

inline const QString kLoanCheckingHeading = QStringLiteral(";]*Ún gag]sf C)f ljj/)f");

// The heading line (bold, magenta), then one line per account by code: the running number
// ("000"), the code, name and alias, the balance over every fiscal year ("0.00"). LineCount is
// the number of accounts. It asks for nothing.
struct LoanCheckingRequest {};
void BuildLoanChecking(const QSqlDatabase& db, const LoanCheckingRequest& request, Report& report,
                       const ReportProgress& progress = {});
