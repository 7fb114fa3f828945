// The change-password window ("Change Password"): the logged-in user replaces his own
// password after typing the present one.
#pragma once

#include "widgets/WorkingWindow.h"

class QLineEdit;
class QPushButton;
class QWidget;

struct Session;

// "ChangeUser": its object name and registry key.
class ChangePasswordWindow : public WorkingWindow {
    Q_OBJECT
public:
    ChangePasswordWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void ChangeClicked();

    QLineEdit* TxtUser;
    QLineEdit* TxtPassword;
    QLineEdit* TxtChangePassword;
    QPushButton* CmdOK;

private:
};
