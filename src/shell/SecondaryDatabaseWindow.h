// The secondary-server window ("Secondary Server Setting"): enter, test, save or remove the
// connection of the members' database.
#pragma once

#include "widgets/WorkingWindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

struct Session;

// "SecondaryServer": its object name and registry key.
class SecondaryDatabaseWindow : public WorkingWindow {
    Q_OBJECT
public:
    SecondaryDatabaseWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void TestClicked();
    void SaveClicked();
    void RemoveClicked();

    QComboBox* TxtServer;
    QLineEdit* TxtLogin;
    QLineEdit* TxtPassword;
    QLineEdit* TxtDatabase;
    QComboBox* CboWithoutKeyStore; // where Save puts the password when no key store answers
    QPushButton* CmdTest;
    QPushButton* CmdRemove;
    QPushButton* CmdSave;

private:
    struct SecondarySettings Boxes() const;
};
