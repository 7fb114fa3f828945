// The period trial balance window.
#include "reports/windows/PeriodTrialBalanceWindow.h"

#include "db/Session.h"
#include "reports/PeriodTrialBalance.h"

// The base gets the object name "Input_Box" and the title; this window supplies only the build
// step.
PeriodTrialBalanceWindow::PeriodTrialBalanceWindow(Session& session, WindowHost* frame)
    : PeriodReportWindow(session, frame, "Input_Box", "Periodic Report")
{
}

void PeriodTrialBalanceWindow::Build(Report& report, const ReportProgress& progress)
{
    // Each build reads the base's range and level as they stand at that moment, with the session's
    // current fiscal year.
    BuildPeriodTrialBalance(session_.MainConnection(),
                            {.Range = Range(), .Fyear = session_.CurrentFyear, .Level = Level()},
                            report, progress);
}
