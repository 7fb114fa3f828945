// The balance sheet up to the end of the current fiscal year, or up to an end date in it: the
// assets above the capital and liabilities, each closed by its total, with a balancing row so
// that the two totals agree.
//
// At ledger level the ledgers follow the year rule (reports/BalanceQueries.h), the
// profit-and-loss account left out: an asset ledger is listed when its accounts other than the
// stock items do not net to zero and shows GetlBalAst, a capital-and-liabilities ledger shows
// GetlBal; the stock shows as the closing-stock row, and the year's result R = GetProfitBS +
// sales - (purchases + opening stock - closing stock), rounded to the paisa, as a loss row on
// the assets' side: the income statement's result. A stock journal's stock lines are already
// among the stock ledger's sales and purchases, and its other side among the income or the
// expenses, so its movement is not counted again. When the totals still differ, this year's
// profit and the result of earlier years close the gap.
//
// At sub-ledger level the rows of every year up to the current one count, and those of no
// year, up to the end date when periodic: no row of a later year. Its sub-ledgers show their book
// balances (the stock too), R is GetProfitBS alone, and the row of earlier years is always there.
// Its heading and rule rows carry a fifth cell, which only the export shows.
//
// Groups and lines come in the order of their codes. The figures come from a fixed number of
// queries whatever the size of the chart. A database error throws DbError.
#pragma once

#include "layout/ReportTable.h"
#include "reports/FinalRequest.h"

#include <QSqlDatabase>
#include <QString>

// ShowBSLedger, valuing the stock by the request's method ("CMV" or "CV"). TotalDr is the assets'
// total, TotalCr that of the capital and liabilities.
void BuildBSLedger(const QSqlDatabase& db, const FinalRequest& request, Report& report,
                   const ReportProgress& progress = {});

// ShowBSAc.
void BuildBSAc(const QSqlDatabase& db, const FinalRequest& request, Report& report,
               const ReportProgress& progress = {});
