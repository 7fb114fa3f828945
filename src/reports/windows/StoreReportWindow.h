// The monthly store report window ("MonthlyStoreReports"): the fixed-asset, debtor and stock
// accounts (or the stock alone) over a date range, stock valued by the valuation method;
// printed on "PReports" and handed to the spreadsheet program.
#pragma once

#include "reports/windows/PeriodReportWindow.h"

class QCheckBox;

class StoreReportWindow : public PeriodReportWindow {
    Q_OBJECT
public:
    StoreReportWindow(Session& session, WindowHost* frame = nullptr);

    QCheckBox* Check1; // "Stock Only"

protected:
    void Build(Report& report, const ReportProgress& progress) override;
    PeriodPrint PrintOptions() const override;
};
