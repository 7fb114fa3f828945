// The vendor objectives window ("Objectives for listed customer"): the business objectives a
// vendor can be listed for, added, renamed and deleted (not while a vendor uses one).
#pragma once

#include "admin/windows/EditButtons.h"
#include "widgets/WorkingWindow.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "CustomerObjectives": its object name and registry key.
class VendorObjectivesWindow : public WorkingWindow {
    Q_OBJECT
public:
    VendorObjectivesWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void LoadOB();
    void ListView1_Click(QTreeWidgetItem* item);
    void CmdAdd_Click();    // Add, or Cancel while adding
    void CmdEdit_Click();   // Edit, or Cancel while editing
    void CmdDelete_Click(); // Delete, or Save while adding, or Update while editing

    QLineEdit* TxtObjectives;
    QPushButton* CmdAdd;
    QPushButton* CmdEdit;
    QPushButton* CmdDelete;
    QTreeWidget* ListView1;

private:
    EditButtons buttons_;
    int selectedId_ = 0;
};
