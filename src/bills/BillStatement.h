// The bill statement of one bill type: the pads registered on each date, the pads issued on
// each date to each counter (one span per date and counter, a blank row before a span that does
// not follow on from the one before), the totals and the balance in pads.
#pragma once

#include "layout/ReportTable.h"

#include <QSqlDatabase>

#include <vector>

std::vector<ReportColumn> BillStatementColumns();
struct BillStatementRequest {
    int BillId = 0; // 0: none chosen, which gives the headings and totals only
};
// The columns, then every year's pads of the type. Throws PadCountError, the rows so far kept,
// when a count divides by 0 bills per pad.
void BuildBillStatement(const QSqlDatabase& db, const BillStatementRequest& request, Report& report,
                        const ReportProgress& progress = {});
