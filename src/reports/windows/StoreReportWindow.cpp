// The monthly store report window.
#include "reports/windows/StoreReportWindow.h"

#include "db/Session.h"
#include "reports/StoreReport.h"
#include "widgets/FormControls.h"

#include <QCheckBox>

// The object name and caption go to PeriodReportWindow. AddOption places the "Stock Only" tick
// among the period window's options.
StoreReportWindow::StoreReportWindow(Session& session, WindowHost* frame)
    : PeriodReportWindow(session, frame, "MonthlyStoreReports", "Monthly Reports (Store)")
{
    Check1 = NamedTick(this, "Stock Only", "Check1");
    AddOption(Check1);
}

void StoreReportWindow::Build(Report& report, const ReportProgress& progress)
{
    // The tick and the range are read when the report is built, so changing them after a Show has
    // no effect until the next Show.
    BuildStoreReport(session_.MainConnection(),
                     {.Range = Range(),
                      .Fyear = session_.CurrentFyear,
                      .Level = Level(),
                      .StockOnly = Check1->isChecked(),
                      .ValuationMethod = session_.ValuationMethod},
                     report, progress);
}

PeriodPrint StoreReportWindow::PrintOptions() const
{
    // The month of the print is worked out from the range as it is at print time.
    return {
        .LeaveOutRules = true, .Caption = kStoreReportCaption, .Month = StoreReportMonth(Range())};
}
