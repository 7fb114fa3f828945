// The income statement of the current fiscal year, or of a period of it: the income above the
// expenditure, each part closed by its total, and the profit or loss as the row that makes the
// two totals agree. The income and expense groups count the current year's rows, from the From
// date to the end date when periodic.
//
// At ledger level it carries the trading part: the stock ledger's sales on the income side
// and, on the expenditure side, the cost of sales C = purchases + opening stock + the
// cost-of-goods-sold expenses - closing stock, with its breakdown. The trading figures run from
// the start of the year to the end date, the closing stock is valued at the end date and the
// opening stock from the earlier years (reports/BalanceQueries.h); the cost-of-goods-sold
// sub-ledgers are left out of the expense ledgers' amounts (a ledger that holds only such
// sub-ledgers is not listed) but still listed among their lines. The result is the amount that
// makes the part totals agree: the income ledgers and sales less the expense ledgers and C.
//
// At sub-ledger level there is no trading part: the sub-ledgers of the two groups with their
// accounts, and the result of the period (GetProfitPL) from the same sums.
//
// Groups and lines come in the order of their codes. The figures come from a fixed number of
// queries whatever the size of the chart. A database error throws DbError.
#pragma once

#include "layout/ReportTable.h"
#include "reports/FinalRequest.h"

#include <QSqlDatabase>
#include <QString>

// ShowPLLedger: the ledger-level statement from the From date, valuing the stock by the
// request's method ("CMV" or "CV").
// TotalCr is the income part's total, TotalDr the expenditure part's.
void BuildPLLedger(const QSqlDatabase& db, const FinalRequest& request, Report& report,
                   const ReportProgress& progress = {});

// ShowPLAc: the sub-ledger-level statement.
void BuildPLAc(const QSqlDatabase& db, const FinalRequest& request, Report& report,
               const ReportProgress& progress = {});
