// What the statement windows share on the screen: their side of OpenerLock (the opener found in
// the frame by its object name and disabled or enabled), the registration of a window that takes
// an account from its opener, the copy key and Enter. Their account picker and date pair are
// widgets/ReportPicker.h.
#pragma once

#include "core/Prompt.h"
#include "reports/OpenerLock.h"
#include "widgets/Commands.h"
#include "widgets/WindowHost.h"
#include "widgets/WindowRegistry.h"

#include <QString>

#include <functional>
#include <optional>

class QEvent;
class QWidget;

struct Session;

// The load rule: disables the opener the session's StatementCaller names, when it is open.
void ApplyOpenerOnLoad(const Session& session, WindowHost* frame, OpenerRule rule);
// The close rule: enables the opener, then clears StatementCaller as the rule says.
void ApplyOpenerOnClose(Session& session, WindowHost* frame, OpenerRule rule);

// Registers a window whose command also hands it an account: the command opens the window as
// the registry opens any (a new one is loaded first, so that its load sees the caller's tag, an
// open one comes to the front), then gives it the command's arguments (W::TakeHandOff).
template <typename W>
void RegisterHandOff(const QString& command, const QString& objectName, WindowPlace place,
                     WindowAccess access = Access::Anyone)
{
    const QString show = command + ".Show";
    RegisterWindow<W>(show, objectName, place, access);
    RegisterCommand(command, [show, objectName](WindowHost& frame, const CommandArgs& args) {
        RunCommand(show, frame, args);
        if (auto* window = qobject_cast<W*>(frame.FindChildWindow(objectName)))
            window->TakeHandOff(args);
    });
}

// Ctrl+C anywhere in the window runs the action (the spreadsheet export), also in a text box,
// whose own copy it takes the place of.
void InstallCopyKey(QWidget* window, std::function<void()> action);

// Enter or Return pressed: whether it moves forward (no Shift); empty for any other event.
std::optional<bool> EnterPress(const QEvent* event);
