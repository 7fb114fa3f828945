// What the two budget windows share on their grids: the back colour, the row marker and Enter,
// which moves the selection one row down.
#pragma once

#include <QString>

class QEvent;
class QTableView;
class QWidget;

// The mark after the code of the current row: a pointer set apart from the code by a blank.
// The grids draw codes in the ordinary font, where "¤" is a currency sign that reads as part
// of the code ("00009¤").
inline const QString kRowMarker = QStringLiteral(" \u25C4");

// The budget windows' back colour, RGB(192, 192, 255).
void SetBudgetBackground(QWidget* window);

// Enter pressed on the grid moves its current cell one row down; true when the event was that.
bool MoveDownOnEnter(QTableView* grid, QEvent* event);
