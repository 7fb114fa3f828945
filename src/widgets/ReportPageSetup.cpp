// The page of a print job.
#include "widgets/ReportPageSetup.h"

#include <QPageSize>
#include <QPrinterInfo>

namespace {
std::function<bool()>& Probe()
{
    // A function-local static holds the test probe; while it is empty, the real printer list is
    // asked.
    static std::function<bool()> probe;
    return probe;
}

void SetPage(QPrinter& printer, PageKind page)
{
    // With a full page, coordinates are measured from the paper's edge rather than from the
    // printable area.
    printer.setFullPage(true);
    printer.setPageLayout(ReportPageLayout(page));
}
} // namespace

void ApplyPrinterDefaults(QPrinter& printer, QPrinter::DuplexMode duplex,
                          QPageLayout::Orientation orientation)
{
    // The orientation is set again after the page layout, matching the page kind's own
    // orientation.
    printer.setPageOrientation(orientation);
    printer.setDuplex(duplex);
}

void SetPortraitA4(QPrinter& printer)
{
    SetPage(printer, PageKind::PortraitA4);
    ApplyPrinterDefaults(printer, QPrinter::DuplexNone, QPageLayout::Portrait);
}

void SetLandscapeLegal(QPrinter& printer)
{
    SetPage(printer, PageKind::LandscapeLegal);
    ApplyPrinterDefaults(printer, QPrinter::DuplexNone, QPageLayout::Landscape);
}

void ReportPageSetup(QPrinter& printer, PageKind page)
{
    // Any page kind other than LandscapeLegal gets portrait A4.
    if (page == PageKind::LandscapeLegal)
        SetLandscapeLegal(printer);
    else
        SetPortraitA4(printer);
}

bool IsPrinterInstalled()
{
    if (Probe())
        return Probe()();
    // A printer counts as installed when the system lists at least one printer name.
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void SetPrinterProbe(std::function<bool()> probe)
{
    Probe() = std::move(probe);
}
