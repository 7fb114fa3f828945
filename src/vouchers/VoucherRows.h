// Writing a voucher's rows into Master in one statement that also numbers them, and keeping the
// voucher's date as the working date after it was posted. The postings reach it through the
// posting skeleton (vouchers/VoucherPosting.h), inside the posting lock.
#pragma once

#include "money/Money.h"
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

// A voucher's row of Master as a posting writes it, each column a named field. A field left
// empty is not written: its column stays Null. The numbers (Index_Rec, Voucher_No, Vno) are
// InsertVoucherRows's own.
struct MasterRow {
    // A line's own.
    std::optional<int> RecNo;          // Rec_No: the line's number
    std::optional<QString> Particular; // the line narration
    std::optional<Money> Debit;
    std::optional<Money> Credit;
    std::optional<int> Code; // the account
    std::optional<QString> AcType;
    std::optional<QString> BillNo;
    std::optional<QString> CBillNo;
    std::optional<int> Bill2;
    std::optional<int> CareOf;
    std::optional<int> ClaimR;
    std::optional<double> PQty;
    std::optional<double> SQty;
    std::optional<double> Rate;
    std::optional<QString> Unit;
    // The voucher's, the same on every row (see VoucherHead).
    std::optional<QString> Date;
    std::optional<QString> Vtype;
    std::optional<QString> Status;
    std::optional<QString> VC;
    std::optional<QString> Remarks;
    std::optional<QString> PaidTo;
    std::optional<QString> ChequeNo;
    std::optional<int> Bid;
    std::optional<int> CID;
    std::optional<int> UID;
    std::optional<int> Fyear;
    std::optional<int> ACode; // aCode
    std::optional<QString> PaidUpto;
    std::optional<int> PONo;
    std::optional<QString> PurBillNo;
    std::optional<QString> BillDate;
    std::optional<int> DartaNo;
};

// Inserts one Master row per line, in line order: the fields of shared on every row, each
// line's own fields on its row (every line sets the same fields). The row numbers (Index_Rec)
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
