// Writing a voucher's rows into Master in one statement that also numbers them, and keeping
// the voucher's date as the working date after it was posted. Shared by the postings of the
// journal and the inventory windows; both call it inside the posting lock.
#pragma once

#include "db/Sql.h"

#include <QChar>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Session;

struct VoucherNumbers {
    int VoucherNo = 0;
    QString Vno; // the class serial
};

// The columns of a voucher's rows (never Index_Rec, Voucher_No or Vno): those every row shares
// with their values, and those each line has with one row of values per line. Values of one
// line column have one type on every line (ValuesTableSql).
struct VoucherRowValues {
    QStringList SharedColumns;
    SqlRow SharedValues;
    QStringList LineColumns;
    std::vector<SqlRow> Lines;
};

// Inserts one Master row per line, in line order, and gives back the numbers written. The row
// numbers (Index_Rec) count up from the table's highest. With numbers the voucher keeps them;
// without, its Voucher_No is the year's highest plus one (2 in an empty year) and its serial
// the next of the class in the year (for the branch, when one is given), all read by the same
// statement; when that serial would not fit Master.Vno nothing is written and PostingRefused
// names the class (RefuseFullClass). Throws DbError, also when not every line was written.
VoucherNumbers InsertVoucherRows(const QSqlDatabase& db, int fyear, QChar classLetter,
                                 std::optional<int> serialBranch,
                                 const std::optional<VoucherNumbers>& numbers,
                                 const VoucherRowValues& rows);

// After a posting: the voucher's date becomes the working date; the local file is written only
// when the date changes (a durable write of its own on every save of a day's vouchers
// otherwise). Gives "number: description" when the date could not be stored, else "".
QString KeepWorkingDate(Session& session, const QString& date);
