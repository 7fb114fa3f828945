// Returning from helper windows to the window that opened them.
#include "accounts/windows/HelperReturn.h"

#include "db/Session.h"
#include "widgets/MainMenuLock.h"
#include "widgets/WindowHost.h"

#include <QHash>
#include <QWidget>

namespace {
QHash<QString, HelperReturnHandler>& Returns()
{
    // A function-local static is built on its first use, so a registration made from any other
    // file's start-up code finds the hash ready.
    static QHash<QString, HelperReturnHandler> returns;
    return returns;
}
} // namespace

void RegisterHelperReturn(const QString& caller, HelperReturnHandler handler)
{
    // Inserting under a tag that is already there replaces its handler, so each tag keeps one
    // return and registering again changes nothing.
    Returns().insert(caller, std::move(handler));
}

void UnregisterHelperReturn(const QString& caller)
{
    Returns().remove(caller);
}

bool HasHelperReturn(const QString& caller)
{
    // An empty tag never has a registered return and so always takes the default.
    return !caller.isEmpty() && Returns().contains(caller);
}

void ReturnToCaller(const QString& caller, WindowHost& frame)
{
    if (HasHelperReturn(caller)) {
        Returns().value(caller)(frame);
        return;
    }
    SetMainMenuEnabled(true);
    frame.SetPanelEnabled(true);
    frame.session().DialogCaller.clear();
}

void RegisterChartReturns()
{
    // The editor is looked up by its object name when the return runs; if no window of that name
    // is found, nothing is enabled.
    RegisterHelperReturn("LedgerAc", [](WindowHost& frame) {
        if (QWidget* editor = frame.FindChildWindow("LedgerAc"))
            editor->setEnabled(true);
    });
}
