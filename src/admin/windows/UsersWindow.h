// The users window ("Set UserName and Password"): lists the users, adds, changes and deletes
// them. The main panel is disabled while it is open.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

class WindowHost;
struct Session;

// "UNA": its object name and registry key.
class UsersWindow : public QWidget {
    Q_OBJECT
public:
    UsersWindow(Session& session, WindowHost* frame);

    void LoadWindow();
    void LoadUsers();
    void ShowDetails(int uid);
    void UserTextChanged();
    void AddClicked();
    void EditClicked();
    void CancelClicked(); // Close, Save or Update by its caption
    void DeleteClicked();

    QListWidget* List1;
    QLineEdit* txtpid;
    QLineEdit* txtuser;
    QLineEdit* txtpassword;
    QCheckBox* opsuper;
    QPushButton* cmdadd;
    QPushButton* cmdedit;
    QPushButton* cmddelete;
    QPushButton* cmdcancel;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SaveNew();
    void UpdateShown();
    void LockBoxes(bool locked);
    void EndAddOrEdit();

    Session& session_;
    WindowHost* frame_;
    int shownUid_ = 0;
    QString shownName_;
    bool shownSuper_ = false;
};
