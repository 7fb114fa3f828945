// The bill types and their mapping.
#include "bills/BillTypes.h"

#include "accounts/ChartNames.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "db/Transaction.h"
#include "text/TextMatch.h"

#include <algorithm>

// Lists the sub-ledgers under the ledgers of the Default group named IncomeGroupName, by name and
// then code. The table name is passed through QuoteName each time it appears.
std::vector<BillPick> LoadIncomeSubLedgers(const QSqlDatabase& db)
{
    std::vector<BillPick> picks;
    for (const SqlRow& row :
         RowsSql(db,
                 "SELECT SubLedger.SubCode, SubLedger.Name FROM " + QuoteName("Default") +
                     " INNER JOIN Ledger ON " + QuoteName("Default") +
                     ".DID = Ledger.DID INNER JOIN SubLedger ON Ledger.LCode = SubLedger.LCode "
                     "WHERE " +
                     QuoteName("Default") + ".Name = ? ORDER BY SubLedger.Name, SubLedger.SubCode",
                 {IncomeGroupName}))
        picks.push_back({row[0].toInt(), row[1].toString()});
    return picks;
}

std::optional<BillTypeValues> LoadBillType(const QSqlDatabase& db, int billId)
{
    // Only the first matching row is used; no row gives nullopt.
    const std::vector<SqlRow> rows =
        RowsSql(db, "SELECT BillName, NOBPP, SubCode FROM BillType WHERE BillID = ?", {billId});
    if (rows.empty())
        return std::nullopt;
    return BillTypeValues{rows[0][0].toString(), rows[0][1].toInt(), rows[0][2].toInt()};
}

bool HasPads(const QSqlDatabase& db, int billId)
{
    return !RowsSql(db, "SELECT 1 FROM TblBill WHERE billID = ? LIMIT 1", {billId}).empty();
}

// The id is taken from GetNextId before the insert; this function takes no lock or transaction of
// its own.
int AddBillType(const QSqlDatabase& db, const BillTypeValues& values)
{
    const int id = GetNextId(db, "BillType", "BillID");
    RunSql(db, "INSERT INTO BillType (BillID, BillName, NOBPP, SubCode) VALUES (?, ?, ?, ?)",
           {id, values.Name, values.Nobpp, values.SubCode});
    return id;
}

void UpdateBillType(const QSqlDatabase& db, int billId, const BillTypeValues& values)
{
    RunSql(db, "UPDATE BillType SET BillName = ?, NOBPP = ?, SubCode = ? WHERE BillID = ?",
           {values.Name, values.Nobpp, values.SubCode, billId});
}

void DeleteBillType(const QSqlDatabase& db, int billId)
{
    RunSql(db, "DELETE FROM BillType WHERE BillID = ?", {billId});
}

std::vector<BillPick> LoadSubLedgerAccounts(const QSqlDatabase& db, int subCode)
{
    std::vector<BillPick> picks;
    for (const SqlRow& row :
         RowsSql(db, "SELECT Accode, Name FROM Acc WHERE SubCode = ? ORDER BY Accode", {subCode}))
        picks.push_back({row[0].toInt(), row[1].toString()});
    return picks;
}

std::vector<int> LoadMapping(const QSqlDatabase& db, int subCode)
{
    // A missing mapping row and a Null MapIn both give an empty list. Text that ParseMapIn cannot
    // read throws MapInUnreadable.
    const QVariant mapIn =
        ScalarSql(db, "SELECT MapIn FROM MappingBill WHERE Subcode = ?", {subCode});
    if (!mapIn.isValid() || mapIn.isNull())
        return {};
    const std::optional<std::vector<int>> codes = ParseMapIn(mapIn.toString());
    if (!codes)
        throw MapInUnreadable();
    return *codes;
}

bool HasMapping(const QSqlDatabase& db, int subCode)
{
    // A valid value means a row exists, even one whose MapIn is Null.
    return ScalarSql(db, "SELECT 1 FROM MappingBill WHERE Subcode = ?", {subCode}).isValid();
}

void ApplyMapping(const QSqlDatabase& db, int subCode, const QString& name,
                  const std::vector<int>& codes)
{
    // The codes are sorted on a copy, so MapIn holds them ascending whatever order they were
    // ticked in.
    std::vector<int> sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    const QString mapIn = MapInText(sorted);
    // Older books may keep the table without its key: an update, else an insert.
    Transaction tx(db);
    QSqlQuery updated = RunSql(db, "UPDATE MappingBill SET Name = ?, MapIn = ? WHERE Subcode = ?",
                               {name, mapIn, subCode});
    // When the update touches no row, the mapping is inserted; the surrounding transaction commits
    // the update or insert as one step.
    if (updated.numRowsAffected() < 1)
        RunSql(db, "INSERT INTO MappingBill (Subcode, Name, MapIn) VALUES (?, ?, ?)",
               {subCode, name, mapIn});
    tx.Commit();
}

SubLedgerTaken TakeSubLedgerText(const QString& text, const std::optional<QString>& shown,
                                 const QStringList& listed)
{
    using Kind = SubLedgerTaken::Kind;
    // Text equal to what is shown wins first, even when blank. Blank text then gives None, and
    // otherwise the text is looked up in listed.
    if (shown && text == *shown)
        return {Kind::AsShown};
    if (text.trimmed().isEmpty())
        return {Kind::None};
    const qsizetype at = ListedItemNamed(text, listed);
    // A negative position from ListedItemNamed means NotListed; otherwise the index is carried
    // with Listed.
    return at < 0 ? SubLedgerTaken{Kind::NotListed} : SubLedgerTaken{Kind::Listed, at};
}
