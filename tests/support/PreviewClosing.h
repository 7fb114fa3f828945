// Shared by the print tests: closes a layout preview as the user would, and lets it go.
#pragma once

#include "widgets/ReportPreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

// How the user closes a preview: its Close button, the close box of its window, or Escape
// (which reaches the widget that has the keyboard, in the active window).
enum class PreviewClose { Button, CloseBox, Escape };

// Lets closed windows go (their deferred deletion).
inline void LetClosedWindowsGo()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void ClosePreview(ReportPreviewWindow* preview, PreviewClose how = PreviewClose::Button)
{
    QPointer<ReportPreviewWindow> p = preview;
    if (p) {
        switch (how) {
        case PreviewClose::Button:
            p->CloseAction()->trigger();
            break;
        case PreviewClose::CloseBox:
            if (auto* sub = qobject_cast<QMdiSubWindow*>(p->parentWidget()))
                sub->close();
            else
                p->close();
            break;
        case PreviewClose::Escape:
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : p.data(),
                            Qt::Key_Escape);
            break;
        }
    }
    LetClosedWindowsGo();
}
