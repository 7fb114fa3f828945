// A list as the spreadsheet export hands it over: lines of cells, written at once as the plain
// text of the clipboard and as an HTML table whose cells a spreadsheet takes typed.
#pragma once

#include "layout/ExportCell.h"
#include "layout/ReportTable.h"
#include "text/TextScript.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <vector>

// What the cells of a column are: their kind (a report column's), the script that draws their
// text, and the column's width, given on its heading (0: the spreadsheet's own).
struct ExportColumn {
    ColumnKind Kind = ColumnKind::Text;
    TextScript Script = TextScript::Legacy;
    int WidthTwips = 0;

    friend bool operator==(const ExportColumn&, const ExportColumn&) = default;
};

// A report's columns as the export takes their cells: each of its kind, in its script.
std::vector<ExportColumn> ExportCellColumns(const std::vector<ReportColumn>& columns);
// Their headings: texts in the headings' scripts, with the columns' widths.
std::vector<ExportColumn> ExportHeadingColumns(const std::vector<ReportColumn>& columns);

// The lines of an export. Each line's cells are typed once, when the line is added, from the
// cell as its column writes it (ExportedText), by the column's kind: a cell of a figure column in
// one of the figure formats is a number, a blank cell is empty, anything else (a code, a date, a
// rule, a caption, a balance with its side marker) is a text in the column's script. They are
// kept as they are: the clipboard's text, the HTML and the spreadsheet file are all written
// from them. The text has TAB between the cells and CR LF between the lines, none after the
// last; a TAB or line break inside a cell (a name pasted from a spreadsheet) is a blank there, so
// that it never moves the cells after it. The HTML holds the lines as rows of one table, in the
// attributes that LibreOffice Calc's HTML import honours: a number with its value and format,
// every other cell as text (so that a code keeps its zeros and a rule of "=" is no formula), a
// legacy text in the legacy font; blank cells stay empty. A table of more than kMostHtmlCells
// cells has no HTML and pastes as text: the HTML import grows with the cells (LibreOffice Calc
// 7.4 took 15 s and 1 GB here for 300,000 of them).
class ExportTable {
public:
    // Adds a line: cell c as columns[c] says, a cell beyond them as a legacy text.
    void AddLine(const QStringList& cells, const std::vector<ExportColumn>& columns = {});
    // Adds a line of one text in the script.
    void AddLine(const QString& text, TextScript script);
    // Makes room for that many more lines and cells (a long export then grows its lists once).
    void Reserve(qsizetype lines, qsizetype cells);

    int LineCount() const { return int(lineStarts_.size()); }
    QString Text() const;
    // The cells of a line, as typed when it was added.
    std::vector<ExportCell> Cells(int line) const;
    // Calls visit(line, column, cell view) for every cell that is not empty, line by line.
    template <typename Visit> void ForEachCell(Visit&& visit) const
    {
        for (size_t line = 0; line < lineStarts_.size(); ++line) {
            const size_t start = size_t(lineStarts_[line]);
            for (size_t c = start; c < LineEnd(line); ++c)
                if (cells_[c].Type != ExportCellType::Empty)
                    visit(int(line), int(c - start), View(c));
        }
    }
    // The most cells of a line.
    int ColumnCount() const { return columnCount_; }
    // A column's width in twips, as its widest heading gives it; 0 for the spreadsheet's own.
    int ColumnWidthTwips(int column) const;
    // The first line (from 0) with a cell longer than kMostCellCharacters, or -1.
    int LongCellLine() const { return longCellLine_; }
    // A whole HTML document, in ASCII (every other character as a character reference); empty
    // beyond kMostHtmlCells cells.
    QByteArray Html() const;

    static constexpr qsizetype kMostHtmlCells = 100000;
    // The most characters of a spreadsheet's cell.
    static constexpr qsizetype kMostCellCharacters = 32767;

private:
    // A typed cell as kept: where its text as exported (a blank one's too, for the clipboard)
    // ends in chars_ (it begins where the cell before it ends), a number's value and format (an
    // index into formats_). The texts lie end to end in one string: a long export holds no
    // string of its own for each of its millions of cells.
    struct Cell {
        qsizetype End = 0;
        double Value = 0;
        std::uint16_t Format = 0;
        ExportCellType Type = ExportCellType::Empty;
        TextScript Script = TextScript::Legacy;
    };
    ExportCell Typed(size_t cell) const;
    ExportCellView View(size_t cell) const;
    QStringView CellText(size_t cell) const;
    // Where the line's cells end in cells_.
    size_t LineEnd(size_t line) const;
    // The format of a figure written with or without separators and with the decimals.
    std::uint16_t FormatIndex(bool separators, int decimals);

    QString chars_;
    std::vector<Cell> cells_;
    std::vector<qsizetype> lineStarts_; // where each line begins in cells_
    std::vector<QString> formats_;      // the number formats of the cells
    std::vector<int> formatKeys_;       // and how each is written: decimals x 2 + 1 with separators
    // The column sets lines were added under, and each line's set (consecutive lines share one).
    std::vector<std::vector<ExportColumn>> columnSets_;
    std::vector<std::uint32_t> lineColumns_;
    std::vector<int> widths_;
    int columnCount_ = 0;
    int longCellLine_ = -1;
};

// A cell as the export writes it, by its column's kind: a figure's negative drawn in brackets
// ("-1,234.00_") as a plain negative, a date in the ordinary font with "/" (PrintedDate); every
// other cell as shown.
QString ExportedText(const QString& shown, const ExportColumn& column);

// True when the cell, as exported, is in one of the reports' figure formats ("1,234.50",
// "-12.00", "7", "2.5"): digits with or without thousands separators, no leading zero before
// them, at most 15 of them (a double holds them exactly).
bool IsExportFigure(const QString& exported);

// Adds the line of the columns' headings.
void AddHeadingLine(ExportTable& table, const std::vector<ReportColumn>& columns);
// Adds a report: the headings, then every row's cells (hidden columns and extra cells included)
// under the report's columns. An empty report adds one empty line after the headings (the text
// ends with CR LF). counted, when given, is told the number of rows added after every `step`.
void AddReportLines(ExportTable& table, const std::vector<ReportColumn>& columns,
                    const ReportRows& rows, const std::function<void(int)>& counted = {},
                    int step = 0);
ExportTable ReportExport(const std::vector<ReportColumn>& columns, const ReportRows& rows,
                         const std::function<void(int)>& counted = {}, int step = 0);

// A list of a window: the captions, then one line per row; an empty list gives the captions
// alone.
ExportTable ListExport(const std::vector<ReportColumn>& columns, const QList<QStringList>& rows);
