// A list as the spreadsheet export hands it over: the clipboard's text and its HTML table.
#include "layout/ExportTable.h"

#include "layout/ReportTexts.h"
#include "text/LegacyText.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// LibreOffice's cell attributes: "sdnum" is the language (1033, English), a second language
// left unset, and the number format; "@" keeps the cell as text.
constexpr char kTextCell[] = " sdnum=\"1033;0;@\">";
constexpr int kMostDigits = 15;

// The text with &, <, > and every character beyond ASCII as references.
void AppendEscaped(QByteArray& html, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        if (c == '&')
            html += "&amp;";
        else if (c == '<')
            html += "&lt;";
        else if (c == '>')
            html += "&gt;";
        else if (c < 128)
            html += char(c);
        else
            html += "&#" + QByteArray::number(uint(c)) + ';';
    }
}

// The number format that shows a figure as it was written: its separators and decimals.
QByteArray FigureFormat(const QString& figure)
{
    QByteArray format = figure.contains(',') ? "#,##0" : "0";
    const qsizetype point = figure.indexOf('.');
    if (point >= 0)
        format += '.' + QByteArray(figure.size() - point - 1, '0');
    return format;
}

void AppendCell(QByteArray& html, const QString& exported, const ExportColumn& column)
{
    html += "<td";
    if (column.WidthTwips > 0) // in pixels of 1/96 inch
        html += " width=\"" + QByteArray::number(column.WidthTwips / 15) + '"';
    if (exported.trimmed().isEmpty()) {
        html += "></td>";
    } else if (column.Figures && IsExportFigure(exported)) {
        html += " sdval=\"" + QString(exported).remove(',').toLatin1() + "\" sdnum=\"1033;0;" +
                FigureFormat(exported) + "\">";
        AppendEscaped(html, exported);
        html += "</td>";
    } else if (column.Script == TextScript::Legacy) {
        // Calc takes a cell's font from a <font> inside it, not from the <td>'s style.
        html += kTextCell;
        html += "<font face=\"" + LegacyFontName.toLatin1() + "\">";
        AppendEscaped(html, exported);
        html += "</font></td>";
    } else {
        html += kTextCell;
        AppendEscaped(html, exported);
        html += "</td>";
    }
}

} // namespace

std::vector<ExportColumn> ExportCellColumns(const std::vector<ReportColumn>& columns)
{
    std::vector<ExportColumn> cells;
    cells.reserve(columns.size());
    for (const ReportColumn& c : columns)
        cells.push_back({c.Script, c.Align == LayoutAlign::Right});
    return cells;
}

std::vector<ExportColumn> ExportHeadingColumns(const std::vector<ReportColumn>& columns)
{
    std::vector<ExportColumn> headings;
    headings.reserve(columns.size());
    for (const ReportColumn& c : columns)
        headings.push_back({.Script = c.HeadingScript, .WidthTwips = c.WidthTwips});
    return headings;
}

bool IsExportFigure(const QString& exported)
{
    static const QRegularExpression figure(
        QStringLiteral("^-?(0|[1-9][0-9]{0,2}(,[0-9]{3})+|[1-9][0-9]*)(\\.[0-9]+)?$"));
    if (!figure.match(exported).hasMatch())
        return false;
    return std::count_if(exported.begin(), exported.end(), [](QChar c) { return c.isDigit(); }) <=
           kMostDigits;
}

void ExportTable::AddLine(const QStringList& cells, const std::vector<ExportColumn>& columns)
{
    if (lines_++ > 0)
        text_ += QStringLiteral("\r\n");
    cells_ += cells.size();
    const bool html = cells_ <= kMostHtmlCells;
    if (html)
        rows_ += "<tr>";
    else
        rows_ = QByteArray(); // too many cells: the text alone
    for (qsizetype c = 0; c < cells.size(); ++c) {
        const QString exported = ExportCellText(cells[c]);
        if (c > 0)
            text_ += '\t';
        text_ += exported;
        if (html)
            AppendCell(rows_, exported,
                       size_t(c) < columns.size() ? columns[size_t(c)] : ExportColumn{});
    }
    if (html)
        rows_ += "</tr>\n";
}

void ExportTable::AddLine(const QString& text, TextScript script)
{
    AddLine(QStringList{text}, {{script}});
}

QByteArray ExportTable::Html() const
{
    if (cells_ > kMostHtmlCells)
        return {};
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
           "charset=utf-8\"></head><body><table>\n" +
           rows_ + "</table></body></html>\n";
}

void AddHeadingLine(ExportTable& table, const std::vector<ReportColumn>& columns)
{
    QStringList headings;
    for (const ReportColumn& c : columns)
        headings << c.Heading;
    table.AddLine(headings, ExportHeadingColumns(columns));
}

void AddReportLines(ExportTable& table, const std::vector<ReportColumn>& columns,
                    const ReportRows& rows, const std::function<void(int)>& counted, int step)
{
    AddHeadingLine(table, columns);
    const std::vector<ExportColumn> cells = ExportCellColumns(columns);
    for (int r = 0; r < rows.RowCount(); ++r) {
        table.AddLine(rows.Cells(r), cells);
        if (counted && step > 0 && (r + 1) % step == 0)
            counted(r + 1);
    }
    if (rows.IsEmpty())
        table.AddLine(QStringList());
}

ExportTable ReportExport(const std::vector<ReportColumn>& columns, const ReportRows& rows,
                         const std::function<void(int)>& counted, int step)
{
    ExportTable table;
    AddReportLines(table, columns, rows, counted, step);
    return table;
}

ExportTable ListExport(const std::vector<ReportColumn>& columns, const QList<QStringList>& rows)
{
    ExportTable table;
    AddHeadingLine(table, columns);
    const std::vector<ExportColumn> cells = ExportCellColumns(columns);
    for (const QStringList& row : rows)
        table.AddLine(row, cells);
    return table;
}
