// The voucher-text editor's logic ("EditVoucher"): the dates and vouchers of the current year,
// one voucher's texts and lines, and the change of its texts on every line of the voucher.
#pragma once

#include "money/Money.h"
#include "vouchers/RowsFingerprint.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

struct Session;

// A voucher of one date, as the two pick lists stand side by side: its number and its class
// reference (the class letter and the serial, "A0012").
struct VoucherOfDate {
    int VoucherNo = 0;
    QString Ref;
};

// The texts the editor changes; the same on every line of a voucher.
struct VoucherTexts {
    QString Vno; // the class serial
    QString ChequeNo;
    QString PaidTo;
    QString Remarks;   // the voucher narration
    int CounterId = 0; // tblCounter.SN
};

// One line of the voucher as the editor lists it.
struct VoucherTextLine {
    QString AccountName;
    Money Debit;
    Money Credit;
};

struct VoucherTextData {
    bool Found = false; // false: the voucher has no line in the year, Texts stay empty
    VoucherTexts Texts; // from the first line
    QString CounterName;
    std::vector<VoucherTextLine> Lines;
    RowsFingerprint LoadedRows; // of every row of the voucher, read before the texts
};

// The dates that carry vouchers in the year, newest first; the opening balance is left out.
QStringList VoucherDates(const QSqlDatabase& db, int fyear);

// The vouchers of a date in the year, each number with its class reference, by number.
std::vector<VoucherOfDate> VouchersOfDate(const QSqlDatabase& db, int fyear, const QString& date);

// The texts of the voucher's first line and every line (in line order) whose account is in
// the chart, with the counter's name.
VoucherTextData LoadVoucherTexts(const QSqlDatabase& db, int fyear, int voucherNo);

// The list of the editor: one row per line (serial "01", the debit mark "*]= " or the credit
// mark "qm]= " before the account name, debit and credit as "0.00"), then a rule row, the
// total row and the rule row again; four texts a row.
std::vector<QStringList> VoucherTextListRows(const std::vector<VoucherTextLine>& lines);

// The serial the editor writes for the text in its serial box: the value of its leading
// digits with leading zeros to four digits, "0000" when it has no number.
QString EditedSerialText(const QString& typed);

// Writes the texts the user changed (those that differ from `loaded`, the texts the editor
// showed; a serial counts as changed when its value does) on every line of the voucher in the
// session's current year, under the posting lock, while the lines are still those loaded
// (loadedRows; PostingRefused with kChangedElsewhereMessage otherwise). A text left as loaded
// keeps each line's own value (a line's remark, the serial as stored). A changed serial must fit
// (TypedSerialFits), or PostingRefused says so and nothing changes; a serial whose value changed
// must be free in the voucher's class and year and, unless every branch is numbered together, in
// the branch of each of its lines: a serial of that value on another voucher throws
// PostingRefused and nothing changes. Also throws PostingBusyError and DbError, with nothing
// changed.
void UpdateVoucherTexts(const Session& session, int voucherNo, const RowsFingerprint& loadedRows,
                        const VoucherTexts& loaded, const VoucherTexts& texts);

inline const QString kUpdateVoucherQuestion = QStringLiteral("Are you sure to update record?");
