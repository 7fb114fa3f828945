// The stock reports' list columns.
#include "inventory/StockReportRow.h"

#include <array>
#include <iterator>

namespace {

// The figures in the legacy font, as the grid draws them.
constexpr ColumnKind kFigure = ColumnKind::Figure;

// There are fifteen columns in position order: code, name and unit, then quantity, rate and amount
// for each of opening, in and out, then closing quantity, rate and amount. Only the first column
// is a code column. Name and unit keep the default kind, and every column after the unit draws as
// a figure, right-aligned.
const std::array<ReportColumn, kStockReportColumns> kPositionColumns = {{
    {QStringLiteral("l;=g+="), 800, LayoutAlign::Left, false, ColumnKind::Code},
    {QStringLiteral("ljj/)f"), 4500, LayoutAlign::Left},
    {QStringLiteral("PsfO{"), 1200, LayoutAlign::Left},
    {QStringLiteral("c=Nof="), 1200, LayoutAlign::Right, false, kFigure},
    {QStringLiteral("k|lt ?="), 1200, LayoutAlign::Right, false, kFigure},
    {QStringLiteral("/sd"), 1200, LayoutAlign::Right, false, kFigure},
    {QStringLiteral("cfPsf]"), 1200, LayoutAlign::Right, false, kFigure},
    {QStringLiteral("k|lt ?="), 1200, LayoutAlign::Right, false, kFigure},
    {QStringLiteral("/sd"), 1200, LayoutAlign::Right, false, kFigure},
    {QStringLiteral("uPsf]"), 1200, LayoutAlign::Right, false, kFigure},
    {QStringLiteral("k|lt ?="), 1200, LayoutAlign::Right, false, kFigure},
    {QStringLiteral("/sd"), 1200, LayoutAlign::Right, false, kFigure},
    {QStringLiteral("df}Hbft"), 1200, LayoutAlign::Right, false, kFigure},
    {QStringLiteral("k|lt PsfO{"), 1400, LayoutAlign::Right, false, kFigure},
    {QStringLiteral("df}Hbft /sd"), 1800, LayoutAlign::Right, false, kFigure},
}};

// The summary shows quantities where the position shows quantity, rate and amount, and
// closes with the same three columns.
constexpr int kSummaryColumnsOfPosition[] = {0, 1, 2, 3, 6, 9, 12, 13, 14};
// This keeps the index list and kStockSummaryColumns in step: a column added to one but not the
// other fails the build.
static_assert(std::size(kSummaryColumnsOfPosition) == kStockSummaryColumns);

} // namespace

const std::vector<ReportColumn>& StockReportColumns(StockReportKind kind)
{
    // Both lists are function statics, built once on the first call. The returned reference stays
    // valid for the rest of the run.
    static const std::vector<ReportColumn> position(kPositionColumns.begin(),
                                                    kPositionColumns.end());
    // The summary takes position columns 0, 1, 2, 3, 6, 9, 12, 13 and 14: the three leading
    // columns, the opening, in and out quantities, and the three closing columns.
    static const std::vector<ReportColumn> summary = [] {
        std::vector<ReportColumn> columns;
        for (const int c : kSummaryColumnsOfPosition)
            columns.push_back(kPositionColumns[size_t(c)]);
        return columns;
    }();
    // Position and FieldStores share the fifteen-column list. Only Summary gets the nine.
    return kind == StockReportKind::Summary ? summary : position;
}

QStringList StockReportHeadings(StockReportKind kind)
{
    QStringList headings;
    // The headings come in column order, so they line up with the cells of each row.
    for (const ReportColumn& c : StockReportColumns(kind))
        headings << c.Heading;
    return headings;
}

bool HasAlarmRows(const ReportRows& rows)
{
    // The loop stops at the first row whose style equals kStockAlarmStyle. An empty list gives
    // false.
    for (int r = 0; r < rows.RowCount(); ++r)
        if (rows.RowStyle(r) == kStockAlarmStyle)
            return true;
    return false;
}
