// The stock reports' list columns.
#include "inventory/StockReportRow.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

const std::array<StockReportColumn, kStockReportColumns> kPositionColumns = {{
    {QStringLiteral("l;=g+="), 800, false},
    {QStringLiteral("ljj/)f"), 4500, false},
    {QStringLiteral("PsfO{"), 1200, false},
    {QStringLiteral("c=Nof="), 1200, true},
    {QStringLiteral("k|lt ?="), 1200, true},
    {QStringLiteral("/sd"), 1200, true},
    {QStringLiteral("cfPsf]"), 1200, true},
    {QStringLiteral("k|lt ?="), 1200, true},
    {QStringLiteral("/sd"), 1200, true},
    {QStringLiteral("uPsf]"), 1200, true},
    {QStringLiteral("k|lt ?="), 1200, true},
    {QStringLiteral("/sd"), 1200, true},
    {QStringLiteral("df}Hbft"), 1200, true},
    {QStringLiteral("k|lt PsfO{"), 1400, true},
    {QStringLiteral("df}Hbft /sd"), 1800, true},
}};

// The summary shows quantities where the position shows quantity, rate and amount, and
// closes with the same three columns.
constexpr int kSummaryColumnsOfPosition[] = {0, 1, 2, 3, 6, 9, 12, 13, 14};
static_assert(std::size(kSummaryColumnsOfPosition) == kStockSummaryColumns);

} // namespace

const std::vector<StockReportColumn>& StockReportColumns(StockReportKind kind)
{
    static const std::vector<StockReportColumn> position(kPositionColumns.begin(),
                                                         kPositionColumns.end());
    static const std::vector<StockReportColumn> summary = [] {
        std::vector<StockReportColumn> columns;
        for (const int c : kSummaryColumnsOfPosition)
            columns.push_back(kPositionColumns[size_t(c)]);
        return columns;
    }();
    return kind == StockReportKind::Summary ? summary : position;
}

QStringList StockReportHeadings(StockReportKind kind)
{
    QStringList headings;
    for (const StockReportColumn& c : StockReportColumns(kind))
        headings << c.Heading;
    return headings;
}

bool HasAlarmRows(const std::vector<StockReportRow>& rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const StockReportRow& r) { return r.Alarm; });
}
