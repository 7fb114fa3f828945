// The grid's column sets of the final reports.
#include "reports/FinalColumns.h"

#include <QStringList>

namespace {

// Code, name and the amount of a line, then two more amount columns under their headings.
std::vector<ReportColumn> ColumnsWith(const QStringList& amountHeadings)
{
    std::vector<ReportColumn> columns = {
        {.Heading = ";=g+=", .WidthTwips = 800, .Kind = ColumnKind::Code},
        {.Heading = "vftf ljj/)f", .WidthTwips = 6400}};
    for (const QString& heading : QStringList{"/sd ?="} + amountHeadings)
        columns.push_back({.Heading = heading,
                           .WidthTwips = 2300,
                           .Align = LayoutAlign::Right,
                           .Kind = ColumnKind::Figure});
    return columns;
}

} // namespace

std::vector<ReportColumn> MakeColumnTRIAL()
{
    return ColumnsWith({"*]lj^ ?=", "qm]l*^ ?="});
}

std::vector<ReportColumn> MakeColumnPL()
{
    return ColumnsWith({"hDdf /sd"});
}

std::vector<ReportColumn> MakeColumnBS()
{
    return MakeColumnPL();
}

std::vector<ReportColumn> MakeColumnRP()
{
    return ColumnsWith({"hDdf ?="});
}
