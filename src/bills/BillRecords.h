// What the bill windows share: the look-ups of the bill tables, the pick lists of bill types
// and counters (ids travel as data, never read back from a list text), and the lock under which
// registrations and issues take their ids.
#pragma once

#include "db/DbError.h"
#include "db/Sql.h"
#include "db/Transaction.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

// One entry of a pick list: the id and the name shown.
struct BillPick {
    int Id = 0;
    QString Name = {};

    friend bool operator==(const BillPick&, const BillPick&) = default;
};

// True when the query gives no row, or its first row's first field is Null.
bool IsQueryEmpty(const QSqlDatabase& db, const QString& sql, const SqlParams& params = {});
// True when none of the pads has a movement row (tblTransaction) numbered above tranId; also
// for no pads. With tranId 0 every movement row counts.
bool IsPadListFree(const QSqlDatabase& db, const std::vector<int>& padIds, int tranId);
// The type's bills per pad; 0 when there is no such type or the value is Null.
int GetBillTypeNOBPP(const QSqlDatabase& db, int billId);
// One above the highest issue number of TblCIB, every year together; 1 for none.
int GetNextIssueTranId(const QSqlDatabase& db);
// The bill type of a registered pad; 0 when there is none.
int GetPadBillId(const QSqlDatabase& db, int padId);

// The condition that the voucher of a received range (BillRecord aliased `record`), of its
// number and year, still holds an amount on a line: the ranges of a voucher all of whose lines
// are 0 (a cancelled one) count as never received.
QString RecordVoucherHoldsAmount(const QString& record);

// Every bill type by id.
std::vector<BillPick> LoadBillTypePicks(const QSqlDatabase& db);
// The counters (tblCounter) by number, or by name.
std::vector<BillPick> LoadCounterPicks(const QSqlDatabase& db, bool byName = false);

// Writes the rows into the table in one statement, each numbered in idColumn one above the
// table's highest, in row order; run it under BillsLock. Gives the ids in row order.
std::vector<int> InsertNumberedRows(const QSqlDatabase& db, const QString& table,
                                    const QString& idColumn, const QStringList& columns,
                                    const std::vector<SqlRow>& rows);

// Another workstation held the bill pads' lock for the whole wait; nothing was written.
class BillsBusyError : public DbError {
public:
    explicit BillsBusyError(QString number);
};

// A write of bill pads: one transaction holding the bill pads' own lock (PostgreSQL: an
// advisory lock of its own key; SQLite: the write transaction's BEGIN IMMEDIATE), so that ids
// read inside it as one above the highest never collide between workstations. A wait longer
// than waitMs throws BillsBusyError with nothing written.
class BillsLock {
public:
    BillsLock(const QSqlDatabase& db, int waitMs);

    void Commit() { tx_.Commit(); }
    const QSqlDatabase& Db() const { return tx_.Db(); }

private:
    Transaction tx_;
};
