// The bill statement of one bill type: the pads registered on each date, the pads issued on
// each date to each counter (one span per date and counter, a blank row before a span that does
// not follow on from the one before), the totals and the balance in pads.
#pragma once

#include "layout/ReportTable.h"

#include <QSqlDatabase>

#include <vector>

std::vector<ReportColumn> BillStatementColumns();
// Every year's pads of the type (0: none chosen, which gives the headings and totals only).
// Throws PadCountError, the rows so far kept, when a count divides by 0 bills per pad.
void BuildBillStatement(const QSqlDatabase& db, int billId, Report& report);
