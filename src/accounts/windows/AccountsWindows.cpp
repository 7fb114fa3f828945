// Registration of the chart library's commands.
#include "accounts/windows/AccountsWindows.h"

#include "accounts/AccountRepair.h"
#include "accounts/ChartSeeding.h"
#include "accounts/windows/AccountsEditorWindow.h"
#include "accounts/windows/HelperReturn.h"
#include "accounts/windows/MergeTransactionsWindow.h"
#include "accounts/windows/OpeningBalancesWindow.h"
#include "app/PanelLoad.h"
#include "core/Prompt.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "layout/Twips.h"
#include "widgets/Commands.h"
#include "widgets/WindowHost.h"

#include <QApplication>
#include <QCursor>
#include <QMdiSubWindow>

void RegisterAccountsCommands()
{
    PanelHooks().SeedChart = [](Session& session) { SeedChartAtStart(session); };
    RegisterChartReturns();
    RegisterCommand(Command::LedgerAccounts, [](WindowHost& frame) {
        if (QWidget* open = frame.FindChildWindow("LedgerAc")) {
            frame.ShowChild(open);
            return;
        }
        auto* w = new AccountsEditorWindow(frame.session(), &frame);
        // A fixed border: no minimise or maximise button.
        if (QMdiSubWindow* sub = frame.ShowChild(w, {0, 330}))
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint);
        w->LoadWindow();
    });
    RegisterCommand(Command::AccountRepair, [](WindowHost& frame) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            RunAccountRepair(frame.session());
        } catch (const std::exception& e) {
            QApplication::restoreOverrideCursor();
            ShowError(e);
            return;
        }
        QApplication::restoreOverrideCursor();
    });
    RegisterCommand(Command::OpeningBalance, [](WindowHost& frame) {
        if (QWidget* open = frame.FindChildWindow("Opening_Balance")) {
            frame.ShowChild(open);
            return;
        }
        auto* w = new OpeningBalancesWindow(frame.session(), &frame);
        if (QMdiSubWindow* sub = frame.ShowChild(w, {1200, 800}))
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint);
        w->LoadWindow();
    });
    RegisterCommand(Command::MergeTransaction, [](WindowHost& frame) {
        // Merging is a super user's right, like deleting and opening balances.
        if (!frame.session().IsSuperUser) {
            ShowMessage("No Authority to merge transactions.");
            return;
        }
        auto* w = new MergeTransactionsWindow(frame.session(), frame.HostWidget());
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowModality(Qt::ApplicationModal);
        w->move(frame.HostWidget()->mapToGlobal(QPoint(TwipsToPixels(3600), TwipsToPixels(1200))));
        w->show();
    });
}
