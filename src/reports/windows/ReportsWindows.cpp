// Registration of the report windows' commands.
#include "reports/windows/ReportsWindows.h"

#include "reports/windows/FinalReportsWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

void RegisterReportsCommands()
{
    RegisterWindow<FinalReportsWindow>(Command::FinalReports, "FinalReport", Place::Maximised());
}
