// The disbursement of a member loan: a class B voucher of two lines, the loan account debited
// and a cash or bank account credited. A loan has at most one disbursement that its window
// edits: the account's earliest debit line, when it is a disbursement of the current year.
#pragma once

#include "core/InputCheck.h"
#include "loans/CashBankAccounts.h"
#include "money/Money.h"
#include "money/TypedFigure.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherMode.h"
#include "vouchers/VoucherPosting.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <vector>

struct Session;

// The amount box: a text that is no amount is refused on leaving and by Save, which then writes
// nothing.
inline const FigureBox kDisbursedAmountBox{"loan amount", "txtLoan", FigureKind::Amount};

// The text of both lines' narration and remarks.
inline const QString kDisbursementText = QStringLiteral("C)f nufgL");

// What the set-up window hands to the disbursement: the loan shown there.
struct LoanToDisburse {
    int Code = 0;
    QString Name;
    Money Amount;
    QString Date;
};

// The disbursement as its window shows it.
struct LoanDisbursement {
    VoucherMode Mode = VoucherMode::New;
    bool SaveAllowed = true;
    int Code = 0; // the loan account
    QString Name; // its name, written as PaidTo
    Money Amount;
    QString Date;
    int PaidBy = 0;   // the cash or bank account credited; 0 when none is chosen
    QString ChequeNo; // "===" when none
    Money ServiceCharge;
    // Edit: the voucher loaded, its year and serial, and the fingerprint of its rows.
    int VoucherNo = 0; // New: a preview of the next number
    int Fyear = 0;
    QString Vno;
    RowsFingerprint LoadedRows;
};

// LoadLoan: the current loan's earliest debit line of any year (LoanFigures: the loan lent
// since the account last owed nothing) is the disbursement shown (Edit), with its paying account
// and any service-charge line of its voucher; Save is allowed only when that line is a
// disbursement (status Loan) of the current year. Without a debit line, or when the account owes
// nothing (its loan repaid: a new loan), a new disbursement of the set-up window's amount and
// date, numbered by a preview. The voucher
// is found first, then its fingerprint read, then its values, as every loader reads them; the
// probe runs between the fingerprint and the values (tests commit a change there).
using DisbursementLoadProbe = std::function<void()>;
LoanDisbursement LoadLoan(const Session& session, const LoanToDisburse& loan,
                          const DisbursementLoadProbe& afterFingerprint = {});

// Save's checks after the date box's own: the date in the current year, a paying account.
InputCheck CheckDisbursementSave(const Session& session, const LoanDisbursement& d);

// Posts the disbursement under the posting lock: New numbers the voucher and its class serial
// ("0000" form, for the session's branch); Edit replaces the loaded voucher (only when every
// row is still a disbursement's, and as loaded) under its number and serial, in the branch it
// was stored in. Both lines carry
// the loan account's type. Throws PostingRefused, PostingBusyError or DbError, and then nothing
// was written.
SavedVoucher PostDisbursement(Session& session, const LoanDisbursement& d);

inline const QString kInvalidDateMessage = QStringLiteral("Enter valid transaction date.");
inline const QString kNoCashBankMessage = QStringLiteral("Select Cash or Bank A/C from the list.");
inline const QString kDisbursementGoneMessage = QStringLiteral(
    "The disbursement voucher %1 is no longer in this fiscal year. Nothing was saved.");
inline const QString kNotDisbursementMessage =
    QStringLiteral("Voucher %1 holds lines that are not a loan disbursement's. Nothing was saved.");
