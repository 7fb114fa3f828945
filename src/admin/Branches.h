// Branches (at most three) and counters: the two name lists, the in-use tests by id, and the
// branch this database posts under (table Branch, one row).
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

inline const QString kBranchTable = QStringLiteral("tblBranch");
inline const QString kCounterTable = QStringLiteral("tblCounter");
constexpr int kMaxBranches = 3;

inline const QString kBranchLimitMessage = QStringLiteral("Only 3 Branch Names can be managed.");
inline const QString kNameInUseMessage =
    QStringLiteral("This Name can not be deleted because related Name found in transaction.");

struct ListEntry {
    int Sn = 0;
    QString Name;
    bool Head = false; // branches only
};

// The rows of tblBranch or tblCounter by id. Any other table name throws std::logic_error.
std::vector<ListEntry> LoadListEntries(const QSqlDatabase& db, const QString& table);
std::optional<ListEntry> FindListEntry(const QSqlDatabase& db, const QString& table, int sn);

// "001", a TAB and the name.
QString ListEntryText(const ListEntry& entry);

// Whether the head-office tick box may be used.
bool CheckHeadOffice(const QSqlDatabase& db);

// Adds a branch (always marked head office) or a counter with the next id: a counter one above
// the largest counter, a branch one above the largest number among the branches, the voucher
// lines' branch column and the applied branch (so that no deleted branch's number, still on
// lines, is given again). Returns "" when added, else the refusal (a fourth branch, or a name
// another entry has: NameTakenMessage). Throws DbError.
QString AddListEntry(const QSqlDatabase& db, const QString& table, const QString& name,
                     int* newSn = nullptr);

// Renames the entry (and, for a branch, sets its head-office mark) under the same id. Returns
// "" when renamed, else the refusal (a name another entry has).
QString UpdateListEntry(const QSqlDatabase& db, const QString& table, int sn, const QString& name,
                        bool head);

// The refusal of a name that another branch (or counter) has, equal to it with blanks around
// aside and Latin letters folded: a voucher's box takes a typed name by the one rule of
// text/TextMatch.h, which could not tell the two apart.
QString NameTakenMessage(const QString& table, const QString& name);

// True when a voucher line of any year or status (branch, counter), the applied branch
// (branch) or a bill pad (counter) refers to the id.
bool IsListEntryUsed(const QSqlDatabase& db, const QString& table, int sn);

// Deletes an entry that nothing refers to; "" when deleted, else the refusal.
QString DeleteListEntry(const QSqlDatabase& db, const QString& table, int sn);

// True when Master holds lines of that branch.
bool HasBranchPostings(const QSqlDatabase& db, int branchId);

// Makes the branch of that id the applied one (its own id and name). False, with nothing
// written, when there is no such branch.
bool ApplyBranch(const QSqlDatabase& db, int sn);
