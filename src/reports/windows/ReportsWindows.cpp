// Registration of the report windows' commands.
#include "reports/windows/ReportsWindows.h"

#include "reports/windows/BudgetWindow.h"
#include "reports/windows/FinalReportsWindow.h"
#include "reports/windows/MonthlyComparisonWindow.h"
#include "reports/windows/PeriodTrialBalanceWindow.h"
#include "reports/windows/PeriodicBudgetWindow.h"
#include "reports/windows/StoreReportWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

void RegisterReportsCommands()
{
    RegisterWindow<FinalReportsWindow>(Command::FinalReports, "FinalReport", Place::Maximised());
    RegisterWindow<BudgetWindow>(Command::BudgetEntry, "Budget", Place::Maximised());
    RegisterWindow<MonthlyComparisonWindow>(Command::MonthlyComparison, "MReport",
                                            Place::Maximised());
    RegisterWindow<PeriodicBudgetWindow>(Command::PhatbariReports, "QTRReports",
                                         Place::Maximised());
    RegisterWindow<StoreReportWindow>(Command::MonthlyStore, "MonthlyStoreReports",
                                      Place::Maximised());
    RegisterWindow<PeriodTrialBalanceWindow>(Command::PeriodTrialBalance, "Input_Box",
                                             Place::Maximised());
}
