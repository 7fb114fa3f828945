// The two pages the layouts print on.
#include "layout/PageKind.h"

#include <QPageSize>

QPageLayout ReportPageLayout(PageKind page)
{
    const bool legal = page == PageKind::LandscapeLegal;
    // Legal lies in landscape and A4 stands in portrait, matching PaperTwips. The zero margins let
    // the layout's own margins place everything.
    return QPageLayout(QPageSize(legal ? QPageSize::Legal : QPageSize::A4),
                       legal ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Point);
}
