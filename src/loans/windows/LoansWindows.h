// Registers the commands of the loan windows.
#pragma once

#include <QString>

namespace LoanCommand {
// The disbursement of the loan the set-up window shows (Caller "Amortization"); no menu runs it.
inline const QString Disbursement = QStringLiteral("LoanDisbursement");
// One saved receipt of the current year in the receipt window (VoucherNo; Mode "Edit" also
// enters its edit mode).
inline const QString OpenReceipt = QStringLiteral("OpenLoanReceipt");
// The interest details of a loan (Account: its code; ToDate: the date up to which interest is
// counted); the receipt window's "..." runs it.
inline const QString InterestDetails = QStringLiteral("LoanInterestDetails");
} // namespace LoanCommand

void RegisterLoansCommands();
