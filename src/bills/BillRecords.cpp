// The shared look-ups of the bill windows, and their lock.
#include "bills/BillRecords.h"

#include "db/AdvisoryLock.h"
#include "db/Dialect.h"
#include "db/SqlName.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>

namespace {

// Gives 0 for an invalid or Null value, so each scalar look-up below reads a missing row and a
// Null field alike as 0.
int IntOrZero(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? value.toInt() : 0;
}

// The lock is taken inside the transaction just opened. A wait the dialect reports as busy becomes
// BillsBusyError carrying the database's error number; any other DbError passes up unchanged.
Transaction BeginBillsWrite(const QSqlDatabase& db, int waitMs)
{
    const Dialect& dialect = DialectOf(db);
    try {
        Transaction tx(db, waitMs);
        dialect.TakeTransactionLock(db, kBillsLockKey, waitMs, LockedCommit::Durable);
        return tx;
    } catch (const DbError& e) {
        if (dialect.IsBusyError(e))
            throw BillsBusyError(e.Number());
        throw;
    }
}

// Reads column 0 as the id and column 1 as the name, keeping the order the query's ORDER BY gives.
std::vector<BillPick> Picks(const QSqlDatabase& db, const QString& sql)
{
    std::vector<BillPick> picks;
    for (const SqlRow& row : RowsSql(db, sql))
        picks.push_back({row[0].toInt(), row[1].toString()});
    return picks;
}

// One statement of InsertNumberedRows.
std::vector<int> InsertChunk(const QSqlDatabase& db, const QString& table, const QString& idColumn,
                             const QStringList& columns, const std::vector<SqlRow>& rows)
{
    // Each row is prefixed with its 1-based position, so r.column1 is the position and the
    // caller's columns start at r.column2. The new id is the table's highest id plus that
    // position. With a highest id of 40, three rows get 41, 42 and 43. An empty table gives 1, 2
    // and 3 through coalesce.
    SqlParams params;
    std::vector<SqlRow> numbered;
    numbered.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        numbered.push_back(SqlRow{int(i + 1)} + rows[i]);
    const QString values = ValuesTableSql(numbered, params);
    const QString id = QuoteName(idColumn);
    QStringList names{id};
    QStringList picks{"m.LastId + r.column1"};
    for (qsizetype c = 0; c < columns.size(); ++c) {
        names << QuoteName(columns[c]);
        picks << "r.column" + QString::number(c + 2);
    }
    const QString t = QuoteName(table);
    std::vector<int> ids;
    for (const SqlRow& row :
         RowsSql(db,
                 "INSERT INTO " + t + " (" + names.join(", ") + ") SELECT " + picks.join(", ") +
                     " FROM (SELECT coalesce(max(" + id + "), 0) AS LastId FROM " + t +
                     ") AS m CROSS JOIN " + values + " AS r RETURNING " + id,
                 params))
        ids.push_back(row[0].toInt());
    // Fewer returned ids than rows given is treated as a failed write.
    if (ids.size() != rows.size())
        throw DbError("0", "The bill rows were not all written.");
    // The ids rise with row position, so sorting the RETURNING results puts them back in row
    // order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

bool IsQueryEmpty(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    // ScalarSql's first field of the first row: invalid when there is no row, Null when the field
    // is Null.
    const QVariant first = ScalarSql(db, sql, params);
    return !first.isValid() || first.isNull();
}

bool IsPadListFree(const QSqlDatabase& db, const std::vector<int>& padIds, int tranId)
{
    // Returns before querying, so no statement is built with an empty IN list.
    if (padIds.empty())
        return true;
    SqlParams params;
    const QString marks = BindList(params, padIds);
    // tranId is bound after the list's markers because the placeholders bind in order.
    params << tranId;
    return RowsSql(db,
                   "SELECT 1 FROM TBLTRANSACTION WHERE padid IN (" + marks +
                       ") AND tranid > ? LIMIT 1",
                   params)
        .empty();
}

int GetBillTypeNOBPP(const QSqlDatabase& db, int billId)
{
    return IntOrZero(ScalarSql(db, "SELECT NOBPP FROM BillType WHERE BillID = ?", {billId}));
}

int GetNextIssueTranId(const QSqlDatabase& db)
{
    // max over an empty TblCIB is Null, which IntOrZero turns into 0, so the first issue number is
    // 1.
    return IntOrZero(ScalarSql(db, "SELECT max(tranid) FROM TblCIB")) + 1;
}

int GetPadBillId(const QSqlDatabase& db, int padId)
{
    return IntOrZero(ScalarSql(db,
                               "SELECT BillType.BillID FROM BillType INNER JOIN TblBill ON "
                               "BillType.BillID = TblBill.billID WHERE TblBill.PADID = ?",
                               {padId}));
}

QString RecordVoucherHoldsAmount(const QString& record)
{
    return VoucherHoldsAmount(record + ".Vno", record + ".Fyear");
}

std::vector<BillPick> LoadBillTypePicks(const QSqlDatabase& db)
{
    return Picks(db, "SELECT BillID, BillName FROM BillType ORDER BY BillID");
}

std::vector<BillPick> LoadCounterPicks(const QSqlDatabase& db, bool byName)
{
    return Picks(db, byName ? "SELECT SN, Name FROM tblCounter ORDER BY Name, SN"
                            : "SELECT SN, Name FROM tblCounter ORDER BY SN");
}

std::vector<int> InsertNumberedRows(const QSqlDatabase& db, const QString& table,
                                    const QString& idColumn, const QStringList& columns,
                                    const std::vector<SqlRow>& rows)
{
    // Rows go in chunks that keep a statement's bound values within what SQLite takes; each
    // chunk numbers on from the one before.
    constexpr size_t kChunkRows = 200;
    std::vector<int> ids;
    // With 450 rows the chunks cover rows 0–199, 200–399 and 400–449. Each chunk reads the highest
    // id after the previous chunk's insert, so the numbering runs on without a gap.
    for (size_t start = 0; start < rows.size(); start += kChunkRows) {
        const size_t end = std::min(rows.size(), start + kChunkRows);
        const std::vector<int> chunk =
            InsertChunk(db, table, idColumn, columns,
                        std::vector<SqlRow>(rows.begin() + start, rows.begin() + end));
        ids.insert(ids.end(), chunk.begin(), chunk.end());
    }
    return ids;
}

BillsBusyError::BillsBusyError(QString number)
    : DbError(std::move(number), "Another workstation is saving bill pads. Nothing was saved; "
                                 "please try again in a moment.")
{
}

// The lock is held from construction, so the next-id reads of the writes that follow happen under
// it.
BillsLock::BillsLock(const QSqlDatabase& db, int waitMs) : tx_(BeginBillsWrite(db, waitMs)) {}
