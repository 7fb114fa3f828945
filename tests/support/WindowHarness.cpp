// Window tests open a window as the program does.
#include "support/WindowHarness.h"

// registerLibrary runs before the frame is shown, so its windows are registered before any test
// runs a command; a null pointer skips it.
WindowHarness::WindowHarness(Session& session, void (*registerLibrary)()) : frame(session)
{
    if (registerLibrary)
        registerLibrary();
    frame.show();
}

WindowHarness::~WindowHarness()
{
    frame.EndProgram();
}

QWidget* WindowHarness::FindWindow(const QString& objectName) const
{
    // Windows inside the frame are searched first; only when none matches are the frame's direct
    // children searched.
    if (QWidget* inside = frame.FindChildWindow(objectName))
        return inside;
    return frame.findChild<QWidget*>(objectName, Qt::FindDirectChildrenOnly);
}
