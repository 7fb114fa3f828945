// What the two budget windows share on their grids.
#include "reports/windows/BudgetGrid.h"

#include <QKeyEvent>
#include <QTableView>

void SetBudgetBackground(QWidget* window)
{
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 255));
    window->setPalette(palette);
}

// Any Return or Enter key press gives true, even on the last row where nothing moves, so the
// caller treats the key as consumed. Every other event or key gives false.
bool MoveDownOnEnter(QTableView* grid, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    const QModelIndex current = grid->currentIndex();
    // Guards the last row. With 10 rows the current row 9 gives 9 + 1 = 10, which is not below 10,
    // so the current cell stays put.
    if (current.isValid() && current.row() + 1 < grid->model()->rowCount())
        grid->setCurrentIndex(current.siblingAtRow(current.row() + 1));
    return true;
}
