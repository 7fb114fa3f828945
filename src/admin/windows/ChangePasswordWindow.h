// The change-password window ("Change Password"): the logged-in user replaces his own
// password after typing the present one.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

struct Session;

// "ChangeUser": its object name and registry key.
class ChangePasswordWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChangePasswordWindow(Session& session);

    void LoadUser();
    void ChangeClicked();

    QLineEdit* TxtUser;
    QLineEdit* TxtPassword;
    QLineEdit* TxtChangePassword;
    QPushButton* CmdOK;

private:
    Session& session_;
};
