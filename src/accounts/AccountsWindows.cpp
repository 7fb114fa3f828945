// Registration of the chart library's commands.
#include "AccountsWindows.h"

#include "AccountRepair.h"
#include "ChartSeeding.h"
#include "Commands.h"
#include "DbError.h"
#include "HelperReturn.h"
#include "LedgerAc.h"
#include "MainFrame.h"
#include "PanelLoad.h"
#include "Prompt.h"
#include "Session.h"

#include <QApplication>
#include <QCursor>
#include <QMdiSubWindow>

void RegisterAccountsCommands()
{
    PanelHooks().SeedChart = [](Session& session) { SeedChartAtStart(session); };
    RegisterChartReturns();
    RegisterCommand(Command::LedgerAccounts, [](MainFrame& frame) {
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
}
