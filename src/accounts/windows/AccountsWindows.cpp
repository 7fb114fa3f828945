// Registration of the chart library's windows and commands.
#include "accounts/windows/AccountsWindows.h"

#include "accounts/AccountRepair.h"
#include "accounts/ChartSeeding.h"
#include "accounts/windows/AccountsEditorWindow.h"
#include "accounts/windows/MergeTransactionsWindow.h"
#include "accounts/windows/OpeningBalancesWindow.h"
#include "app/PanelLoad.h"
#include "core/Prompt.h"
#include "db/Session.h"
#include "widgets/Commands.h"
#include "widgets/WindowHost.h"
#include "widgets/WindowRegistry.h"
#include "widgets/WorkingWindow.h"

// Each window is registered under its command, the object name the registry finds it by, and its
// place; the merge window also carries the message shown to a user without the right.
void RegisterAccountsCommands()
{
    RegisterChartSeeding([](Session& session) { SeedChartAtStart(session); });
    // "LedgerAc" must match the name the ReturnTo command below looks up, or the Find dialog could
    // not give the editor back its input.
    RegisterWindow<AccountsEditorWindow>(Command::LedgerAccounts, "LedgerAc",
                                         Place::FixedAt(0, 330));
    RegisterWindow<OpeningBalancesWindow>(Command::OpeningBalance, "Opening_Balance",
                                          Place::FixedAt(1200, 800));
    // Merging is a super user's right, like deleting and opening balances.
    RegisterWindow<MergeTransactionsWindow>(
        Command::MergeTransaction, "MergeAc", Place::ModalAt(3600, 1200),
        Access::SuperUsers("No Authority to merge transactions."));
    RegisterCommand(Command::AccountRepair, [](WindowHost& frame, const CommandArgs&) {
        // The wait cursor lives until the lambda returns, so it stays up for the whole repair.
        WaitCursor wait;
        Trap([&] { RunAccountRepair(frame.session()); });
    });
    // The Find dialog gives the accounts editor back its input.
    RegisterCommand(Command::ReturnTo("LedgerAc"), [](WindowHost& frame, const CommandArgs&) {
        // qobject_cast gives null when the window found is not an accounts editor or none was
        // found, and then the command does nothing.
        if (auto* editor = qobject_cast<AccountsEditorWindow*>(frame.FindChildWindow("LedgerAc")))
            editor->ReturnFromFind();
    });
}
