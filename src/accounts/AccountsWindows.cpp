// Registration of the chart library's commands.
#include "AccountsWindows.h"

#include "AccountRepair.h"
#include "ChartSeeding.h"
#include "Commands.h"
#include "DbError.h"
#include "HelperReturn.h"
#include "LedgerAc.h"
#include "MainFrame.h"
#include "MergeAc.h"
#include "Opening_Balance.h"
#include "PanelLoad.h"
#include "Prompt.h"
#include "Session.h"
#include "Twips.h"

#include <QApplication>
#include <QCursor>
#include <QMdiSubWindow>

void RegisterAccountsCommands()
{
    // The hook lets the panel loader seed the chart without naming this library.
    PanelHooks().SeedChart = [](Session& session) { SeedChartAtStart(session); };
    RegisterChartReturns();
    RegisterCommand(Command::LedgerAccounts, [](MainFrame& frame) {
        // Only one ledger window is kept. An open one, found under "LedgerAc", is brought forward
        // instead of a new one being made.
        if (QWidget* open = frame.FindChildWindow("LedgerAc")) {
            frame.ShowChild(open);
            return;
        }
        auto* w = new LedgerAc(frame.session(), &frame);
        // A fixed border: no minimise or maximise button.
        if (QMdiSubWindow* sub = frame.ShowChild(w, {0, 330}))
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint);
        w->LoadWindow();
    });
    RegisterCommand(Command::AccountRepair, [](MainFrame& frame) {
        // The wait cursor is restored on both the error path and the normal path, and before any
        // message is shown.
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
    // Works like the ledger window: one instance, a fixed border, loaded after showing.
    RegisterCommand(Command::OpeningBalance, [](MainFrame& frame) {
        if (QWidget* open = frame.FindChildWindow("Opening_Balance")) {
            frame.ShowChild(open);
            return;
        }
        auto* w = new Opening_Balance(frame.session(), &frame);
        if (QMdiSubWindow* sub = frame.ShowChild(w, {1200, 800}))
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint);
        w->LoadWindow();
    });
    RegisterCommand(Command::MergeTransaction, [](MainFrame& frame) {
        // Merging is a super user's right, like deleting and opening balances.
        if (!frame.session().IsSuperUser) {
            ShowMessage("No Authority to merge transactions.");
            return;
        }
        // A new window opens each time. It is application-modal, deleted when closed, and placed
        // 3600 by 1200 twips from the frame's top-left corner, in screen coordinates.
        auto* w = new MergeAc(frame.session(), &frame);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowModality(Qt::ApplicationModal);
        w->move(frame.mapToGlobal(QPoint(TwipsToPixels(3600), TwipsToPixels(1200))));
        w->show();
    });
}
