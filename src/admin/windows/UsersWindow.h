// The users window ("Set UserName and Password"): lists the users, adds, changes and deletes
// them. The main panel is disabled while it is open.
#pragma once

#include "widgets/WorkingWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

class WindowHost;
struct Session;

// "UNA": its object name and registry key.
class UsersWindow : public WorkingWindow {
    Q_OBJECT
public:
    UsersWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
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
    void Closing() override;

private:
    void SaveNew();
    void UpdateShown();
    void LockBoxes(bool locked);
    void EndAddOrEdit();

    int shownUid_ = 0;
    QString shownName_;
    bool shownSuper_ = false;
};
