// Lists whose columns hold texts of different scripts: a legacy name beside a Latin amount.
#pragma once

#include "text/TextScript.h"

class QAbstractItemView;

// The cells of the column are drawn in the script's font at points (0: the ordinary size);
// a row's own bold or italic stays.
void SetColumnScript(QAbstractItemView* view, int column, TextScript script, double points = 0);

// The font that the view draws the column's cells in.
QFont CellFont(const QAbstractItemView* view, int column);
