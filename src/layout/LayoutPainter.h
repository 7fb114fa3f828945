// The last, thin step: painting placed pages on a printer, a preview or a PDF file. It only
// replays the pages, so it may run as often as a preview asks.
#pragma once

#include "layout/PagedReport.h"

#include <QString>

#include <QPointF>

class QPagedPaintDevice;
class QPainter;

// Paints one page on a painter whose unit is one twip, with the paper's corner at the origin.
void PaintPage(QPainter& painter, const PlacedPage& page);

// Paints every page on a paged device (a printer, a preview's printer, a PDF writer) whose page
// is already set: each page scaled from twips by `scale` and moved by `paperCorner` (device
// units), so that items stand where the layout puts them on the paper. Gives false when
// painting could not start. Printing: widgets/ReportPrinting.h.
bool PaintPages(QPagedPaintDevice& device, double scale, QPointF paperCorner,
                const PagedReport& report);

// Writes the pages to a PDF file on the report's paper. Gives false when the file cannot be
// written.
bool WriteReportPdf(const QString& path, const PagedReport& report);
