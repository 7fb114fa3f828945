// A report window whose account rows lead on to the account statement: a double click, Enter or
// "Account Statement" of the menu "Data" (popped up over a list that has rows) opens the
// statement of the account row selected, with the tag "Final"; any other row opens nothing.
// "Export to Excel" of the menu and Ctrl+C export the list.
#pragma once

#include "widgets/ReportWindow.h"

#include <functional>

class QTableView;

class AccountListWindow : public ReportWindow {
    Q_OBJECT
public:
    AccountListWindow(Session& session, WindowHost* frame, const ReportButtons& buttons);

    void Mnucopy_Click();

    QTableView* ListView1;

protected:
    void ExportPressed() override { Mnucopy_Click(); }
    QString CallerTag() const override;
    // How the window's handlers show a failure: Run's "number: description" unless overridden.
    virtual void Guard(const std::function<void()>& step) { Run(step); }
};
