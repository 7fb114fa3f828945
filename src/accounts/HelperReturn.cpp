// Returning from helper windows to the window that opened them.
#include "HelperReturn.h"

#include "MainFrame.h"
#include "MainMenuLock.h"
#include "MainPanel.h"
#include "Session.h"

#include <QHash>

namespace {
// There is one table for the whole program, keyed by the caller's name. Registering the same
// caller again replaces its earlier handler.
QHash<QString, HelperReturnHandler>& Returns()
{
    static QHash<QString, HelperReturnHandler> returns;
    return returns;
}
} // namespace

void RegisterHelperReturn(const QString& caller, HelperReturnHandler handler)
{
    Returns().insert(caller, std::move(handler));
}

void UnregisterHelperReturn(const QString& caller)
{
    Returns().remove(caller);
}

bool HasHelperReturn(const QString& caller)
{
    // An empty caller never counts as registered, even if a handler was stored under an empty key.
    return !caller.isEmpty() && Returns().contains(caller);
}

void ReturnToCaller(const QString& caller, MainFrame& frame)
{
    if (HasHelperReturn(caller)) {
        Returns().value(caller)(frame);
        return;
    }
    // With no handler, this fallback re-enables the main menu and the panel and clears
    // DialogCaller.
    SetMainMenuEnabled(true);
    if (frame.Panel())
        frame.Panel()->setEnabled(true);
    frame.session().DialogCaller.clear();
}

void RegisterChartReturns()
{
    // This handler only re-enables the editor window and does nothing if that window is gone. The
    // menu and DialogCaller are left as they are.
    RegisterHelperReturn("LedgerAc", [](MainFrame& frame) {
        if (QWidget* editor = frame.FindChildWindow("LedgerAc"))
            editor->setEnabled(true);
    });
}
