// A list wide enough for its columns: a window takes the size its contents ask for, so a list
// whose columns are wider than the list's own size hint would open cut short.
#pragma once

class QAbstractScrollArea;

// At least wide enough to show columns of this total width (twips) whole, beside the list's
// frame and its vertical scroll bar.
void FitListToColumns(QAbstractScrollArea* list, int columnsTwips);
