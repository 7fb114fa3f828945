// Registration of the loan windows' commands.
#include "loans/windows/LoansWindows.h"

#include "loans/windows/LoanAgeingWindow.h"
#include "loans/windows/LoanCheckingWindow.h"
#include "loans/windows/LoanDRWindow.h"
#include "loans/windows/LoanInvLedgerWindow.h"
#include "loans/windows/LoanStatementWindow.h"
#include "loans/windows/OverdueLoansWindow.h"
#include "loans/windows/PaymentScheduleWindow.h"
#include "loans/windows/PenaltySettingsWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

void RegisterLoansCommands()
{
    RegisterWindow<PenaltySettingsWindow>(Command::PenaltySettings, "OtherSetting",
                                          Place::FixedAt(4500, 2500));
    RegisterWindow<LoanStatementWindow>(Command::LoanStatement, "LoanStatement", Place::Centred());
    RegisterWindow<LoanAgeingWindow>(Command::LoanAgeing, "LoanAgeingForm", Place::Maximised());
    RegisterWindow<OverdueLoansWindow>(Command::OverdueLoans, "Aloan", Place::Maximised());
    RegisterWindow<PaymentScheduleWindow>(Command::LoanDues, "PaymentSchedule", Place::Maximised());
    RegisterWindow<LoanDRWindow>(Command::LoanDisbursementCollection, "LoanDR",
                                 Place::FixedAt(2400, 300));
    RegisterWindow<LoanInvLedgerWindow>(Command::LoanInvestmentLedger, "LoanInvLedger",
                                        Place::Maximised());
    RegisterWindow<LoanCheckingWindow>(Command::LoanChecking, "LoanChecking", Place::Centred());
}
