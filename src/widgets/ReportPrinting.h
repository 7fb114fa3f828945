// Printing placed pages on a printer or a preview's printer.
#pragma once

#include "layout/PagedReport.h"

class QPrinter;

// Paints every page on a printer whose page is already set. Gives false when painting could
// not start.
bool PaintReport(QPrinter& printer, const PagedReport& report);
