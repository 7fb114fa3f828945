// Writing a voucher's rows into Master in one statement that also numbers them, and keeping the
// voucher's date as the working date after it was posted. The postings reach it through the
// posting skeleton (vouchers/VoucherPosting.h), inside the posting lock.
#pragma once

#include "db/MasterRow.h"
#include "vouchers/Numbering.h"

#include <QChar>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

struct Session;

struct VoucherNumbers {
    int VoucherNo = 0;
    QString Vno; // the class serial
};

// Inserts one Master row per line, in line order: the fields of shared on every row, each
// line's own fields on its row (every line sets the same fields; a field the lines set is not
// taken from shared). The row numbers (Index_Rec)
// count up from the table's highest. With numbers the voucher keeps them; without, its
// Voucher_No is the year's highest plus one (2 in an empty year) and its serial the next of
// the class in the year (for the branch, when one is given) in the form asked, all read by the
// same statement; when that serial would not fit Master.Vno nothing is written and
// PostingRefused names the class (RefuseFullClass). Throws DbError, also when not every line
// was written.
VoucherNumbers InsertVoucherRows(const QSqlDatabase& db, int fyear, QChar classLetter,
                                 std::optional<int> serialBranch,
                                 const std::optional<VoucherNumbers>& numbers,
                                 const MasterRow& shared, const std::vector<MasterRow>& lines,
                                 SerialForm form = SerialForm::FourDigits);

// After a posting: the voucher's date becomes the working date; the local file is written only
// when the date changes (a durable write of its own on every save of a day's vouchers
// otherwise). Gives "number: description" when the date could not be stored, else "".
QString KeepWorkingDate(Session& session, const QString& date);
