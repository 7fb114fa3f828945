// The secondary-server window ("Secondary Server Setting"): enter, test, save or remove the
// connection of the members' database.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

struct Session;

// "SecondaryServer": its object name and registry key.
class SecondaryDatabaseWindow : public QWidget {
    Q_OBJECT
public:
    explicit SecondaryDatabaseWindow(Session& session);

    void LoadServer();
    void TestClicked();
    void SaveClicked();
    void RemoveClicked();

    QComboBox* TxtServer;
    QLineEdit* TxtLogin;
    QLineEdit* TxtPassword;
    QLineEdit* TxtDatabase;
    QPushButton* CmdTest;
    QPushButton* CmdRemove;
    QPushButton* CmdSave;

private:
    struct SecondarySettings Boxes() const;
    Session& session_;
};
