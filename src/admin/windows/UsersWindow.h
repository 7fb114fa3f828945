// The users window ("Set UserName and Password"): lists the users, adds, changes and deletes
// them. The main panel is disabled while it is open.
#pragma once

#include "widgets/WorkingWindow.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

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
    void CancelClicked(); // Close, Save or Update, as the mode says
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
    // Browsing the list, adding a user or editing the shown one.
    enum class Mode { Browse, Adding, Editing };
    void ApplyMode(Mode mode);

    void SaveNew();
    void UpdateShown();
    void LockBoxes(bool locked);
    void EndAddOrEdit();
    // Back to browsing after a save.
    void ShowSaved();

    Mode mode_ = Mode::Browse;
    int shownUid_ = 0;
    QString shownName_;
    bool shownSuper_ = false;
};
