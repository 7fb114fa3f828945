// A report window whose account rows lead on to the account statement: a click selects the
// account of its row (0 for any other row), and a double click, Enter or "Account Statement" of
// the menu "Data" (popped up over a list that has rows) opens that account's statement with the
// tag "Final". "Export to Excel" of the menu and Ctrl+C export the list.
#pragma once

#include "widgets/ReportWindow.h"

#include <functional>

class QMenu;
class QTableView;

class AccountListWindow : public ReportWindow {
    Q_OBJECT
public:
    AccountListWindow(Session& session, WindowHost* frame, const ReportButtons& buttons);

    // A click selects the account of its row; any other row selects none. Refilling keeps it.
    void ListView1_Click(int row);
    // The statement of the selected account; nothing without one.
    void MnuAccount_Click();
    void Mnucopy_Click();

    int SelectedAccount() const { return selectedCode_; }

    QTableView* ListView1;
    QMenu* MnuData;
    QAction* MnuAccount;
    QAction* Mnucopy;

protected:
    void ExportPressed() override { Mnucopy_Click(); }
    QMenu* PopupDataMenu(int row, const QPoint& globalPos) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // How the window's handlers show a failure: Run's "number: description" unless overridden.
    virtual void Guard(const std::function<void()>& step) { Run(step); }

private:
    int selectedCode_ = 0;
};
