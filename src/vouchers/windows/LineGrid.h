// A voucher window's line grid drawn from its lines: the columns set up once, then one item per
// line from the line's cell texts. The grid holds no data of its own: every handler reads the
// window's lines (vouchers/VoucherLines.h).
#pragma once

#include "text/TextScript.h"

#include <QString>
#include <QStringList>

#include <vector>

class QTreeWidget;

struct GridColumn {
    QString Heading;
    int Twips = 0; // 0: hidden
    enum class Align {
        Left,
        Right,
        RightCells
    } Alignment = Align::Left; // RightCells: not its heading
    TextScript Script = TextScript::Latin;
};

class LineGrid {
public:
    // Legacy columns are drawn at points (0: the ordinary size).
    LineGrid(std::vector<GridColumn> columns, double points = 0);
    // The grid it draws, made with the window's other controls.
    void Attach(QTreeWidget* grid) { grid_ = grid; }
    // The width of the column (0: hidden).
    int Twips(int column) const { return columns_.at(size_t(column)).Twips; }

    // Empties the grid and sets its headings, widths and scripts up.
    void SetUp() const;
    // The line of the grid's current item; -1 for none.
    int CurrentRow() const;
    // Draws one item per line with the texts of its cells.
    void Draw(const std::vector<QStringList>& cells) const;
    template <typename Line, typename Cells>
    void Draw(const std::vector<Line>& lines, Cells cellsOf) const
    {
        std::vector<QStringList> cells;
        cells.reserve(lines.size());
        for (const Line& line : lines)
            cells.push_back(cellsOf(line));
        Draw(cells);
    }

private:
    QTreeWidget* grid_ = nullptr;
    std::vector<GridColumn> columns_;
    double points_;
};
