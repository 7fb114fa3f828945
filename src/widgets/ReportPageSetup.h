// The page of a print job: A4 portrait for most layouts, legal landscape for the wide ones,
// always one-sided. Only the job's printer object is changed, never the system's printer
// settings, so other programs print as before.
#pragma once

#include "layout/PageKind.h"

#include <QPageLayout>
#include <QPrinter>

#include <functional>

// Sets duplex and orientation of the job.
void ApplyPrinterDefaults(QPrinter& printer, QPrinter::DuplexMode duplex,
                          QPageLayout::Orientation orientation);
void SetPortraitA4(QPrinter& printer);
void SetLandscapeLegal(QPrinter& printer);

// Sets the job's page for the layout. The preview and the PDF output need no printer, so nothing
// is said here when none is installed: printing says so (kNoPrinterMessage).
void ReportPageSetup(QPrinter& printer, PageKind page);

// Whether a printer is installed. Tests replace the probe (an empty function restores it).
bool IsPrinterInstalled();
inline const QString kNoPrinterMessage = QStringLiteral("Printer may not be installed.");
void SetPrinterProbe(std::function<bool()> probe);
