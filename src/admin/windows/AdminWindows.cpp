// Registers the commands whose windows this library builds.
#include "admin/windows/AdminWindows.h"

#include "admin/Users.h"
#include "admin/windows/ApplyBranchWindow.h"
#include "admin/windows/BranchesWindow.h"
#include "admin/windows/ChangePasswordWindow.h"
#include "admin/windows/OptionsWindow.h"
#include "admin/windows/UsersWindow.h"
#include "core/Prompt.h"
#include "db/Session.h"
#include "widgets/Commands.h"
#include "widgets/WindowHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
// Brings an open window of that name to the front; false when none is open.
bool RaiseOpen(WindowHost& frame, const QString& objectName)
{
    if (QWidget* open = frame.FindChildWindow(objectName)) {
        frame.ShowChild(open);
        return true;
    }
    return false;
}

// The user windows open for super users only, whatever the menu shows.
bool MayManageUsers(WindowHost& frame)
{
    if (frame.session().IsSuperUser)
        return true;
    ShowMessage(kNoAuthorityMessage, PromptIcon::Critical);
    return false;
}
} // namespace

void RegisterAdminCommands()
{
    RegisterCommand(Command::UsersPasswords, [](WindowHost& frame) {
        if (!MayManageUsers(frame) || RaiseOpen(frame, "UNA"))
            return;
        auto* w = new UsersWindow(frame.session(), &frame);
        frame.ShowChild(w, {4500, 2000});
        w->LoadWindow();
    });
    RegisterCommand(Command::ChangePassword, [](WindowHost& frame) {
        if (!MayManageUsers(frame) || RaiseOpen(frame, "ChangeUser"))
            return;
        auto* w = new ChangePasswordWindow(frame.session());
        QMdiSubWindow* sub = frame.ShowChild(w);
        w->LoadUser();
        if (sub) {
            const QRect area = frame.MdiArea()->viewport()->rect();
            sub->move(area.center() - sub->rect().center());
        }
    });
    RegisterCommand(Command::Options, [](WindowHost& frame) {
        if (RaiseOpen(frame, "Options"))
            return;
        auto* w = new OptionsWindow(frame.session());
        frame.ShowChild(w, {5500, 2500});
        w->LoadWindow();
    });
    RegisterCommand(Command::BranchCounter, [](WindowHost& frame) {
        if (RaiseOpen(frame, "Branches"))
            return;
        auto* w = new BranchesWindow(frame.session());
        frame.ShowChild(w, {4600, 1800});
        w->LoadWindow();
    });
    RegisterCommand(Command::ApplyBranch, [](WindowHost& frame) {
        if (RaiseOpen(frame, "Branch"))
            return;
        auto* w = new ApplyBranchWindow(frame.session());
        frame.ShowChild(w, {5700, 2800});
        w->LoadWindow();
    });
}
