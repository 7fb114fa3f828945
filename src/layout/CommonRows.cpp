// The rows and cell rewrites that reports of every domain share.
#include "layout/CommonRows.h"

#include "text/BsDate.h"

ReportRow RuleRow(const std::vector<int>& lengths)
{
    // One cell per length; empty lengths give a rule row with no cells.
    ReportRow row{.Kind = ReportRowKind::Rule};
    for (const int length : lengths)
        row.Cells << RuleText(length);
    return row;
}

ReportRow BlankRow(int cells, const QString& cell)
{
    return {.Cells = QStringList(cells, cell), .Kind = ReportRowKind::Blank};
}

ReplacedCellTexts::ReplacedCellTexts(const ReportRows& rows, QString from, QString to,
                                     int firstCell, int lastCell)
    : rows_(rows), from_(std::move(from)), to_(std::move(to)), firstCell_(firstCell),
      lastCell_(lastCell)
{
}

QString ReplacedCellTexts::Cell(int row, int cell) const
{
    QString text = rows_.Cell(row, cell);
    // A lastCell_ below zero sets no upper bound: with firstCell 2 and lastCell -1, cells 2, 3 and
    // on are rewritten, while cells 0 and 1 pass through unchanged.
    if (cell >= firstCell_ && (lastCell_ < 0 || cell <= lastCell_))
        text.replace(from_, to_);
    return text;
}

ReplacedCellTexts PrintedDates(const ReportRows& rows, int firstCell, int lastCell)
{
    // Every BsDateSeparator in the chosen cells becomes "/".
    return ReplacedCellTexts(rows, QString(BsDateSeparator), QStringLiteral("/"), firstCell,
                             lastCell);
}
