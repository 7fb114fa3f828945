// A voucher window's rows of controls written as tables: each cell a caption (a label made for
// it), a control or a stretch, spanning one column or more.
#pragma once

#include <initializer_list>
#include <utility>

class LineGrid;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class QMenuBar;
class QWidget;

inline constexpr struct StretchCell {
} kStretch;

struct RowCell {
    RowCell(const char* caption, int span = 1) : Caption(caption), Span(span) {}
    RowCell(QWidget* control, int span = 1) : Control(control), Span(span) {}
    RowCell(StretchCell) {}
    const char* Caption = nullptr;
    QWidget* Control = nullptr;
    int Span = 1;
};

// The cells from column 0 of the grid's row (a stretch leaves its column empty).
void AddRow(QWidget* window, QGridLayout* grid, int row, std::initializer_list<RowCell> cells);
// The cells side by side.
QHBoxLayout* RowOf(QWidget* window, std::initializer_list<RowCell> cells);
// A row of the window's stack: its layout, and its share of the height left (0: none).
struct StackedRow {
    StackedRow(QLayout* layout, int stretch = 0) : Layout(layout), Stretch(stretch) {}
    QLayout* Layout;
    int Stretch;
};

// The window's rows one under the other, under its menu bar.
void StackRows(QWidget* window, QMenuBar* menuBar, std::initializer_list<StackedRow> rows);
// The entry row: each caption over its box, each box as wide as the grid column it fills (the
// line grid's columns from `firstColumn` on), so that the entry row reads as the grid.
QGridLayout* EntryRowOver(QWidget* window, const LineGrid& lines, int firstColumn,
                          std::initializer_list<std::pair<RowCell, QWidget*>> boxes);
