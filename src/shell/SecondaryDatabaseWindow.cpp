// The secondary-server window.
#include "shell/SecondaryDatabaseWindow.h"

#include "app/SecondaryDatabase.h"
#include "core/Prompt.h"
#include "db/Session.h"
#include "shell/ConnectionPasswordDialog.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FormControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The server box is editable, so any host can be typed as well as chosen. The database name is
// capped at 20 characters. InstallKeys runs once every box is laid out.
SecondaryDatabaseWindow::SecondaryDatabaseWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    SetFixedWindow(this, "SecondaryServer", "Secondary Server Setting");
    TxtServer = new QComboBox;
    TxtServer->setObjectName("TxtServer");
    TxtServer->setEditable(true);
    TxtLogin = new QLineEdit;
    TxtLogin->setObjectName("TxtLogin");
    TxtPassword = new QLineEdit;
    TxtPassword->setObjectName("TxtPassword");
    TxtPassword->setEchoMode(QLineEdit::Password);
    TxtDatabase = new QLineEdit;
    TxtDatabase->setObjectName("TxtDatabase");
    TxtDatabase->setMaxLength(20);
    CboWithoutKeyStore = NewWithoutKeyStoreBox();
    CmdTest = new QPushButton("Test Connection");
    CmdTest->setObjectName("CmdTest");
    CmdRemove = new QPushButton("Remove connection");
    CmdRemove->setObjectName("CmdRemove");
    CmdSave = new QPushButton("Save");
    CmdSave->setObjectName("CmdSave");

    auto* box = new QGroupBox("Server Setting");
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel("Server Name"), 0, 0);
    g->addWidget(TxtServer, 0, 1);
    g->addWidget(new QLabel("User Name"), 1, 0);
    g->addWidget(TxtLogin, 1, 1);
    g->addWidget(new QLabel("Password"), 2, 0);
    g->addWidget(TxtPassword, 2, 1);
    g->addWidget(new QLabel("Without a key store"), 3, 0);
    g->addWidget(CboWithoutKeyStore, 3, 1);
    g->addWidget(new QLabel("Database Name"), 4, 0);
    g->addWidget(TxtDatabase, 4, 1);
    auto* note = new QLabel("The password stays on this computer: in the desktop's key store, "
                            "or, where none answers, as chosen above. Enter it once on each "
                            "workstation. \".\" is a database of this computer and needs no "
                            "login.");
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdTest, CmdRemove, CmdSave})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    InstallKeys();

    connect(CmdTest, &QPushButton::clicked, this, &SecondaryDatabaseWindow::TestClicked);
    connect(CmdSave, &QPushButton::clicked, this, &SecondaryDatabaseWindow::SaveClicked);
    connect(CmdRemove, &QPushButton::clicked, this, &SecondaryDatabaseWindow::RemoveClicked);
}

SecondarySettings SecondaryDatabaseWindow::Boxes() const
{
    // The aggregate order here is server, database, login, then password. Reordering the boxes
    // would swap fields silently.
    SecondarySettings s{TxtServer->currentText(), TxtDatabase->text(), TxtLogin->text(),
                        TxtPassword->text()};
    s.WithoutKeyStore = WithoutKeyStoreChoice(CboWithoutKeyStore);
    return s;
}

void SecondaryDatabaseWindow::LoadWindow()
{
    // Boxes are filled only when a stored connection exists; otherwise they stay as built.
    Run([&] {
        if (const auto stored = StoredSecondary(session_)) {
            TxtDatabase->setText(stored->Database);
            TxtLogin->setText(stored->Login);
            TxtPassword->setText(stored->Password);
            TxtServer->setEditText(stored->Server);
            // The without-key-store choice is shown only for a non-empty password kept in the
            // profile file.
            ShowWithoutKeyStoreChoice(CboWithoutKeyStore,
                                      stored->Place == PasswordPlace::ProfileFile &&
                                          !stored->Password.isEmpty());
            // A problem reading the stored password is reported as a warning; the other boxes are
            // still filled.
            if (!stored->PasswordProblem.isEmpty())
                ShowMessage(stored->PasswordProblem, PromptIcon::Warning);
        }
    });
}

void SecondaryDatabaseWindow::TestClicked()
{
    const SecondarySettings s = Boxes();
    // An input check that fails opens no connection.
    if (const QString m = CheckSecondaryInput(s); !m.isEmpty()) {
        ShowMessage(m, PromptIcon::Critical);
        return;
    }
    // A failed test disables Save, so Save becomes available again only after a later test
    // succeeds.
    try {
        OpenSecondary(session_, s);
    } catch (const std::exception& e) {
        ShowError(e);
        CmdSave->setEnabled(false);
        return;
    }
    ShowMessage("Test connection success.");
    CmdSave->setEnabled(true);
}

void SecondaryDatabaseWindow::SaveClicked()
{
    QString notice;
    // Failure leaves the session marked as having no secondary database. Success marks it as
    // having one. A non-empty notice from the save is appended to the message and shown as a
    // warning.
    try {
        notice = SaveSecondary(session_, Boxes());
    } catch (const std::exception& e) {
        ShowError(e);
        CmdSave->setEnabled(false);
        session_.HasSecondaryDatabase = false;
        return;
    }
    if (notice.isEmpty())
        ShowMessage("Settings have saved.");
    else
        ShowMessage("Settings have saved.\n\n" + notice, PromptIcon::Warning);
    session_.HasSecondaryDatabase = true;
}

void SecondaryDatabaseWindow::RemoveClicked()
{
    // If removal fails, the boxes and Save are left as they were. On success, everything is
    // emptied and Save is disabled until a new test.
    if (!Run([&] { RemoveSecondary(session_); }))
        return;
    TxtServer->setEditText({});
    TxtLogin->clear();
    TxtPassword->clear();
    TxtDatabase->clear();
    CmdSave->setEnabled(false);
}
