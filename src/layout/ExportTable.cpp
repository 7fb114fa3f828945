// A list as the spreadsheet export hands it over: the clipboard's text and its HTML table.
#include "layout/ExportTable.h"

#include "layout/ReportTexts.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <charconv>
#include <optional>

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

// A cell in one of the reports' figure formats: its value, and how it is written. (What the
// user types is read by money/TypedFigure; this reads what the reports themselves show.)
struct ShownFigure {
    double Value = 0;
    bool Separators = false;
    int Decimals = 0;
};

// The figure a cell holds, read by hand rather than by a pattern (it runs for every cell of a
// figure column): "-", then "0" or digits without a leading zero (in groups of three after a
// first of one to three when separated by ","), then "." and decimals; at most kMostDigits
// digits.
std::optional<ShownFigure> ReadShownFigure(QStringView exported)
{
    const auto digit = [](const QChar* c) { return c->unicode() >= '0' && c->unicode() <= '9'; };
    char number[kMostDigits + 3]; // the sign, the digits and the point, for from_chars
    int used = 0;
    const auto take = [&](QChar c) {
        if (used == int(sizeof number))
            return false;
        number[used++] = char(c.unicode());
        return true;
    };
    ShownFigure figure;
    const QChar* c = exported.begin();
    const QChar* const end = exported.end();
    if (c != end && *c == '-')
        take(*c++);
    if (c == end || !digit(c))
        return std::nullopt;
    if (*c == '0') { // a zero alone before the point
        take(*c++);
    } else {
        const QChar* const first = c;
        while (c != end && digit(c))
            if (!take(*c++))
                return std::nullopt;
        if (c != end && *c == ',') { // thousands: at most three digits, then groups of three
            if (c - first > 3)
                return std::nullopt;
            figure.Separators = true;
            while (c != end && *c == ',') {
                ++c;
                for (int n = 0; n < 3; ++n)
                    if (c == end || !digit(c) || !take(*c++))
                        return std::nullopt;
            }
        }
    }
    if (c != end && *c == '.') {
        take(*c++);
        const QChar* const first = c;
        while (c != end && digit(c))
            if (!take(*c++))
                return std::nullopt;
        figure.Decimals = int(c - first);
        if (figure.Decimals == 0)
            return std::nullopt;
    }
    const int digits = used - (number[0] == '-' ? 1 : 0) - (figure.Decimals > 0 ? 1 : 0);
    if (c != end || digits > kMostDigits)
        return std::nullopt;
    std::from_chars(number, number + used, figure.Value);
    return figure;
}

// The number format that shows a figure as it was written: its separators and decimals.
QString FigureFormat(bool separators, int decimals)
{
    QString format = separators ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        format += '.' + QString(decimals, '0');
    return format;
}

// The cell's text with a blank for each TAB and line break in it, which would move the cells
// after it in the clipboard's text.
void AppendOnOneLine(QString& text, QStringView cell)
{
    const qsizetype from = text.size();
    text += cell;
    QChar* const end = text.data() + text.size();
    for (QChar* c = text.data() + from; c != end; ++c)
        if (*c == '\t' || *c == '\n' || *c == '\r')
            *c = ' ';
}

// The characters of a text as a spreadsheet counts them (a character beyond the 16-bit range
// is one).
qsizetype CharacterCount(const QString& text)
{
    return text.size() -
           std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

void AppendCell(QByteArray& html, const ExportCell& cell, int widthTwips)
{
    html += "<td";
    if (widthTwips > 0) // in pixels of 1/96 inch
        html += " width=\"" + QByteArray::number(widthTwips / 15) + '"';
    switch (cell.Type) {
    case ExportCellType::Empty:
        html += "></td>";
        return;
    case ExportCellType::Number:
        html += " sdval=\"" + QString(cell.Text).remove(',').toLatin1() + "\" sdnum=\"1033;0;" +
                cell.NumberFormat.toLatin1() + "\">";
        AppendEscaped(html, cell.Text);
        html += "</td>";
        return;
    case ExportCellType::Text:
        html += kTextCell;
        if (cell.Script == TextScript::Legacy) {
            // Calc takes a cell's font from a <font> inside it, not from the <td>'s style.
            html += "<font face=\"" + LegacyFontName.toLatin1() + "\">";
            AppendEscaped(html, cell.Text);
            html += "</font></td>";
        } else {
            AppendEscaped(html, cell.Text);
            html += "</td>";
        }
        return;
    }
}

} // namespace

std::vector<ExportColumn> ExportCellColumns(const std::vector<ReportColumn>& columns)
{
    std::vector<ExportColumn> cells;
    cells.reserve(columns.size());
    for (const ReportColumn& c : columns)
        cells.push_back({c.Kind, c.Script});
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
    return ReadShownFigure(exported).has_value();
}

QString ExportedText(const QString& shown, const ExportColumn& column)
{
    switch (column.Kind) {
    case ColumnKind::Figure:
        return ExportCellText(shown);
    case ColumnKind::Date:
        return column.Script == TextScript::Latin ? PrintedDate(shown) : shown;
    case ColumnKind::Text:
    case ColumnKind::Code:
        break;
    }
    return shown;
}

void ExportTable::AddLine(const QStringList& cells, const std::vector<ExportColumn>& columns)
{
    lineStarts_.push_back(qsizetype(cells_.size()));
    if (columnSets_.empty() || columnSets_.back() != columns)
        columnSets_.push_back(columns);
    lineColumns_.push_back(std::uint32_t(columnSets_.size() - 1));
    if (widths_.size() < columns.size())
        widths_.resize(columns.size());
    for (size_t c = 0; c < columns.size(); ++c)
        widths_[c] = std::max(widths_[c], columns[c].WidthTwips);
    columnCount_ = std::max(columnCount_, int(cells.size()));
    for (qsizetype c = 0; c < cells.size(); ++c) {
        const ExportColumn column =
            size_t(c) < columns.size() ? columns[size_t(c)] : ExportColumn{};
        const QString exported = ExportedText(cells[c], column);
        chars_ += exported;
        // Typed by the column's kind, without a string made for each number.
        Cell typed{.End = chars_.size(), .Script = column.Script};
        if (!QStringView(exported).trimmed().isEmpty()) {
            typed.Type = ExportCellType::Text;
            if (column.Kind == ColumnKind::Figure)
                if (const std::optional<ShownFigure> figure = ReadShownFigure(exported)) {
                    typed.Type = ExportCellType::Number;
                    typed.Value = figure->Value;
                    typed.Format = FormatIndex(figure->Separators, figure->Decimals);
                }
        }
        cells_.push_back(typed);
        if (longCellLine_ < 0 && exported.size() > kMostCellCharacters &&
            CharacterCount(exported) > kMostCellCharacters)
            longCellLine_ = LineCount() - 1;
    }
}

void ExportTable::Reserve(qsizetype lines, qsizetype cells)
{
    lineStarts_.reserve(lineStarts_.size() + size_t(lines));
    lineColumns_.reserve(lineColumns_.size() + size_t(lines));
    cells_.reserve(cells_.size() + size_t(cells));
}

void ExportTable::AddLine(const QString& text, TextScript script)
{
    AddLine(QStringList{text}, {{ColumnKind::Text, script}});
}

std::uint16_t ExportTable::FormatIndex(bool separators, int decimals)
{
    const int key = decimals * 2 + (separators ? 1 : 0);
    const auto found = std::find(formatKeys_.begin(), formatKeys_.end(), key);
    if (found != formatKeys_.end())
        return std::uint16_t(found - formatKeys_.begin());
    formatKeys_.push_back(key);
    formats_.push_back(FigureFormat(separators, decimals));
    return std::uint16_t(formats_.size() - 1);
}

QStringView ExportTable::CellText(size_t cell) const
{
    const qsizetype start = cell > 0 ? cells_[cell - 1].End : 0;
    return QStringView(chars_).sliced(start, cells_[cell].End - start);
}

ExportCellView ExportTable::View(size_t cell) const
{
    const Cell& typed = cells_[cell];
    if (typed.Type == ExportCellType::Empty)
        return {};
    return {typed.Type, CellText(cell), typed.Value,
            typed.Type == ExportCellType::Number ? &formats_[typed.Format] : nullptr, typed.Script};
}

ExportCell ExportTable::Typed(size_t cell) const
{
    const ExportCellView view = View(cell);
    return {view.Type, view.Text.toString(), view.Value,
            view.NumberFormat ? *view.NumberFormat : QString(), view.Script};
}

size_t ExportTable::LineEnd(size_t line) const
{
    return line + 1 < lineStarts_.size() ? size_t(lineStarts_[line + 1]) : cells_.size();
}

std::vector<ExportCell> ExportTable::Cells(int line) const
{
    const size_t start = size_t(lineStarts_[size_t(line)]);
    const size_t end = LineEnd(size_t(line));
    std::vector<ExportCell> cells;
    cells.reserve(end - start);
    for (size_t c = start; c < end; ++c)
        cells.push_back(Typed(c));
    return cells;
}

QString ExportTable::Text() const
{
    QString text;
    text.reserve(chars_.size() + 2 * qsizetype(cells_.size()));
    size_t next = 0; // the next line's first cell
    for (size_t line = 0; line < lineStarts_.size(); ++line) {
        if (line > 0)
            text += QStringLiteral("\r\n");
        const size_t end = LineEnd(line);
        for (size_t c = next; c < end; ++c) {
            if (c > next)
                text += '\t';
            AppendOnOneLine(text, CellText(c));
        }
        next = end;
    }
    return text;
}

int ExportTable::ColumnWidthTwips(int column) const
{
    return size_t(column) < widths_.size() ? widths_[size_t(column)] : 0;
}

QByteArray ExportTable::Html() const
{
    if (qsizetype(cells_.size()) > kMostHtmlCells)
        return {};
    QByteArray html = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                      "charset=utf-8\"></head><body><table>\n";
    for (int line = 0; line < LineCount(); ++line) {
        html += "<tr>";
        const std::vector<ExportCell> cells = Cells(line);
        const std::vector<ExportColumn>& columns = columnSets_[lineColumns_[size_t(line)]];
        for (size_t c = 0; c < cells.size(); ++c)
            AppendCell(html, cells[c], c < columns.size() ? columns[c].WidthTwips : 0);
        html += "</tr>\n";
    }
    return html + "</table></body></html>\n";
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
    table.Reserve(rows.RowCount() + 1, qsizetype(rows.RowCount()) * qsizetype(columns.size()));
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
