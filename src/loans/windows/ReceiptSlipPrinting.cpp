// Printing a loan receipt's slip.
#include "loans/windows/ReceiptSlipPrinting.h"

#include "widgets/ReportPageSetup.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/WaitCursor.h"

#include <QPrinter>

ReportPreviewWindow* PreviewSlip(const Session& session, const ReceiptSlipInput& input,
                                 QWidget* parent)
{
    ReceiptSlip slip = BuildReceiptSlip(session, input);
    ReportPreviewWindow* preview = nullptr;
    {
        // The wait cursor covers only the building and showing of the preview, and is restored
        // before any printing starts.
        WaitCursor wait;
        preview = ReportPreviewWindow::Show(slip.Layout, slip.Records, session, parent);
    }
    // With no printer installed, the slip is only previewed.
    if (IsPrinterInstalled()) {
        QPrinter printer(QPrinter::HighResolution);
        preview->PrintTo(printer);
    }
    return preview;
}
