// Registers the commands whose windows this library builds.
#include "AdminWindows.h"

#include "ApplyBranchWindow.h"
#include "BranchesWindow.h"
#include "ChangePasswordWindow.h"
#include "Commands.h"
#include "MainFrame.h"
#include "OptionsWindow.h"
#include "Prompt.h"
#include "Session.h"
#include "UserAccounts.h"
#include "UsersWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
// Brings an open window of that name to the front; false when none is open.
bool RaiseOpen(MainFrame& frame, const QString& objectName)
{
    // Looks up an open child by object name, so each name passed below must match the name its
    // window sets, or a second copy of the window opens.
    if (QWidget* open = frame.FindChildWindow(objectName)) {
        frame.ShowChild(open);
        return true;
    }
    return false;
}

// The user windows open for super users only, whatever the menu shows.
bool MayManageUsers(MainFrame& frame)
{
    // For anyone else, the critical message shows and the command stops.
    if (frame.session().IsSuperUser)
        return true;
    ShowMessage(kNoAuthorityMessage, PromptIcon::Critical);
    return false;
}
} // namespace

// Each command raises its open window if there is one. Otherwise it builds the window, shows it as
// a child (with a size for all but the password window), and only then loads it.
void RegisterAdminCommands()
{
    RegisterCommand(Command::UsersPasswords, [](MainFrame& frame) {
        // Authority is checked before the open-window lookup, so a refused user cannot bring
        // forward a window that is already open.
        if (!MayManageUsers(frame) || RaiseOpen(frame, "UNA"))
            return;
        auto* w = new UsersWindow(frame.session(), &frame);
        frame.ShowChild(w, {4500, 2000});
        w->LoadWindow();
    });
    RegisterCommand(Command::ChangePassword, [](MainFrame& frame) {
        if (!MayManageUsers(frame) || RaiseOpen(frame, "ChangeUser"))
            return;
        auto* w = new ChangePasswordWindow(frame.session());
        QMdiSubWindow* sub = frame.ShowChild(w);
        w->LoadUser();
        if (sub) {
            // Moves the window by the gap between the two centres. In an 800×600 viewport (centre
            // 399,299), a 300×200 window (centre 149,99) goes to 250,200.
            const QRect area = frame.MdiArea()->viewport()->rect();
            sub->move(area.center() - sub->rect().center());
        }
    });
    RegisterCommand(Command::Options, [](MainFrame& frame) {
        if (RaiseOpen(frame, "Options"))
            return;
        auto* w = new OptionsWindow(frame.session());
        frame.ShowChild(w, {5500, 2500});
        w->LoadWindow();
    });
    RegisterCommand(Command::BranchCounter, [](MainFrame& frame) {
        if (RaiseOpen(frame, "Branches"))
            return;
        auto* w = new BranchesWindow(frame.session());
        frame.ShowChild(w, {4600, 1800});
        w->LoadWindow();
    });
    RegisterCommand(Command::ApplyBranch, [](MainFrame& frame) {
        if (RaiseOpen(frame, "Branch"))
            return;
        auto* w = new ApplyBranchWindow(frame.session());
        frame.ShowChild(w, {5700, 2800});
        w->LoadWindow();
    });
}
