// A report's rows and its CSV.
#include "layout/ReportTable.h"

#include <QColor>

#include <algorithm>

QString ReportRowKindName(ReportRowKind kind)
{
    switch (kind) {
    case ReportRowKind::Plain:
        return QStringLiteral("plain");
    case ReportRowKind::Group:
        return QStringLiteral("group");
    case ReportRowKind::SubLedger:
        return QStringLiteral("sub-ledger");
    case ReportRowKind::Account:
        return QStringLiteral("account");
    case ReportRowKind::Item:
        return QStringLiteral("item");
    case ReportRowKind::VoucherLine:
        return QStringLiteral("voucher line");
    case ReportRowKind::Rule:
        return QStringLiteral("rule");
    case ReportRowKind::Total:
        return QStringLiteral("total");
    case ReportRowKind::Blank:
        return QStringLiteral("blank");
    }
    // Reached only for a value outside the listed kinds, which gets an empty name.
    return {};
}

QString CellStyleName(const CellStyle& style)
{
    QStringList parts;
    if (style.Bold)
        parts << QStringLiteral("bold");
    // The colour is written as QColor's "#rrggbb" name, so the alpha of the stored QRgb is not
    // shown.
    if (style.Colour)
        parts << QColor::fromRgb(*style.Colour).name();
    if (style.Date)
        parts << QStringLiteral("date");
    return parts.join(' ');
}

QString ShareCompletedText(long long done, long long count)
{
    // Integer division truncates: 7 of 9 gives 700 / 9 = 77. A count of 0 or less gives 0 instead
    // of dividing.
    return QString::number(count > 0 ? done * 100 / count : 0) + QStringLiteral(" % Completed.");
}

QStringList ReportRows::Cells(int row) const
{
    QStringList cells;
    const int count = CellCount(row);
    cells.reserve(count);
    for (int c = 0; c < count; ++c)
        cells << Cell(row, c);
    return cells;
}

ReportRow& ReportRowList::Add(ReportRow row)
{
    // The returned reference points into the vector and is valid only until a later Add
    // reallocates it.
    return rows_.emplace_back(std::move(row));
}

const ReportRow* ReportRowList::At(int row) const
{
    // Every accessor below goes through this bounds check, so a row outside the list reads as no
    // cells, kind Blank, no target and a plain style.
    return row >= 0 && row < int(rows_.size()) ? &rows_[size_t(row)] : nullptr;
}

int ReportRowList::CellCount(int row) const
{
    const ReportRow* r = At(row);
    return r ? int(r->Cells.size()) : 0;
}

QString ReportRowList::Cell(int row, int cell) const
{
    const ReportRow* r = At(row);
    // QStringList::value gives an empty string for a cell index past the row's cells.
    return r ? r->Cells.value(cell) : QString();
}

ReportRowKind ReportRowList::Kind(int row) const
{
    const ReportRow* r = At(row);
    return r ? r->Kind : ReportRowKind::Blank;
}

RowTarget ReportRowList::Target(int row) const
{
    const ReportRow* r = At(row);
    return r ? r->Target : RowTarget{};
}

CellStyle ReportRowList::RowStyle(int row) const
{
    const ReportRow* r = At(row);
    return r ? r->Style : CellStyle{};
}

CellStyle ReportRowList::Style(int row, int cell) const
{
    const ReportRow* r = At(row);
    if (!r)
        return {};
    // The first CellStyles entry for the cell wins; a cell with no entry takes the row's style.
    for (const auto& [c, style] : r->CellStyles)
        if (c == cell)
            return style;
    return r->Style;
}

const ReportRows& Report::RowsOrNone() const
{
    // A function-local static empty list keeps the returned reference valid when Rows is null.
    static const ReportRowList none;
    return Rows ? *Rows : none;
}

QStringList Report::Headings() const
{
    QStringList headings;
    for (const ReportColumn& c : Columns)
        headings << c.Heading;
    return headings;
}

QStringList Report::GroupHeadings() const
{
    QStringList headings = Headings();
    // Later groups overwrite earlier ones where they overlap, and the size test keeps a group that
    // reaches past the last column from writing out of range.
    for (const ReportColumnGroup& g : ColumnGroups)
        for (int c = g.First; c < g.First + g.Count && c < headings.size(); ++c)
            headings[c] = g.Heading;
    return headings;
}

QString CsvLine(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& f : fields) {
        // A field holding a comma, quote, CR or LF is quoted, with inner quotes doubled: a"b
        // becomes "a""b". Other fields are written as they are.
        if (f.contains(',') || f.contains('"') || f.contains('\n') || f.contains('\r'))
            quoted << '"' + QString(f).replace('"', "\"\"") + '"';
        else
            quoted << f;
    }
    return quoted.join(',') + '\n';
}

QString ReportCsv(const QStringList& headings, const ReportRows& rows)
{
    // The width is the larger of the heading count and every row's cell count, so each line has
    // the same number of fields before the three trailing columns.
    int width = int(headings.size());
    for (int r = 0; r < rows.RowCount(); ++r)
        width = std::max(width, rows.CellCount(r));
    QStringList header = headings;
    while (header.size() < width)
        header << QString();
    QString csv = CsvLine(header + QStringList{"Kind", "Code", "Style"});
    for (int r = 0; r < rows.RowCount(); ++r) {
        QStringList fields = rows.Cells(r);
        while (fields.size() < width)
            fields << QString();
        const CellStyle style = rows.RowStyle(r);
        QString styleText = CellStyleName(style);
        // Each cell whose style differs from the row's adds its index and style: a plain row with
        // cell 2 bold gives " 2:bold", which is trimmed to "2:bold".
        for (int c = 0; c < width; ++c) {
            const CellStyle own = rows.Style(r, c);
            // Written as !(==) because CellStyle defines only equality.
            if (!(own == style))
                styleText += QString(" %1:%2").arg(c).arg(CellStyleName(own));
        }
        // The code comes from the row's target, so it is 0 for a row with no target.
        fields << ReportRowKindName(rows.Kind(r)) << QString::number(rows.Code(r))
               << styleText.trimmed();
        csv += CsvLine(fields);
    }
    return csv;
}
