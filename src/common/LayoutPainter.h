// The last, thin step: painting placed pages on a printer, a preview or a PDF file. It only
// replays the pages, so it may run as often as a preview asks.
#pragma once

#include "PagedReport.h"

#include <QString>

class QPainter;
class QPrinter;

// Paints one page on a painter whose unit is one twip, with the paper's corner at the origin.
void PaintPage(QPainter& painter, const PlacedPage& page);

// Paints every page on a printer (or a preview's printer) whose page is already set. Gives
// false when painting could not start.
bool PaintReport(QPrinter& printer, const PagedReport& report);

// Writes the pages to a PDF file on the report's paper. Gives false when the file cannot be
// written.
bool WriteReportPdf(const QString& path, const PagedReport& report);
