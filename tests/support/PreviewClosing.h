// Shared by the print tests: closes a layout preview as the user would, and lets it go.
#pragma once

#include "widgets/ReportPreviewWindow.h"

#include <QCoreApplication>
#include <QPointer>

inline void ClosePreview(ReportPreviewWindow* preview)
{
    QPointer<ReportPreviewWindow> p = preview;
    if (p)
        p->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
