// A list wide enough for its columns.
#include "widgets/ListWidth.h"

#include "layout/Twips.h"

#include <QAbstractScrollArea>
#include <QStyle>

void FitListToColumns(QAbstractScrollArea* list, int columnsTwips)
{
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    // With a frame of 1 and a scroll bar 16 wide, the minimum is the columns' width in pixels plus
    // 18.
    list->setMinimumWidth(TwipsToPixels(columnsTwips) + 2 * list->frameWidth() + scrollBar);
}
