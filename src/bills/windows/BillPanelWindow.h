// The bill panel ("BillManagement"): one column of buttons that open the bill windows. While it
// is open the main panel and its menus are disabled; Close and Escape give them back, and close
// the bill type window with the panel.
#pragma once

#include "widgets/WorkingWindow.h"

#include <vector>

class QPushButton;

// "BillManagement": its object name and registry key.
class BillPanelWindow : public WorkingWindow {
    Q_OBJECT
public:
    BillPanelWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;

    QPushButton* CmdType;
    QPushButton* CmdNew;
    QPushButton* CmdIssue;
    QPushButton* CmdMapping;
    QPushButton* CmdCheck;
    QPushButton* CmdLedger;
    QPushButton* CmdReports;
    QPushButton* CmdClose;

protected:
    void Closing() override;

private:
    QPushButton* Opener(const QString& caption, const char* name, const QString& command);

    std::vector<std::pair<QPushButton*, QString>> openers_;
};
