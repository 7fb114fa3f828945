// Loading a posted journal voucher back into the journal window: the two pickers (class
// serials and voucher numbers, in step), picking by serial or by number, and the voucher with
// every field and line mark. The current branch and fiscal year of the session; no widgets.
#pragma once

#include "vouchers/LoadedVoucher.h"
#include "vouchers/Numbering.h" // SerialValue: serials are compared by value

#include <QChar>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

struct Session;

inline const QString kVoucherNotFoundMessage =
    QStringLiteral("Not a Valid Voucher or Record not found.");
inline const QString kNotValidVoucherNoMessage = QStringLiteral("Not a valid voucher No.");
inline const QString kNotValidSerialNoMessage = QStringLiteral("Not a Valid Serial No.");
inline const QString kEditingVoucherStatus = QStringLiteral("Editing Voucher...!");

// The pickers' two lists in step: the class serials (upper-cased) for cmbVoucher and the
// voucher numbers for cmbSN.
struct VoucherPickLists {
    QStringList Serials;
    QList<int> Numbers;
};

// The journal vouchers of the class in the current branch and fiscal year, on the date unless
// it is blank ("====÷==÷==" or "0000÷00÷00"), ordered by serial value (then serial text and
// number). One query, read once, however many serials the year holds.
VoucherPickLists LoadVoucherNo(const QSqlDatabase& db, const Session& session, const QString& date,
                               QChar classLetter);

// GetV: the voucher number of the voucher of the class in the current fiscal year whose serial
// has the value of the typed serial; 0 when none, or when the typed value is 0. The current
// branch's voucher is preferred where serials repeat between branches.
int GetV(const QSqlDatabase& db, const Session& session, const QString& serial, QChar classLetter);

// LoadVoucherSN: the class serial of the voucher with that number in the current branch and
// fiscal year, to show before loading it; nothing when it has no rows there.
std::optional<QString> LoadVoucherSN(const QSqlDatabase& db, const Session& session, int voucherNo);

// The voucher with that number in the current branch and fiscal year; nothing for number 0 or
// a voucher without rows there ("Not a Valid Voucher or Record not found.").
std::optional<LoadedVoucher> LoadVoucher(const QSqlDatabase& db, const Session& session,
                                         int voucherNo);

// What a pick leaves in the window: the voucher loaded; the voucher boxes and lines emptied
// (with Message, when not empty, shown as information); or, for a number without rows in the
// branch and year, the window as it was.
enum class PickOutcome { Loaded, Emptied, Unchanged };
struct VoucherPick {
    PickOutcome Outcome = PickOutcome::Emptied;
    int VoucherNo = 0;                    // the number picked (SelectedVoucherNo by serial)
    std::optional<LoadedVoucher> Voucher; // when loaded
    QString Message;
};

// cmbVoucher_Click: a text that begins a serial of the lists loads the voucher whose serial has
// its value (GetV); one that begins none empties the window ("Not a valid voucher No." unless
// the text is blank); a value without a voucher ("00") empties it silently, and a number
// without rows says "Not a Valid Voucher or Record not found.".
VoucherPick PickBySerial(const QSqlDatabase& db, const Session& session, const QString& text,
                         const VoucherPickLists& lists, QChar classLetter);
// cmbSN_Click, for a text that is not empty: a text that begins no number of the lists empties
// the window ("Not a Valid Serial No."); otherwise the voucher of that number is loaded
// (LoadVoucherSN gives the serial to show), or the window stays as it was.
VoucherPick PickByNumber(const QSqlDatabase& db, const Session& session, const QString& text,
                         const VoucherPickLists& lists);
