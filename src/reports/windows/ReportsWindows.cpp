// Registration of the report windows' commands.
#include "reports/windows/ReportsWindows.h"

#include "db/Session.h"
#include "reports/windows/AccountsSummaryWindow.h"
#include "reports/windows/BankCashBookWindow.h"
#include "reports/windows/BudgetWindow.h"
#include "reports/windows/CashBankBalanceWindow.h"
#include "reports/windows/DayBookWindow.h"
#include "reports/windows/FinalReportsWindow.h"
#include "reports/windows/LedgerStatementWindow.h"
#include "reports/windows/MonthlyComparisonWindow.h"
#include "reports/windows/PeriodTrialBalanceWindow.h"
#include "reports/windows/PeriodicBudgetWindow.h"
#include "reports/windows/PeriodicWindow.h"
#include "reports/windows/ReferenceStatementWindow.h"
#include "reports/windows/SourceStatementWindow.h"
#include "reports/windows/StatementWindow.h"
#include "reports/windows/StatementWindows.h"
#include "reports/windows/StoreReportWindow.h"
#include "widgets/Commands.h"
#include "widgets/TargetOpeners.h"
#include "widgets/WindowHost.h"
#include "widgets/WindowRegistry.h"

namespace {

// A report row's account opens its statement, which disables the window named by the tag while
// it is open; a sub-ledger opens the summary of its accounts.
void RegisterChartOpeners()
{
    // The caller is stored in the session before RunCommand, so it already holds this opener while
    // AccountStatements runs.
    RegisterCommand(OpenTargetCommand(TargetKind::Account),
                    [](WindowHost& frame, const CommandArgs& args) {
                        frame.session().StatementCaller = args.Caller;
                        RunCommand(Command::AccountStatements, frame, args);
                    });
    // A sub-ledger passes its arguments unchanged to the accounts summary command.
    RegisterCommand(OpenTargetCommand(TargetKind::SubLedger),
                    [](WindowHost& frame, const CommandArgs& args) {
                        RunCommand(Command::AccountsSummary, frame, args);
                    });
}

} // namespace

// Each registration ties a command to a window type, the name that matches the window's own
// setObjectName (for example "RStatement", "Periodic", "QTRReports"), and a placement.
void RegisterReportsCommands()
{
    RegisterWindow<FinalReportsWindow>(Command::FinalReports, "FinalReport", Place::Maximised());
    // The two windows that take an account or a sub-ledger from their openers.
    RegisterHandOff<StatementWindow>(Command::AccountStatements, "Statement", Place::FixedAt(0, 0));
    RegisterHandOff<AccountsSummaryWindow>(Command::AccountsSummary, "LedgerDetails",
                                           Place::Maximised());
    RegisterWindow<SourceStatementWindow>(Command::SourceStatement, "SStatement",
                                          Place::Maximised());
    RegisterWindow<ReferenceStatementWindow>(Command::ReferenceStatement, "RStatement",
                                             Place::Maximised());
    RegisterWindow<LedgerStatementWindow>(Command::LedgerStatement, "GStatement",
                                          Place::FixedAt(3100, 1200));
    RegisterWindow<PeriodicWindow>(Command::PeriodicStatement, "Periodic",
                                   Place::FixedAt(6200, 4500));
    RegisterWindow<BudgetWindow>(Command::BudgetEntry, "Budget", Place::Maximised());
    RegisterWindow<MonthlyComparisonWindow>(Command::MonthlyComparison, "MReport",
                                            Place::Maximised());
    // Command::PhatbariReports opens the periodic budget window under the name "QTRReports".
    RegisterWindow<PeriodicBudgetWindow>(Command::PhatbariReports, "QTRReports",
                                         Place::Maximised());
    RegisterWindow<StoreReportWindow>(Command::MonthlyStore, "MonthlyStoreReports",
                                      Place::Maximised());
    // The period trial balance window is registered under "Input_Box", the object name its base
    // receives.
    RegisterWindow<PeriodTrialBalanceWindow>(Command::PeriodTrialBalance, "Input_Box",
                                             Place::Maximised());
    // The cash and bank books.
    RegisterWindow<BankCashBookWindow>(Command::BankCashBook, "CLedger", Place::Maximised());
    RegisterWindow<CashBankBalanceWindow>(Command::CashBankBalance, "BankBook", Place::Maximised());
    RegisterWindow<DayBookWindow>(Command::DayBooks, "DailyQty", Place::Maximised());
    // The openers are registered last, after the AccountStatements and AccountsSummary windows
    // that their commands run.
    RegisterChartOpeners();
}
