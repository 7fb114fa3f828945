// Registration of the report windows' commands.
#include "reports/windows/ReportsWindows.h"

#include "reports/windows/AccountsSummaryWindow.h"
#include "reports/windows/FinalReportsWindow.h"
#include "reports/windows/LedgerStatementWindow.h"
#include "reports/windows/PeriodicWindow.h"
#include "reports/windows/ReferenceStatementWindow.h"
#include "reports/windows/SourceStatementWindow.h"
#include "reports/windows/StatementWindow.h"
#include "reports/windows/StatementWindows.h"
#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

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
}
