// Printing placed pages on a printer or a preview's printer.
#include "widgets/ReportPrinting.h"

#include "layout/LayoutPainter.h"

#include <QPrinter>

bool PaintReport(QPrinter& printer, const PagedReport& report)
{
    // The origin is the paper's corner: items stand where the layout puts them.
    const QPointF paperCorner =
        printer.fullPage() ? QPointF()
                           : -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft();
    return PaintPages(printer, printer.resolution() / 1440.0, paperCorner, report);
}
