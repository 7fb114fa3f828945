// The branch and counter window ("Branch Setting"): keeps the names of the branches (at most
// three) and of the counters. The six main-menu items are disabled while it is open.
#pragma once

#include "widgets/WorkingWindow.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QWidget;

struct Session;

// "Branches": its object name and registry key.
class BranchesWindow : public WorkingWindow {
    Q_OBJECT
public:
    BranchesWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void ShowBranches();
    void ShowCounters();
    void LoadList(const QString& table);
    void EntryClicked(QListWidgetItem* item);
    void HeadOfficeCheck();
    void NameChanged();
    void AddClicked();   // Add, or Save while adding
    void EditClicked();  // Edit, or Update while editing
    void CloseClicked(); // Close, or Cancel while adding or editing
    void DeleteClicked();

    // The table the list shows (tblBranch or tblCounter).
    QString Tag() const { return tag_; }

    QListWidget* lstData;
    QRadioButton* Option2;
    QRadioButton* Option4;
    QLineEdit* txtName;
    QCheckBox* Chbranch;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdclose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Browsing the list, adding an entry or editing the chosen one.
    enum class Mode { Browse, Adding, Editing };
    // Captions and the states that follow from the mode; on the way back to Browse the caller
    // decides whether Edit and Delete apply.
    void ApplyMode(Mode mode);
    int SelectedSn() const;
    void EndAddOrEdit();

    QString tag_;
    Mode mode_ = Mode::Browse;
};
