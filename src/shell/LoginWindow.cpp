// The login window.
#include "shell/LoginWindow.h"

#include "shell/AppWindows.h"

#include "app/AdministratorPassword.h"
#include "app/LocalFiles.h"
#include "app/Login.h"
#include "core/Prompt.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "shell/AdministratorPasswordDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Deleted on close. close() with this flag only schedules the deletion, so OkClicked can still
// read session_ and call ShowMainFrame right after closing.
LoginWindow::LoginWindow(Session& session) : session_(session)
{
    setObjectName("Login");
    setWindowTitle("Welcome to Vessa Jux");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    TxtYear = new QComboBox;
    TxtYear->setObjectName("TxtYear");
    LblYear = new QLabel("YearData");
    LblYear->setObjectName("LblYear");
    LblYear->setBuddy(TxtYear);
    txtuser = new QLineEdit;
    txtuser->setObjectName("txtuser");
    txtuser->setMaxLength(50);
    txtpassword = new QLineEdit;
    txtpassword->setObjectName("txtpassword");
    txtpassword->setEchoMode(QLineEdit::Password);
    cmdOK = new QPushButton("&OK");
    cmdOK->setObjectName("cmdOK");
    cmdCancel = new QPushButton("&Cancel");
    cmdCancel->setObjectName("cmdCancel");

    // Row 0 holds the heading across both columns, row 1 the year picker, rows 2 and 3 the name
    // and password, and row 4 the buttons pushed to the right.
    auto* grid = new QGridLayout(this);
    auto* heading = new QLabel("Enter UserName & Password");
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, 0, 1, 2);
    grid->addWidget(LblYear, 1, 0);
    grid->addWidget(TxtYear, 1, 1);
    auto* userLabel = new QLabel("&User Name:");
    userLabel->setBuddy(txtuser);
    auto* passwordLabel = new QLabel("&Password:");
    passwordLabel->setBuddy(txtpassword);
    grid->addWidget(userLabel, 2, 0);
    grid->addWidget(txtuser, 2, 1);
    grid->addWidget(passwordLabel, 3, 0);
    grid->addWidget(txtpassword, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 4, 0, 1, 2);

    connect(cmdOK, &QPushButton::clicked, this, &LoginWindow::OkClicked);
    // Cancel ends the whole application with exit code 0, not only this window.
    connect(cmdCancel, &QPushButton::clicked, this, [] { QApplication::exit(0); });
}

void LoginWindow::LoadWindow()
{
    // A failure to open the users file is only shown; the rest of the load still runs.
    try {
        OpenUsersFile(session_);
    } catch (const std::exception& e) {
        ShowMessage(QString::fromUtf8(e.what()));
    }
    // No user or password is filled in for the user.
    const bool perYear = IsPerYearEdition(session_.SqlDatabase);
    if (!perYear) {
        // On new books the built-in user's password is chosen before anyone types at the login.
        Trap([this] {
            EnsureBuiltInUser(session_.MainConnection(), [this] {
                return AdministratorHash(session_, AskNewAdministratorPassword);
            });
        });
    }
    LblYear->setVisible(perYear);
    TxtYear->setVisible(perYear);
    if (perYear)
        LoadDatabase();
    txtuser->setFocus();
}

void LoginWindow::LoadDatabase()
{
    // Cleared first, so calling it again does not duplicate entries. A listing failure is shown
    // and leaves the list empty.
    TxtYear->clear();
    try {
        TxtYear->addItems(ListYearDatabases(session_));
    } catch (const std::exception& e) {
        ShowMessage(QString::fromUtf8(e.what()));
    }
    // No year is preselected, so the user must pick one; OkClicked refuses an index of -1.
    TxtYear->setCurrentIndex(-1);
}

void LoginWindow::OkClicked()
{
    try {
        const auto adminHash = [this] {
            return AdministratorHash(session_, AskNewAdministratorPassword);
        };
        // The chosen year names the database. The main connection and the office are opened on it
        // before the built-in user and the login are checked against it.
        if (IsPerYearEdition(session_.SqlDatabase)) {
            if (TxtYear->currentIndex() < 0) {
                ShowMessage("Select Database from the list.", PromptIcon::Critical);
                TxtYear->setFocus();
                return;
            }
            session_.SqlDatabase = TxtYear->currentText();
            session_.OpenMainConnection();
            LoadOfficeFromCompany(session_);
        }
        // A false result stops the login and leaves the window open.
        if (!EnsureBuiltInUser(session_.MainConnection(), adminHash))
            return;
        const LoginResult result =
            CheckLogin(session_.MainConnection(), txtuser->text(), txtpassword->text());
        // On failure the window stays open. An invalid name is also cleared, and an empty or
        // invalid name gets the focus back; other outcomes leave both fields as typed.
        if (result.Outcome != LoginOutcome::Ok) {
            ShowMessage(result.Message);
            if (result.Outcome == LoginOutcome::InvalidUserName)
                txtuser->clear();
            if (result.Outcome == LoginOutcome::EmptyName ||
                result.Outcome == LoginOutcome::InvalidUserName)
                txtuser->setFocus();
            return;
        }
        ApplyLogin(session_, txtuser->text(), result);
    } catch (const std::exception& e) {
        // A DbError shows its own Text; any other exception shows what().
        const auto* db = dynamic_cast<const DbError*>(&e);
        ShowMessage(db ? db->Text() : QString::fromUtf8(e.what()));
        return;
    }
    // Reached only after a successful login.
    close();
    ShowMainFrame(session_);
}

void LoginWindow::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter act as OK for any key press that reaches the window; every other key goes
    // to the base handler.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OkClicked();
        return;
    }
    QWidget::keyPressEvent(event);
}
