// Branches and counters.
#include "admin/Branches.h"

#include "core/Prompt.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "text/TextMatch.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Any table other than the branch or counter table throws logic_error, so every function below
// that calls this refuses it.
bool IsBranchTable(const QString& table)
{
    if (table == kBranchTable)
        return true;
    if (table == kCounterTable)
        return false;
    throw std::logic_error("Not a branch or counter table: " + table.toStdString());
}

// Only branch rows carry the Head column; counter rows have two columns, and their head flag is
// always false.
ListEntry Entry(const SqlRow& r, bool branch)
{
    return {r.at(0).toInt(), r.at(1).toString(), branch && IsSet(r.at(2))};
}

bool Exists(const QSqlDatabase& db, const QString& sql, int id)
{
    return RunSql(db, sql, {id}).next();
}

// One above the largest branch number that the branches, the voucher lines and the applied
// branch hold: a deleted branch's number, still on lines, is never given to another branch.
int NextBranchSn(const QSqlDatabase& db)
{
    // max skips the NULL from an empty table, and all three empty gives NULL, so the first branch
    // gets 1. For example, tblBranch up to 3, Master Bid up to 5 and Branch 2 give 6.
    const QVariant highest =
        ScalarSql(db, "SELECT max(SN) FROM (SELECT max(SN) AS SN FROM tblBranch UNION ALL "
                      "SELECT max(Bid) FROM Master UNION ALL SELECT max(SN) FROM Branch) n");
    // A negative maximum counts as 0, so the result is at least 1.
    return (highest.isNull() ? 0 : std::max(0, highest.toInt())) + 1;
}
} // namespace

std::vector<ListEntry> LoadListEntries(const QSqlDatabase& db, const QString& table)
{
    const bool branch = IsBranchTable(table);
    const QString sql = branch ? "SELECT SN, Name, Head FROM tblBranch ORDER BY SN"
                               : "SELECT SN, Name FROM tblCounter ORDER BY SN";
    std::vector<ListEntry> entries;
    for (const SqlRow& r : RowsSql(db, sql))
        entries.push_back(Entry(r, branch));
    return entries;
}

std::optional<ListEntry> FindListEntry(const QSqlDatabase& db, const QString& table, int sn)
{
    const bool branch = IsBranchTable(table);
    const QString sql = branch ? "SELECT SN, Name, Head FROM tblBranch WHERE SN = ?"
                               : "SELECT SN, Name FROM tblCounter WHERE SN = ?";
    const auto rows = RowsSql(db, sql, {sn});
    if (rows.empty())
        return std::nullopt;
    return Entry(rows.front(), branch);
}

QString ListEntryText(const ListEntry& entry)
{
    // For example, Sn 7 named East gives "007\tEast"; numbers above 999 keep all their digits.
    return QString("%1\t%2").arg(entry.Sn, 3, 10, QChar('0')).arg(entry.Name);
}

bool CheckHeadOffice(const QSqlDatabase& db)
{
    const auto rows = RowsSql(db, "SELECT Head FROM tblBranch WHERE Head = 1");
    return rows.empty() || IsSet(rows.front().at(0));
}

QString NameTakenMessage(const QString& table, const QString& name)
{
    return QString("A %1 named %2 exists already: give this one another name, so that a voucher's "
                   "%1 box names one of them.")
        .arg(IsBranchTable(table) ? "branch" : "counter", LegacyInMessage(name.trimmed()));
}

namespace {

// Another entry of the list whose name equals this one, blanks around aside and Latin letters
// folded: a name typed into a voucher's box would name either.
bool NameTaken(const QSqlDatabase& db, const QString& table, const QString& name, int ownSn)
{
    // A new entry passes -1, so no row is skipped. An update skips its own row, so keeping the
    // same name passes.
    for (const ListEntry& entry : LoadListEntries(db, table))
        if (entry.Sn != ownSn && EqualsNoCase(entry.Name.trimmed(), name.trimmed()))
            return true;
    return false;
}

} // namespace

// Returns an empty string on success and the message otherwise; newSn is written only once the
// insert is committed.
QString AddListEntry(const QSqlDatabase& db, const QString& table, const QString& name, int* newSn)
{
    const bool branch = IsBranchTable(table);
    Transaction tx(db);
    // The limit counts existing rows, so once there are kMaxBranches branches, adding another is
    // refused.
    if (branch && ScalarSql(db, "SELECT count(*) FROM tblBranch").toLongLong() >= kMaxBranches)
        return kBranchLimitMessage;
    if (NameTaken(db, table, name, -1))
        return NameTakenMessage(table, name);
    const int sn = branch ? NextBranchSn(db) : GetNextId(db, table, "SN");
    // A new branch is stored with Head set. Its number is above every listed one, so BranchLines
    // makes it the head office only when no lower branch is marked.
    if (branch)
        RunSql(db, "INSERT INTO tblBranch (SN, Name, Head) VALUES (?, ?, 1)", {sn, name});
    else
        RunSql(db, "INSERT INTO tblCounter (SN, Name) VALUES (?, ?)", {sn, name});
    tx.Commit();
    if (newSn)
        *newSn = sn;
    return {};
}

QString UpdateListEntry(const QSqlDatabase& db, const QString& table, int sn, const QString& name,
                        bool head)
{
    Transaction tx(db);
    if (NameTaken(db, table, name, sn))
        return NameTakenMessage(table, name);
    // The head flag is written for branches only; a counter's update ignores it.
    if (IsBranchTable(table))
        RunSql(db, "UPDATE tblBranch SET Name = ?, Head = ? WHERE SN = ?",
               {name, head ? 1 : 0, sn});
    else
        RunSql(db, "UPDATE tblCounter SET Name = ? WHERE SN = ?", {name, sn});
    tx.Commit();
    return {};
}

bool IsListEntryUsed(const QSqlDatabase& db, const QString& table, int sn)
{
    // A branch is in use once a voucher names it or it is the applied branch. A counter is in use
    // once Master, TblCIB or tblTransaction names it.
    if (IsBranchTable(table))
        return Exists(db, "SELECT 1 FROM Master WHERE Bid = ? LIMIT 1", sn) ||
               Exists(db, "SELECT 1 FROM Branch WHERE SN = ? LIMIT 1", sn);
    return Exists(db, "SELECT 1 FROM Master WHERE CID = ? LIMIT 1", sn) ||
           Exists(db, "SELECT 1 FROM TblCIB WHERE Acid = ? LIMIT 1", sn) ||
           Exists(db, "SELECT 1 FROM tblTransaction WHERE Acid = ? LIMIT 1", sn);
}

QString DeleteListEntry(const QSqlDatabase& db, const QString& table, int sn)
{
    const bool branch = IsBranchTable(table);
    Transaction tx(db);
    if (IsListEntryUsed(db, table, sn))
        return kNameInUseMessage;
    RunSql(db,
           branch ? "DELETE FROM tblBranch WHERE SN = ?" : "DELETE FROM tblCounter WHERE SN = ?",
           {sn});
    tx.Commit();
    return {};
}

bool HasBranchPostings(const QSqlDatabase& db, int branchId)
{
    return Exists(db, "SELECT 1 FROM Master WHERE Bid = ? LIMIT 1", branchId);
}

// The branch is looked up before anything is deleted, so an unlisted number returns false and the
// applied branch stays as it was. On success, Branch holds just this one row.
bool ApplyBranch(const QSqlDatabase& db, int sn)
{
    Transaction tx(db);
    const auto branch = FindListEntry(db, kBranchTable, sn);
    if (!branch)
        return false;
    RunSql(db, "DELETE FROM Branch");
    RunSql(db, "INSERT INTO Branch (SN, Name) VALUES (?, ?)", {branch->Sn, branch->Name});
    tx.Commit();
    return true;
}
