// The period trial balance window ("Input_Box"): every account or sub-ledger of the chart over
// a date range, in four sections by top group; printed on "PReports" with its rule rows and
// handed to the spreadsheet program.
#pragma once

#include "reports/windows/PeriodReportWindow.h"

class PeriodTrialBalanceWindow : public PeriodReportWindow {
    Q_OBJECT
public:
    PeriodTrialBalanceWindow(Session& session, WindowHost* frame = nullptr);

protected:
    void Build(Report& report, const ReportProgress& progress) override;
    // Every row, rules included, under the layout's own title and month.
    PeriodPrint PrintOptions() const override { return {}; }
};
