// The branch and counter window ("Branch Setting"): keeps the names of the branches (at most
// three) and of the counters. The six main-menu items are disabled while it is open.
#pragma once

#include "widgets/WorkingWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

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
    void AddClicked();   // Add or Save by its caption
    void EditClicked();  // Edit or Update by its caption
    void CloseClicked(); // Close or Cancel by its caption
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
    int SelectedSn() const;
    void EndAddOrEdit();

    QString tag_;
};
