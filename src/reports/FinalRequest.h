// What the final reports are asked for: the kind, the level, the period and dates, and the
// valuation of the stock. Every final-report builder takes it (each reads what it needs).
#pragma once

#include "reports/BalanceQueries.h"

#include <QString>

enum class FinalReportKind { Trial, IncomeStatement, BalanceSheet, ReceiptsPayments };

// What Show asks for. Period is the current year with the period flag and the end date: the To
// date when periodic, else the year's last day; FromDate and ToDate are the date boxes' texts as
// they stand; ValuationMethod values the stock of the ledger-level income statement and balance
// sheet ("CMV" or "CV").
struct FinalRequest {
    FinalReportKind Kind = FinalReportKind::Trial;
    bool SubLedgerLevel = false;
    FinalPeriod Period = {};
    QString FromDate = {};
    QString ToDate = {};
    QString ValuationMethod = {};
};
