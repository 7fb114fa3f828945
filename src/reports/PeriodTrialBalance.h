// The period trial balance: for a date range, every account (or sub-ledger) of the chart in
// four sections by top group (assets, capital and liabilities, income, expenditure), each
// line with its balance before the range, its debits and credits within it and its balance at
// its end (computed as O + D - C), and a total per section. Assets and liabilities sum the
// fiscal years up to the current one, income and expenditure the current year alone. One
// grouped query per section.
#pragma once

#include "layout/ReportTable.h"
#include "reports/PeriodReport.h"

#include <QSqlDatabase>

struct PeriodTrialBalanceRequest {
    PeriodRange Range;
    int Fyear = 0; // the current fiscal year
    PeriodLevel Level = PeriodLevel::SubLedger;
};

// The report: per section its lines (accounts by sub-ledger and code, or sub-ledgers by
// ledger and code, whose debits and credits up to To under the section's year rule do not sum
// to 0), a spacer and a heading before a line whose heading name differs from the last one
// shown (also across sections), then a rule, the section's total and a rule. A database error
// throws DbError, leaving the rows added so far.
void BuildPeriodTrialBalance(const QSqlDatabase& db, const PeriodTrialBalanceRequest& request,
                             Report& report, const ReportProgress& progress = {});
