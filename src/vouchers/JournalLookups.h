// The small look-ups of the journal voucher window's voucher-level boxes and of its care-of
// box: the party list of "Account Of", the care-of accounts, the counter and branch names.
// Names are matched by their beginning with ASCII letters folded; every value is bound.
#pragma once

#include "accounts/ChartNames.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A name with its code, in the order a pick list shows them.
struct CodedName {
    int Code = 0;
    QString Name;
};

// The ledgers whose accounts may be a voucher's party (its "Account Of", the voucher reference):
// the debtors and the loans and advances, as the chart names them.
inline const QStringList kAccountOfLedgers = {DebtorsLedgerName, LoansAdvancesLedgerName};

// The possible parties of a voucher: accounts under the kAccountOfLedgers, neither stock items
// nor disabled, whose names begin with the typed text, by name.
std::vector<CodedName> AccountOfNames(const QSqlDatabase& db, const QString& typed);

// The care-of accounts (their sub-ledger is marked care-of) whose names begin with the typed
// text, by name; the list a user picks from starts with "===" (code 0) before them.
std::vector<CodedName> CareOfNames(const QSqlDatabase& db, const QString& typed);

// The counters with their ids, by name, and the branches, by id.
std::vector<CodedName> CounterEntries(const QSqlDatabase& db);
std::vector<CodedName> BranchEntries(const QSqlDatabase& db);
QStringList NamesOf(const std::vector<CodedName>& entries);
QStringList CodesOf(const std::vector<CodedName>& entries);

// The code of the entry that a typed name names by the one rule of text/TextMatch.h
// (ListedItemNamed): 0 for a blank text; none when the text names no entry.
std::optional<int> CodeNamed(const QString& text, const std::vector<CodedName>& entries);
