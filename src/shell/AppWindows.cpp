// Registers the windows and commands of every library, and the start-up of the program.
#include "shell/AppWindows.h"

#include "accounts/windows/AccountsWindows.h"
#include "admin/windows/AdminWindows.h"
#include "backup/windows/BackupWindows.h"
#include "bills/windows/BillsWindows.h"
#include "db/Session.h"
#include "inventory/windows/InventoryWindows.h"
#include "layout/Twips.h"
#include "loans/windows/LoansWindows.h"
#include "reports/windows/ReportsWindows.h"
#include "shell/FiscalYearsWindow.h"
#include "shell/LoginWindow.h"
#include "shell/MainFrame.h"
#include "shell/SchemaRegistration.h"
#include "shell/SecondaryDatabaseWindow.h"
#include "shell/ServerSettingWindow.h"
#include "vouchers/windows/VouchersWindows.h"
#include "widgets/Commands.h"
#include "widgets/TitleWidth.h"
#include "widgets/WindowRegistry.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// Sizes a start-up window to its contents and its whole title, and centres it on the screen.
void Centre(QWidget* w)
{
    w->adjustSize();
    FitWidthToTitle(w);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        w->move(screen->availableGeometry().center() - w->rect().center());
}
} // namespace

void ShowLogin(Session& session)
{
    auto* login = new LoginWindow(session);
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->LoadWindow();
    Centre(login);
    login->show();
}

void ShowMainFrame(Session& session)
{
    auto* frame = new MainFrame(session);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // The screen's size at once: a window manager maximises the frame only later, and the load
    // centres the windows it opens in the frame's size of the moment.
    frame->setGeometry(frame->screen()->availableGeometry());
    frame->showMaximized();
    frame->LoadFrame();
}

void RegisterShellWindows()
{
    RegisterCommand(Command::ServerSetting, [](WindowHost& frame, const CommandArgs&) {
        frame.session().ServerSettingFromMenu = true;
        // A window of its own (the frame is disabled while it is open).
        auto* w = new ServerSettingWindow(frame.session(), dynamic_cast<MainFrame*>(&frame));
        w->LoadWindow();
        frame.HostWidget()->setEnabled(false);
        Centre(w);
        w->show();
    });
    RegisterWindow<FiscalYearsWindow>(Command::FinancialYear, "FYear", Place::At(3600, 2400));
    RegisterWindow<SecondaryDatabaseWindow>(Command::SecondaryServer, "SecondaryServer",
                                            Place::At(3000, 2000));
}

void RegisterProgram()
{
    RegisterProgramSchema();
    RegisterAccountsCommands();
    RegisterAdminCommands();
    RegisterVouchersCommands();
    RegisterInventoryCommands();
    RegisterReportsCommands();
    RegisterLoansCommands();
    RegisterBillsCommands();
    RegisterBackupCommands();
    RegisterShellWindows();
}

void StartProgram(Session& session)
{
    RegisterProgram();
    auto* window = new ServerSettingWindow(session);
    if (window->LoadWindow()) {
        window->deleteLater();
        return;
    }
    Centre(window);
    window->show();
}
