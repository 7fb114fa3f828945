// The printed layouts of the account statements and of the accounts summary. Positions and sizes
// in twips; texts in the legacy print font unless an item says otherwise. The windows bind the
// detail boxes Text1, Text2, ... and fill the labels when they print.
#pragma once

#include "layout/ReportLayout.h"

#include <QString>

inline const QString kAcLedger1Name = QStringLiteral("AcLedger1");
inline const QString kBalanceRunningName = QStringLiteral("balance_running");
inline const QString kSSTReport1Name = QStringLiteral("SSTReport1");
inline const QString kRSTReportName = QStringLiteral("RSTReport");
inline const QString kGLedgerName = QStringLiteral("GLedger");
inline const QString kAcLedgerName = QStringLiteral("AcLedger");
inline const QString kAcBalName = QStringLiteral("Ac_Bal");

// The account statement: date, description (growing with its text), voucher, debit, credit,
// balance, side; the sums of debit and credit at the end.
ReportLayout AcLedger1Layout();
// The running-balance statement that no window prints: the office's name, address and
// telephone, the working date and the main menus hidden while it is open.
ReportLayout BalanceRunningLayout(const QString& workingDate);
// The source statement: voucher, date, account, debit, credit, balance, side, with the account
// and the totals in boxes above the list.
ReportLayout SSTReport1Layout();
// The reference statement on legal paper across: ten columns.
ReportLayout RSTReportLayout();
// The multi-account statement: seven columns, signatures at the foot of every page and the
// grand total at the end.
ReportLayout GLedgerLayout();
// The periodic statement; the working date until the window writes the period.
ReportLayout AcLedgerLayout(const QString& workingDate);
// The accounts summary of a sub-ledger, dated on the working date.
ReportLayout AcBalLayout(const QString& workingDate);
