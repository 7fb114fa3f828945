// Finding the rows of a built report.
#include "support/RowLookups.h"

// The dynamic_cast of a reference throws std::bad_cast when the report's Rows is not a
// ReportRowList.
const std::vector<ReportRow>& RowsOf(const Report& report)
{
    return dynamic_cast<const ReportRowList&>(*report.Rows).Rows();
}

// QStringList::value gives an empty string past the end, so a row with fewer than two cells never
// matches a non-empty caption.
const ReportRow* FindRow(const Report& report, const QString& caption)
{
    for (const ReportRow& r : RowsOf(report))
        if (r.Cells.value(1) == caption)
            return &r;
    return nullptr;
}

QString CellOf(const Report& report, const QString& caption, int cell)
{
    const ReportRow* r = FindRow(report, caption);
    return r ? r->Cells.value(cell) : QStringLiteral("(none)");
}

// The cells come in the order of the rows.
QStringList TotalsOf(const Report& report, int cell)
{
    QStringList totals;
    for (const ReportRow& r : RowsOf(report))
        if (r.Kind == ReportRowKind::Total)
            totals << r.Cells.value(cell);
    return totals;
}
