// Registers the commands whose windows this library builds, and the start-up of the program.
#include "AppWindows.h"

#include "Commands.h"
#include "FiscalYearWindow.h"
#include "LoginWindow.h"
#include "MainFrame.h"
#include "SecondaryServerWindow.h"
#include "ServerSettingWindow.h"
#include "Session.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// Wires up start-up and the commands. StartProgram registers the commands, then builds the
// server-setting window; it drops the window when LoadWindow returns true and otherwise centres
// and shows it. Registration also fills in the ServerSettingWindow and LoginWindow hooks that open
// the login window and the maximized MainFrame, and LoadFrame runs only after showMaximized.
// Centre sizes a window to its contents and moves it to the middle of the primary screen's
// available area. The fiscal-year command brings an open "FYear" child to the front instead of
// building another, and the server-setting command disables the frame while its window is open.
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
    RegisterCommand(Command::ServerSetting, [](MainFrame& frame) {
        frame.session().ServerSettingFromMenu = true;
        // A window of its own (the frame is disabled while it is open).
        auto* w = new ServerSettingWindow(frame.session(), &frame);
        w->LoadWindow();
        frame.setEnabled(false);
        Centre(w);
        w->show();
    });
    RegisterCommand(Command::FinancialYear, [](MainFrame& frame) {
        if (QWidget* open = frame.FindChildWindow("FYear")) {
            frame.ShowChild(open);
            return;
        }
        auto* w = new FiscalYearWindow(frame.session(), &frame);
        frame.ShowChild(w, {3600, 2400});
        w->LoadWindow();
    });
    RegisterCommand(Command::SecondaryServer, [](MainFrame& frame) {
        auto* w = new SecondaryServerWindow(frame.session());
        frame.ShowChild(w, {3000, 2000});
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
