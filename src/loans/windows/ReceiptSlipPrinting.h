// Printing a loan receipt's slip: the slip built anew (replacing a slip still open), shown in
// its preview and sent to the default printer when one is installed.
#pragma once

#include "loans/ReceiptSlip.h"

class QWidget;
class ReportPreviewWindow;
struct Session;

// Gives the preview (for tests to read). Database errors go to the caller's trap.
ReportPreviewWindow* PreviewSlip(const Session& session, const ReceiptSlipInput& input,
                                 QWidget* parent = nullptr);
