// Registers the commands of the loan windows.
#pragma once

#include <QString>

namespace LoanCommand {
// The disbursement of the loan the set-up window shows (Caller "Amortization"); no menu runs it.
inline const QString Disbursement = QStringLiteral("LoanDisbursement");
} // namespace LoanCommand

void RegisterLoansCommands();
