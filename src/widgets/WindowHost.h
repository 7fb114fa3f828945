// What a working window may ask of the frame that holds it: the session, showing a child window,
// finding an open one by its object name, enabling the main panel, showing its branch and a
// confirmation in the status bar. The frame
// implements it; windows never include the frame's header.
#pragma once

#include <QMdiArea>
#include <QPoint>
#include <QRect>
#include <QString>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
struct Session;

class WindowHost {
public:
    virtual ~WindowHost() = default;

    virtual Session& session() = 0;
    // The frame itself, as a parent or an anchor for positions.
    virtual QWidget* HostWidget() = 0;
    virtual QMdiArea* MdiArea() const = 0;
    // Where working windows open, in the coordinates of the MDI area's viewport: the whole
    // viewport, less the main panel's column where the frame shows one.
    virtual QRect FreeArea() const { return MdiArea() ? MdiArea()->viewport()->rect() : QRect(); }

    // Shows a working window inside the frame at a position in twips, or brings the window of
    // that object name to the front when it is open already. The frame owns the window.
    virtual QMdiSubWindow* ShowChild(QWidget* window, QPoint topLeftTwips = {},
                                     bool frameless = false) = 0;
    virtual QWidget* FindChildWindow(const QString& objectName) const = 0;

    // The main panel's buttons, disabled while a window holds the user's attention.
    virtual void SetPanelEnabled(bool enabled) = 0;
    // The main panel's branch label (the applied branch's name).
    virtual void ShowBranch(const QString& text) = 0;
    // A short confirmation of work that ends without a message, in the status bar for a while.
    virtual void ShowStatusMessage(const QString& text) = 0;
};
