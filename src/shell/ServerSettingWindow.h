// The server-setting window ("Connect to SQL Server"): the program starts with it. With an
// active profile it connects and hands over to the login without being seen; otherwise the
// user enters the server, login, password and database, tests the connection, enters the
// office details and logo, and saves the profile. Opened from the menu it shows the current
// settings and reconnects the running session when it closes.
#pragma once

#include "app/ConnectionPasswords.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

struct Session;
class MainFrame;
class QMenu;

// The line under the buttons once Save refused, and once it saved.
inline const QString kSaveRefusedHint =
    QStringLiteral("Correct the entry, then press \"Test Connection\" again: it enables \"Save\".");
inline const QString kSavedNotice =
    QStringLiteral("Connection and office details saved. Press \"Close\" to go on.");

// "ServerSetting": its object name and registry key.
class ServerSettingWindow : public QWidget {
    Q_OBJECT
public:
    // frame is the running frame in menu mode, nullptr at start-up.
    ServerSettingWindow(Session& session, MainFrame* frame = nullptr);

    // The window's load. At start-up with an active profile it connects and opens the login
    // window; it then returns true and the caller does not show this window.
    bool LoadWindow();
    void LoadData(int cid);
    // Fills the boxes from the profile and says where its password is kept, or why it could
    // not be read (the password box is then empty).
    void ShowProfile(const struct Profile& p);

    void TestConnectionClicked();
    void SaveClicked();
    void AddNewClicked();
    void CancelClicked();

    QPlainTextEdit* TxtNameNep;
    QLineEdit* TxtAddressNep;
    QLineEdit* txtPhone;
    QLineEdit* TxtRegNo;
    QLineEdit* TxtPan;
    QComboBox* TxtComList;
    QComboBox* TxtServer;
    QLineEdit* TxtLogin;
    QLineEdit* TxtPassword;
    QLineEdit* TxtDatabase;
    QComboBox* CboWithoutKeyStore; // where Save puts the password when no key store answers
    QLabel* LblPasswordPlace; // where the password is kept, or why it is not where it should be
    QCheckBox* Check1;
    QLineEdit* txtcompcode;
    QLabel* Image2;
    QPushButton* CmdTest;
    QPushButton* cmdcancel;
    QPushButton* CmdAdd;
    QPushButton* cmdok;
    QLabel* LblStage; // what Save needs next, or that it saved
    QMenu* LogoMenu;
    bool ConnectionTested = false; // Test Connection succeeded (Save may run)

    // Asks for a password that is not kept, before the start connects; tests replace it.
    ConnectionPasswordQuestion AskPassword;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Profile BoxesToProfile() const;
    void SetLogo(const QByteArray& bytes);
    void ShowPasswordPlace(const struct Profile& p, const QString& notice);
    // The password of a profile that keeps none: the running session's in menu mode, else
    // asked for; nothing when the user cancelled.
    std::optional<QString> StartPassword(const struct Profile& p);
    void FillProfileList();
    bool InMenuMode() const;

    Session& session_;
    MainFrame* frame_;
    QByteArray logo_;
    // Where the user is: entering the settings, a tested connection to save, Save refused (by
    // a check or a failure: it waits for the next Test Connection), or saved.
    enum class Stage { Entering, Tested, Refused, Saved };
    // Save and Cancel, and the line under them, as the stage has them.
    void ApplyStage(Stage stage);
    Stage stage_ = Stage::Entering;
};
