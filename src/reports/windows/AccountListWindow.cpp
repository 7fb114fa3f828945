// A report window whose account rows lead on to the account statement.
#include "reports/windows/AccountListWindow.h"

#include "reports/OpenerLock.h"
#include "reports/windows/StatementWindows.h"

#include <QTableView>

AccountListWindow::AccountListWindow(Session& session, WindowHost* frame,
                                     const ReportButtons& buttons)
    : ReportWindow(session, frame, buttons)
{
    ListView1 = Grid();
    // Only account rows open anything; the menu item and export are offered over every row.
    SetDrillDowns({.Opens = {TargetKind::Account},
                   .Items = {{"Account Statement", "MnuAccount", {TargetKind::Account}}},
                   .ExportCaption = "Export to Excel",
                   .ExportName = "Mnucopy",
                   .OverEveryRow = true});
    // Ctrl+C goes through the same handler as the menu, so its failures show the same way.
    InstallCopyKey(this, [this] { Mnucopy_Click(); });
}

QString AccountListWindow::CallerTag() const
{
    return kFinalCaller;
}

void AccountListWindow::Mnucopy_Click()
{
    // Guard is virtual, so a subclass decides how an export failure is reported.
    Guard([this] { ExportReport(); });
}
