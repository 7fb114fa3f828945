// What the statement windows share on the screen: their side of OpenerLock (the opener found in
// the frame by its object name and disabled or enabled), the registration of a window that takes
// an account from its opener, and the error boxes of the handlers whose form differs from the
// working window's trap.
#pragma once

#include "core/Prompt.h"
#include "reports/OpenerLock.h"
#include "widgets/Commands.h"
#include "widgets/WindowHost.h"
#include "widgets/WindowRegistry.h"

#include <exception>
#include <functional>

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

// Shows a failure with the icon given: "number: description", or "description: number".
void ShowErrorAs(const std::exception& error, PromptIcon icon, bool descriptionFirst = false);
template <typename Step> bool TrapAs(PromptIcon icon, bool descriptionFirst, Step&& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        ShowErrorAs(e, icon, descriptionFirst);
        return false;
    }
}

// Ctrl+C anywhere in the window runs the action (the spreadsheet export), also in a text box,
// whose own copy it takes the place of.
void InstallCopyKey(QWidget* window, std::function<void()> action);
