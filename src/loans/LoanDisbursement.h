// The disbursement of a member loan: a class B voucher of two lines, the loan account debited
// and a cash or bank account credited. A loan has at most one disbursement that its window
// edits: the account's earliest debit line, when it is a disbursement of the current year.
#pragma once

#include "core/InputCheck.h"
#include "loans/CashBankAccounts.h"
#include "loans/LoanSetup.h"
#include "money/Money.h"
#include "money/TypedFigure.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherMode.h"
#include "vouchers/VoucherPosting.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

struct Session;

// The amount box: a text that is no amount is refused on leaving and by Save, which then writes
// nothing.
inline const FigureBox kDisbursedAmountBox{"loan amount", "txtLoan", FigureKind::Amount};

// The text of both lines' narration and remarks.
inline const QString kDisbursementText = QStringLiteral("C)f nufgL");

// What the set-up window hands to the disbursement: the loan shown there, and the terms its
// boxes hold (none from elsewhere).
struct LoanToDisburse {
    int Code = 0;
    QString Name;
    Money Amount;
    QString Date;
    std::optional<LoanSetupTerms> Terms = {};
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
    // New: the terms the new loan is lent by, saved with the voucher (the user confirmed them);
    // none saves none.
    std::optional<LoanSetupTerms> Terms;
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

// A new disbursement starts a new loan on the account, which runs on terms of its own: those
// stored, when they were set up for it (they start on or after the last day of the account's
// loans so far) and the set-up window shows them as stored; otherwise the terms the window
// shows, saved with the voucher once the user says so (Question), or the disbursement is
// refused in words (Refusal) while those terms start before that day or give no schedule. An
// edit of the loan's own disbursement needs nothing.
struct NewLoanTerms {
    bool SaveShown = false; // the terms shown are to be saved with it: ask Question
    QString Question = {};
    QString Refusal = {}; // not empty: refused
};
NewLoanTerms TermsForNewLoan(const Session& session, const LoanDisbursement& d,
                             const std::optional<LoanSetupTerms>& shown);

// Posts the disbursement under the posting lock: New numbers the voucher and its class serial
// ("0000" form, for the session's branch); Edit replaces the loaded voucher (only when every
// row is still a disbursement's, and as loaded) under its number and serial, in the branch it
// was stored in. Both lines carry the loan account's type. Under the lock a new disbursement is
// refused when the loan was paid out meanwhile (kAlreadyPaidOutMessage), or when it has no
// terms of its own and none are given (kTermsOfEarlierLoanMessage); the terms given are saved
// with the voucher. Throws PostingRefused, LoanRefused (terms that give no schedule),
// PostingBusyError or DbError, and then nothing was written.
SavedVoucher PostDisbursement(Session& session, const LoanDisbursement& d);

inline const QString kInvalidDateMessage = QStringLiteral("Enter valid transaction date.");
inline const QString kNoCashBankMessage = QStringLiteral("Select Cash or Bank A/C from the list.");
inline const QString kDisbursementGoneMessage = QStringLiteral(
    "The disbursement voucher %1 is no longer in this fiscal year. Nothing was saved.");
inline const QString kAlreadyPaidOutMessage =
    QStringLiteral("The loan was paid out by voucher %1 after this window opened it. Nothing was "
                   "saved; open the disbursement again to see it.");
inline const QString kTermsOfEarlierLoanMessage =
    QStringLiteral("The terms stored for this account start on %1, before %2, the last day of "
                   "its earlier loan: a loan lent again runs on terms of its own. Nothing was "
                   "saved; save the new loan's terms in the set-up window first.");
inline const QString kShownTermsTooEarlyMessage =
    QStringLiteral("The terms shown start on %1, before %2, the last day of the account's "
                   "earlier loan. Nothing was saved; type the new loan's own start in the set-up "
                   "window.");
inline const QString kSaveTermsQuestion =
    QStringLiteral("The new loan is lent by the terms the set-up window shows, which are not "
                   "saved for it: %1 from %2 at %3 % a year, %4 instalments, the %5 fixed at %6. "
                   "Save these terms with the disbursement?");
inline const QString kTermsNotSavedMessage =
    QStringLiteral("Nothing was saved: the new loan runs on terms of its own. Save them in the "
                   "set-up window, or say Yes to save them with the disbursement.");
inline const QString kNotDisbursementMessage =
    QStringLiteral("Voucher %1 holds lines that are not a loan disbursement's. Nothing was saved.");
