// The users window.
#include "admin/windows/UsersWindow.h"

#include "admin/Users.h"
#include "app/Login.h"
#include "core/Prompt.h"
#include "db/OfficeSchema.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "text/TextMatch.h"
#include "widgets/EnterAsTab.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/WindowHost.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

namespace {
// Captions that ApplyMode swaps. Here cmdadd and cmdedit become Cancel while cmdcancel becomes
// Save or Update.
const QString kClose = QStringLiteral("Close");
const QString kSave = QStringLiteral("Save");
const QString kUpdate = QStringLiteral("Update");
const QString kCancel = QStringLiteral("Cancel");
const QString kAdd = QStringLiteral("Add");
const QString kEdit = QStringLiteral("Edit");
// The longest text the password box accepts.
constexpr int kPasswordBoxLength = 30;
} // namespace

// Starts at rest: the id box never takes focus, the name and password boxes are read-only, and
// Administrator, Edit and Delete are disabled until a user is chosen.
UsersWindow::UsersWindow(Session& session, WindowHost* frame) : WorkingWindow(session, frame)
{
    setObjectName("UNA");
    setWindowTitle("Set UserName and Password");

    List1 = new QListWidget;
    List1->setObjectName("List1");
    txtpid = new QLineEdit;
    txtpid->setObjectName("txtpid");
    txtpid->setReadOnly(true);
    txtpid->setFocusPolicy(Qt::NoFocus);
    txtuser = new QLineEdit;
    txtuser->setObjectName("txtuser");
    // The name is limited to the width of the UName column of the Password table.
    txtuser->setMaxLength(ColumnWidth("Password", "UName"));
    txtpassword = new QLineEdit;
    txtpassword->setObjectName("txtpassword");
    txtpassword->setEchoMode(QLineEdit::Password);
    txtpassword->setMaxLength(kPasswordBoxLength);
    opsuper = new QCheckBox("Administrator");
    opsuper->setObjectName("opsuper");
    cmdadd = new QPushButton(kAdd);
    cmdadd->setObjectName("cmdadd");
    cmdedit = new QPushButton(kEdit);
    cmdedit->setObjectName("cmdedit");
    cmddelete = new QPushButton("Delete");
    cmddelete->setObjectName("cmddelete");
    cmdcancel = new QPushButton(kClose);
    cmdcancel->setObjectName("cmdcancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("User Account(s)"), 0, 0);
    grid->addWidget(List1, 1, 0, 5, 1);
    grid->addWidget(new QLabel("User ID:"), 1, 1);
    grid->addWidget(txtpid, 1, 2);
    grid->addWidget(new QLabel("User Name:"), 2, 1);
    grid->addWidget(txtuser, 2, 2);
    grid->addWidget(new QLabel("Password:"), 3, 1);
    grid->addWidget(txtpassword, 3, 2);
    grid->addWidget(opsuper, 4, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdadd, cmdedit, cmddelete, cmdcancel})
        buttons->addWidget(b);
    grid->addLayout(buttons, 6, 0, 1, 3);

    SelectOnFocus::Install(txtuser);
    SelectOnFocus::Install(txtpassword);
    InstallKeys();

    cmdedit->setEnabled(false);
    cmddelete->setEnabled(false);
    opsuper->setEnabled(false);
    LockBoxes(true);

    // Choosing a row loads that user by the Uid kept in its data. A null item, as when the list is
    // cleared, is ignored.
    connect(List1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            ShowDetails(item->data(Qt::UserRole).toInt());
    });
    connect(txtuser, &QLineEdit::textChanged, this, &UsersWindow::UserTextChanged);
    connect(cmdadd, &QPushButton::clicked, this, &UsersWindow::AddClicked);
    connect(cmdedit, &QPushButton::clicked, this, &UsersWindow::EditClicked);
    connect(cmdcancel, &QPushButton::clicked, this, &UsersWindow::CancelClicked);
    connect(cmddelete, &QPushButton::clicked, this, &UsersWindow::DeleteClicked);
}

// The host panel is disabled while this window is open and is enabled again in Closing.
void UsersWindow::LoadWindow()
{
    if (frame_)
        frame_->SetPanelEnabled(false);
    Run([&] { LoadUsers(); });
}

// Signals are blocked during the refill so the reset does not call ShowDetails. No row is current
// afterwards, but the boxes keep whatever user they showed.
void UsersWindow::LoadUsers()
{
    const auto users = LoadUserAccounts(session_.MainConnection());
    List1->blockSignals(true);
    List1->clear();
    for (const UserAccount& u : users) {
        auto* item = new QListWidgetItem(UserListText(u), List1);
        item->setData(Qt::UserRole, u.Uid);
    }
    List1->setCurrentItem(nullptr);
    List1->blockSignals(false);
}

// Stores the user's id, name and flag in shownUid_, shownName_ and shownSuper_. EndAddOrEdit uses
// them to restore the boxes after a cancel, and ApplyMode uses them to know whether a user is
// shown. The name also goes to session_.EditedUserName. If the user is not found, nothing changes.
void UsersWindow::ShowDetails(int uid)
{
    Run([&] {
        const auto user = FindUserAccount(session_.MainConnection(), uid);
        if (!user)
            return;
        shownUid_ = user->Uid;
        shownName_ = user->UName;
        shownSuper_ = user->Super;
        txtpid->setText(QString::number(user->Uid));
        txtuser->setText(user->UName);
        txtpassword->clear(); // a stored password is never shown
        opsuper->setChecked(user->Super);
        session_.EditedUserName = user->UName;
        cmdadd->setEnabled(true);
        cmdedit->setEnabled(true);
        cmddelete->setEnabled(true);
    });
}

void UsersWindow::UserTextChanged()
{
    // An apostrophe cannot be typed into a name: the last character goes again.
    if (!txtuser->isReadOnly() && txtuser->text().contains('\'')) {
        QString text = txtuser->text();
        text.chop(1);
        txtuser->setText(text);
        txtuser->setCursorPosition(txtuser->text().size());
        return;
    }
    // The name box is disabled whenever its text equals kBuiltInUserName, ignoring case, whether
    // shown from the list or typed.
    txtuser->setEnabled(!EqualsNoCase(txtuser->text(), kBuiltInUserName));
}

void UsersWindow::LockBoxes(bool locked)
{
    // Only the name and password boxes are locked here; the Administrator box is handled by the
    // callers.
    txtuser->setReadOnly(locked);
    txtpassword->setReadOnly(locked);
}

void UsersWindow::AddClicked()
{
    if (mode_ == Mode::Browse) {
        // The id box shows the id that ProposeUserId suggests; if that read fails, the window
        // stays in Browse. The id actually used comes back from AddUserAccount on save.
        if (!Run([&] { txtpid->setText(ProposeUserId(session_.MainConnection())); }))
            return;
        ApplyMode(Mode::Adding);
        LockBoxes(false);
        txtuser->clear();
        txtpassword->clear();
        txtuser->setEnabled(true);
        opsuper->setEnabled(true);
        txtuser->setFocus();
        return;
    }
    EndAddOrEdit();
}

void UsersWindow::EditClicked()
{
    if (mode_ == Mode::Browse) {
        // The built-in user is recognised by id or by name. For that user only the password can
        // change, so the name box stays read-only, Administrator is disabled and focus goes to the
        // password.
        const bool builtIn =
            shownUid_ == kBuiltInUserId || EqualsNoCase(txtuser->text(), kBuiltInUserName);
        ApplyMode(Mode::Editing);
        txtuser->setReadOnly(builtIn);
        opsuper->setEnabled(!builtIn);
        txtpassword->setReadOnly(false);
        (builtIn ? txtpassword : txtuser)->setFocus();
        return;
    }
    // A second press, while editing, is Edit's Cancel.
    EndAddOrEdit();
}

// Back to rest: the shown user again in the boxes (the password box stays empty).
void UsersWindow::EndAddOrEdit()
{
    // shownUid_ is 0 before any user is shown and after a deletion.
    if (shownUid_ != 0) {
        txtpid->setText(QString::number(shownUid_));
        txtuser->setText(shownName_);
        opsuper->setChecked(shownSuper_);
    } else {
        txtpid->clear();
        txtuser->clear();
    }
    txtpassword->clear();
    ApplyMode(Mode::Browse);
}

// Example, Adding: cmdadd reads Cancel, cmdedit and cmddelete are disabled, cmdcancel reads Save
// and the list is disabled. Back in Browse, Edit and Delete are enabled only when a user is shown,
// and the boxes and Administrator are locked again. Leaving Browse does not unlock the boxes; the
// callers do that.
void UsersWindow::ApplyMode(Mode mode)
{
    mode_ = mode;
    const bool browsing = mode == Mode::Browse;
    cmdadd->setText(mode == Mode::Adding ? kCancel : kAdd);
    cmdedit->setText(mode == Mode::Editing ? kCancel : kEdit);
    cmdcancel->setText(mode == Mode::Adding ? kSave : mode == Mode::Editing ? kUpdate : kClose);
    cmdadd->setEnabled(mode != Mode::Editing);
    cmdedit->setEnabled(mode == Mode::Editing || (browsing && shownUid_ != 0));
    cmddelete->setEnabled(browsing && shownUid_ != 0);
    List1->setEnabled(browsing);
    if (browsing) {
        LockBoxes(true);
        opsuper->setEnabled(false);
    }
}

void UsersWindow::CancelClicked()
{
    // The rightmost button is Save while adding, Update while editing and Close at rest.
    switch (mode_) {
    case Mode::Adding:
        SaveNew();
        break;
    case Mode::Editing:
        UpdateShown();
        break;
    case Mode::Browse:
        CloseWindow();
        break;
    }
}

void UsersWindow::SaveNew()
{
    const QString name = txtuser->text();
    const QString password = txtpassword->text();
    // Name and password are checked before the database is touched; if Refused reports a refusal,
    // nothing further happens.
    if (Refused(CheckNewUser(name, password)))
        return;
    if (!Run([&] {
            const QSqlDatabase db = session_.MainConnection();
            bool taken = IsDuplicateRecord(db, session_, "Password", "UName", name, true);
            // The second check runs with uid 0, so no account is excluded. When it finds a clash,
            // two messages appear one after the other.
            if (!taken && IsUserNameTaken(db, name, 0)) {
                ShowMessage("The Same Record Already Exists.", PromptIcon::Critical);
                taken = true;
            }
            if (taken) {
                ShowMessage("Same User already exists", PromptIcon::Critical);
                return false;
            }
            if (!AskYesNo("Are you sure to Add UserName and Password ?", true,
                          PromptIcon::Information))
                return false;
            // AddUserAccount writes the new account's id through this pointer.
            int uid = 0;
            const QString refused =
                AddUserAccount(session_, name, password, opsuper->isChecked(), &uid);
            if (!refused.isEmpty()) {
                ShowMessage(refused, PromptIcon::Critical);
                return false;
            }
            // The new id is shown, but shownUid_ is not changed, so Edit, Delete and a later
            // restore still refer to the user shown before.
            txtpid->setText(QString::number(uid));
            txtpassword->clear();
            LoadUsers();
            return true;
        }))
        return;
    ShowSaved();
}

void UsersWindow::UpdateShown()
{
    const QString name = txtuser->text();
    // The password may be empty here; whether that passes is left to CheckUserUpdate.
    if (Refused(CheckUserUpdate(name, txtpassword->text())))
        return;
    if (!Run([&] {
            const QSqlDatabase db = session_.MainConnection();
            // A duplicate reported here stops the update without a message from this window.
            if (IsDuplicateRecord(db, session_, "Password", "UName", name, false))
                return false;
            // The shown user's own id is excluded, so keeping one's own name is not a clash.
            if (IsUserNameTaken(db, name, shownUid_)) {
                ShowMessage("The Same Record Already Exists.", PromptIcon::Critical);
                return false;
            }
            if (!AskYesNo("Are you sure to Update UserName and Password ?", true,
                          PromptIcon::Information))
                return false;
            const QString refused = UpdateUserAccount(session_, shownUid_, name,
                                                      txtpassword->text(), opsuper->isChecked());
            if (!refused.isEmpty()) {
                ShowMessage(refused, PromptIcon::Critical);
                return false;
            }
            txtpassword->clear();
            // For the built-in user the remembered name and flag stay as they were, matching the
            // locked boxes in EditClicked.
            shownName_ = shownUid_ == kBuiltInUserId ? shownName_ : name;
            shownSuper_ = shownUid_ == kBuiltInUserId ? shownSuper_ : opsuper->isChecked();
            LoadUsers();
            return true;
        }))
        return;
    ShowSaved();
}

void UsersWindow::ShowSaved()
{
    // ApplyMode enables Edit and Delete when a user is shown; the next lines disable them again.
    ApplyMode(Mode::Browse);
    // No user is shown after a save until one is chosen from the list.
    cmddelete->setEnabled(false);
    cmdedit->setEnabled(false);
}

void UsersWindow::DeleteClicked()
{
    // A refusal leaves the list as it is; a failure, like a deletion, gives it back.
    bool stopped = false;
    // stopped is set only for the two refusals.
    Run([&] {
        if (shownUid_ == kBuiltInUserId) {
            ShowMessage("Administrator user will not be deleted.", PromptIcon::Critical);
            stopped = true;
            return;
        }
        // A user still named in transactions is refused before any prompt.
        if (IsUserExist(session_.MainConnection(), shownUid_)) {
            ShowMessage("User Account used in transaction", PromptIcon::Critical);
            stopped = true;
            return;
        }
        // On a successful deletion the shown state returns to no user, as if none had been chosen.
        // Answering no only locks the boxes again.
        if (AskYesNo("Are you sure to delete the record ?", false, PromptIcon::Information)) {
            const QString refused = DeleteUserAccount(session_, shownUid_);
            if (!refused.isEmpty()) {
                ShowMessage(refused, PromptIcon::Critical);
            } else {
                LoadUsers();
                shownUid_ = 0;
                shownName_.clear();
                shownSuper_ = false;
                txtpid->clear();
                txtuser->clear();
                txtpassword->clear();
                opsuper->setChecked(false);
                cmddelete->setEnabled(false);
                cmdedit->setEnabled(false);
            }
        } else {
            LockBoxes(true);
        }
    });
    if (stopped)
        return;
    List1->setEnabled(true);
}

void UsersWindow::Closing()
{
    // Re-enables the host panel that LoadWindow disabled.
    if (frame_)
        frame_->SetPanelEnabled(true);
}
