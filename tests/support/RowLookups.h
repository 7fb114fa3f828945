// Finding the rows of a built report by what they show, for the report tests.
#pragma once

#include "layout/ReportTable.h"

#include <QString>
#include <QStringList>

#include <vector>

// The rows of a report built on a ReportRowList.
const std::vector<ReportRow>& RowsOf(const Report& report);
// The first row whose name cell (the second) is the caption; nullptr when there is none.
const ReportRow* FindRow(const Report& report, const QString& caption);
// That row's cell, or "(none)" without such a row.
QString CellOf(const Report& report, const QString& caption, int cell);
// The cell of every totals row.
QStringList TotalsOf(const Report& report, int cell);
