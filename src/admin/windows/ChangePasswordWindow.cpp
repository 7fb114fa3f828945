// The change-password window.
#include "admin/windows/ChangePasswordWindow.h"

#include "admin/Users.h"
#include "app/UserLookups.h"
#include "core/Prompt.h"
#include "db/Session.h"
#include "widgets/EnterAsTab.h"
#include "widgets/SelectOnFocus.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {
// The longest text either password box accepts.
constexpr int kPasswordBoxLength = 30;
} // namespace

// The user box is read-only and is filled in LoadWindow. The two password boxes mask their input.
ChangePasswordWindow::ChangePasswordWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    setObjectName("ChangeUser");
    setWindowTitle("Change Password");

    TxtUser = new QLineEdit;
    TxtUser->setObjectName("TxtUser");
    TxtUser->setReadOnly(true);
    // The password boxes take the keys as typed, as the login's box does.
    TxtPassword = new QLineEdit;
    TxtPassword->setObjectName("TxtPassword");
    TxtChangePassword = new QLineEdit;
    TxtChangePassword->setObjectName("TxtChangePassword");
    for (QLineEdit* box : {TxtPassword, TxtChangePassword}) {
        box->setEchoMode(QLineEdit::Password);
        box->setMaxLength(kPasswordBoxLength);
    }
    CmdOK = new QPushButton("Change Password");
    CmdOK->setObjectName("CmdOK");

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("User Name:"), 0, 0);
    grid->addWidget(TxtUser, 0, 1);
    grid->addWidget(new QLabel("Password:"), 1, 0);
    grid->addWidget(TxtPassword, 1, 1);
    grid->addWidget(new QLabel("Change Password"), 2, 0);
    grid->addWidget(TxtChangePassword, 2, 1);
    grid->addWidget(CmdOK, 3, 1);

    for (QLineEdit* box : {TxtUser, TxtPassword, TxtChangePassword})
        SelectOnFocus::Install(box);
    InstallKeys();
    connect(CmdOK, &QPushButton::clicked, this, &ChangePasswordWindow::ChangeClicked);
}

void ChangePasswordWindow::LoadWindow()
{
    Run([&] {
        // Shows the name of the user logged in to this session, looked up by the session's current
        // user id.
        TxtUser->setText(GetUserNameByUID(session_.MainConnection(), session_.CurrentUserId));
    });
}

void ChangePasswordWindow::ChangeClicked()
{
    Run([&] {
        // The session's super-user flag is checked again here, so a user without it gets
        // kNoAuthorityMessage before any password is compared.
        if (!session_.IsSuperUser) {
            ShowMessage(kNoAuthorityMessage, PromptIcon::Critical);
            return;
        }
        // The present password must match first. NoUser and Wrong stop here, each with its own
        // message.
        switch (CheckPreviousPassword(session_, TxtPassword->text())) {
        case PreviousPassword::NoUser:
            ShowMessage(kUserNotFoundMessage, PromptIcon::Critical);
            return;
        case PreviousPassword::Wrong:
            ShowMessage("Enter Previous Password correctly.");
            TxtPassword->setFocus();
            return;
        case PreviousPassword::Correct:
            break;
        }
        // text() returns a copy, so remove leaves the box unchanged. A new password made only of
        // spaces counts as empty.
        if (TxtChangePassword->text().remove(' ').isEmpty()) {
            ShowMessage("Enter New Password.");
            TxtChangePassword->setFocus();
            return;
        }
        if (!AskYesNo("Are you to change Password?", true, PromptIcon::Information))
            return;
        // The new password is passed as typed, spaces included, along with the old one. An empty
        // result means success.
        const QString refused =
            ChangeOwnPassword(session_, TxtPassword->text(), TxtChangePassword->text());
        if (!refused.isEmpty()) {
            ShowMessage(refused, PromptIcon::Critical);
            return;
        }
        // The boxes are cleared only on success, and the window stays open.
        TxtPassword->clear();
        TxtChangePassword->clear();
    });
}
