// The books as a plain-text journal for the `ledger` program, for the report benchmark's
// comparison: one transaction per voucher, dated in AD by the program's calendar, accounts
// named by their chart path of codes ("group:ledger:sub-ledger:account"), amounts exact to
// the paisa (debits positive, credits negative).
#pragma once

#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>

#include <utility>

// Whether `ledger` can be run.
bool HasLedgerProgram();
// Writes every row of Master to the journal at `path`. Throws DbError, or std::runtime_error
// for a row whose account is not in the chart or a file that cannot be written.
void WriteLedgerJournal(const QSqlDatabase& db, const QString& path);
// The lowest account code that has rows, and its balance (debits less credits) by ledger.
std::pair<int, Money> LedgerBalanceOfOneAccount(const QSqlDatabase& db, const QString& path);
// `ledger -f path bal`, its output thrown away. Throws std::runtime_error when it fails.
void RunLedgerBalance(const QString& path);
