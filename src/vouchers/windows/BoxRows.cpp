// A voucher window's rows of controls.
#include "vouchers/windows/BoxRows.h"

#include "layout/Twips.h"
#include "vouchers/windows/LineGrid.h"
#include "widgets/FormControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

QWidget* ControlOf(QWidget* window, const RowCell& cell)
{
    // A caption gets a new label each time it is placed. A control cell gives its control, and a
    // stretch cell gives null.
    return cell.Caption ? NamedLabel(window, cell.Caption) : cell.Control;
}

} // namespace

void AddRow(QWidget* window, QGridLayout* grid, int row, std::initializer_list<RowCell> cells)
{
    int column = 0;
    for (const RowCell& cell : cells) {
        // A null cell leaves its columns empty, but the column still moves on by the cell's span.
        if (QWidget* control = ControlOf(window, cell))
            grid->addWidget(control, row, column, 1, cell.Span);
        column += cell.Span;
    }
}

QHBoxLayout* RowOf(QWidget* window, std::initializer_list<RowCell> cells)
{
    auto* row = new QHBoxLayout;
    for (const RowCell& cell : cells) {
        if (QWidget* control = ControlOf(window, cell))
            row->addWidget(control, 0);
        else
            row->addStretch();
    }
    return row;
}

void StackRows(QWidget* window, QMenuBar* menuBar, std::initializer_list<StackedRow> rows)
{
    // The vertical stack becomes the window's layout, with the menu bar above every row.
    auto* stack = new QVBoxLayout(window);
    stack->setMenuBar(menuBar);
    for (const StackedRow& row : rows)
        stack->addLayout(row.Layout, row.Stretch);
}

QGridLayout* EntryRowOver(QWidget* window, const LineGrid& lines, int firstColumn,
                          std::initializer_list<std::pair<RowCell, QWidget*>> boxes)
{
    auto* entry = new QGridLayout;
    int column = 0;
    for (const auto& [caption, box] : boxes) {
        // Box i lines up with grid column firstColumn + i. Its minimum width is that column's
        // width less the entry grid's spacing, so box plus gap spans the column.
        box->setMinimumWidth(TwipsToPixels(lines.Twips(firstColumn + column)) - entry->spacing());
        entry->addWidget(ControlOf(window, caption), 0, column);
        entry->addWidget(box, 1, column++);
    }
    return entry;
}
