// A journal voucher as the window hands it to the posting code and as loading gives it back:
// the voucher-level fields and its lines, amounts in paisa.
#pragma once

#include "money/Money.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherMode.h"

#include <QString>

#include <vector>

// A claim voucher that a receipt line settles: voucher numbers repeat from year to year, so the
// year is kept with the number.
struct ClaimRef {
    int Fyear = 0;
    int VoucherNo = 0;
    friend bool operator==(const ClaimRef&, const ClaimRef&) = default;
};

struct JournalLine {
    int Code = 0; // the account (Acc.Accode)
    Money Debit{};
    Money Credit{};
    QString Particular{};                  // the line narration; "===" is written when blank
    int CareOf = 0;                        // the care-of account, 0 when none
    QString BillNo = QStringLiteral("0");  // bill ranges "101M150÷201M210", "0" when none
    QString CBillNo = QStringLiteral("0"); // cancelled numbers per range, "0" when none
    // The claims this line settles, ticked in this save; each gets the voucher's number.
    std::vector<ClaimRef> SettledClaims{};
    // A reloaded line's own stored ClaimR (the receipt that settled it), written back as it was.
    int StoredClaimR = 0;
    friend bool operator==(const JournalLine&, const JournalLine&) = default;
};

struct JournalVoucher {
    VoucherMode Mode = VoucherMode::New;
    // Edit: the loaded voucher's number and the serial it was loaded with; TypedVno is the serial
    // in the serial box at save ("" or LoadedVno when the user did not type another one).
    int VoucherNo = 0;
    QString LoadedVno;
    QString TypedVno;
    // Edit: the fingerprint of the voucher's stored rows as loading read them; the save is
    // refused when they changed since.
    RowsFingerprint LoadedRows;
    QString Vtype;
    QString Date;      // Bikram Sambat date text
    QString Remarks;   // the voucher narration, the same on every line
    QString PaidTo;    // "===" is written when blank
    QString ChequeNo;  // the first 20 characters are written, "===" when blank
    int AccountOf = 0; // the "Account Of" party (aCode)
    int CounterId = 0; // tblCounter.SN, 0 when none
    int BranchId = 0;  // tblBranch.SN
    std::vector<JournalLine> Lines;
    friend bool operator==(const JournalVoucher&, const JournalVoucher&) = default;
};

// Edit: the serial typed in place of the one loaded, without blanks around it; "" when the
// user typed none.
inline QString RetypedSerial(const JournalVoucher& v)
{
    const QString typed = v.TypedVno.trimmed();
    return typed != v.LoadedVno.trimmed() ? typed : QString();
}
