// Registers the commands whose windows this library builds, and the start-up of the program.
#include "shell/AppWindows.h"

#include "db/Session.h"
#include "shell/FiscalYearsWindow.h"
#include "shell/LoginWindow.h"
#include "shell/MainFrame.h"
#include "shell/SecondaryDatabaseWindow.h"
#include "shell/ServerSettingWindow.h"
#include "widgets/Commands.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
void Centre(QWidget* w)
{
    w->adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        w->move(screen->availableGeometry().center() - w->rect().center());
}

void ShowLogin(Session& session)
{
    auto* login = new LoginWindow(session);
    login->LoadWindow();
    Centre(login);
    login->show();
}

void ShowMainFrame(Session& session)
{
    auto* frame = new MainFrame(session);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->showMaximized();
    frame->LoadFrame();
}
} // namespace

void RegisterAppCommands()
{
    ServerSettingWindow::ShowLogin = ShowLogin;
    LoginWindow::ShowMainFrame = ShowMainFrame;
    RegisterCommand(Command::ServerSetting, [](WindowHost& host) {
        host.session().ServerSettingFromMenu = true;
        // A window of its own (the frame is disabled while it is open).
        auto* w = new ServerSettingWindow(host.session(), dynamic_cast<MainFrame*>(&host));
        w->LoadWindow();
        host.HostWidget()->setEnabled(false);
        Centre(w);
        w->show();
    });
    RegisterCommand(Command::FinancialYear, [](WindowHost& host) {
        if (QWidget* open = host.FindChildWindow("FYear")) {
            host.ShowChild(open);
            return;
        }
        auto* w = new FiscalYearsWindow(host.session(), dynamic_cast<MainFrame*>(&host));
        host.ShowChild(w, {3600, 2400});
        w->LoadWindow();
    });
    RegisterCommand(Command::SecondaryServer, [](WindowHost& host) {
        auto* w = new SecondaryDatabaseWindow(host.session());
        host.ShowChild(w, {3000, 2000});
        w->LoadServer();
    });
}

void StartProgram(Session& session)
{
    RegisterAppCommands();
    auto* window = new ServerSettingWindow(session);
    if (window->LoadWindow()) {
        window->deleteLater();
        return;
    }
    Centre(window);
    window->show();
}
