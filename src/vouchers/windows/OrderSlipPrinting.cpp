// Printing the advertisement order slip.
#include "vouchers/windows/OrderSlipPrinting.h"

#include "core/Prompt.h"
#include "widgets/ReportPreviewWindow.h"

#include <QDateTime>

ReportPreviewWindow* PrintOrder(const Session& session, const OrderSlipInput& input,
                                QWidget* parent)
{
    // The slip is built with the current time. When no slip can be built, a critical message is
    // shown and no preview opens, so the result is nullptr.
    std::optional<OrderSlip> slip = BuildOrderSlip(session, input, QDateTime::currentDateTime());
    if (!slip) {
        ShowMessage(kOrderSlipNotFoundMessage, PromptIcon::Critical);
        return nullptr;
    }
    return ReportPreviewWindow::Show(slip->Layout, slip->Records, session, parent);
}
