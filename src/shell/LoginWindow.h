// The login window ("Welcome to Vessa Jux"): the user name and password, and in the per-year
// edition the year database to work in. On success it opens the frame and the main panel.
#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct Session;

// "Login": its object name and registry key.
class LoginWindow : public QWidget {
    Q_OBJECT
public:
    explicit LoginWindow(Session& session);

    void LoadWindow();
    void LoadDatabase();
    void OkClicked();

    QLabel* LblYear;
    QComboBox* TxtYear;
    QLineEdit* txtuser;
    QLineEdit* txtpassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // Opens the frame after a successful login; tests replace it.

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Session& session_;
};
