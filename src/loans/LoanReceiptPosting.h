// A loan receipt voucher: class A, status LoanR, two to four lines crediting interest income,
// penalty income and the loan account and debiting the cash or bank account that took the
// money. Its save checks and posting (new, or an update of a loaded receipt under its number
// and serial), loading a saved receipt back, the year's receipts, and deleting one.
#pragma once

#include "core/InputCheck.h"
#include "money/Money.h"
#include "money/TypedFigure.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherMode.h"
#include "vouchers/VoucherPosting.h"

#include <QString>

#include <optional>
#include <vector>

struct Session;

// The boxes of typed figures: the amounts to the paisa, and the receipt number, which BillNo
// keeps as a whole number that the program reads back as a 64-bit number. None takes a sign;
// the window may work out a negative principal from the amount received.
inline const FigureBox kReceivedBox{"amount received", "TxtTotal", FigureKind::Amount};
inline const FigureBox kInterestReceivedBox{"interest amount", "TxtInterest", FigureKind::Amount};
inline const FigureBox kPenaltyReceivedBox{"penalty amount", "Txtpenal", FigureKind::Amount};
inline const FigureBox kPrincipalReceivedBox{"principal amount", "TxtPrincipal",
                                             FigureKind::Amount};
inline const FigureBox kReceiptNumberBox{"receipt number", "TxtRno", FigureKind::WholeNumber, false,
                                         kWholeNumberMost};

// What the dues on screen read of the loan: its interest paid-up-to date (NoDate when none) and
// its balance, with the working date they were read with (the start of a loan not paid out).
struct LoanFiguresSeen {
    QString PaidUpto;
    Money Balance;
    QString WorkingDate;
};

// The receipt as the window holds it.
struct LoanReceiptVoucher {
    VoucherMode Mode = VoucherMode::New;
    int Code = 0;         // LblCode: the loan account
    QString Date;         // txtdate
    QString InterestUpTo; // TxtUpto, written as PaidUpto
    QString ReceiptNo;    // TxtRno as typed: the printed receipt's number
    Money Principal;
    Money Interest;
    Money Penalty;
    Money Total; // TxtTotal: the amount received
    QString Remarks;
    int CashBank = 0; // LblCashBank: 0 posts to the cash account ("gub vftf")
    Money LoanDue;    // TxtLoanDue: the outstanding shown
    // The loan's figures the dues and the proposal on screen came from; none checks none.
    std::optional<LoanFiguresSeen> Seen;
    // Update: the receipt loaded, and the fingerprint of its rows as loaded.
    int VoucherNo = 0;
    RowsFingerprint LoadedRows;
};

// Save's checks before the date box's own check (an account, an amount, a receipt number that
// is a whole number its column holds), and after it (the date in the current year,
// the remarks, a new receipt's principal within the outstanding, the total equal to its parts,
// the interest income account).
InputCheck CheckReceiptBeforeDate(const LoanReceiptVoucher& v);
InputCheck CheckReceiptAfterDate(const Session& session, const LoanReceiptVoucher& v);

// A receipt refused because the loan's figures its dues came from changed since (a receipt,
// pay-out or other voucher of the loan saved meanwhile): the window shows the dues again.
class LoanFiguresChanged : public PostingRefused {
public:
    using PostingRefused::PostingRefused;
};
inline const QString kLoanFiguresChangedMessage =
    QStringLiteral("The loan changed since its dues were shown: a voucher of it was saved or "
                   "changed meanwhile (interest paid up to %1, outstanding %2 now). Nothing was "
                   "saved; the window shows the loan's dues again.");

// Posts the receipt under the posting lock: a new receipt is numbered with the next voucher
// number and the next class A serial in plain digits (for the session's branch); an update
// replaces the loaded receipt (only a receipt's lines, still as loaded) under its number and
// serial, in the branch it was stored in. The receipt number goes to BillNo as its whole number; a
// text that is no whole number, or one that does not fit, is refused. The user "Administrator" may
// not update. Under the lock the loan's figures the dues came from (Seen) are read again: when
// they changed, LoanFiguresChanged. Throws PostingRefused (nothing written, the lock free),
// PostingBusyError or DbError.
SavedVoucher PostReceipt(Session& session, const LoanReceiptVoucher& v);

// The year's receipts (their voucher numbers, ascending).
std::vector<int> LoadVoucherNo(const Session& session);

// A saved receipt of the current year as the window shows it again.
struct LoadedReceipt {
    bool Found = false; // a line on a loan account was found
    int Code = 0;
    QString Name;
    QString Date;
    Money Principal;
    Money Interest;
    Money Penalty;
    int CashBank = 0; // 0 when the voucher debits no cash or bank account
    QString InterestUpTo;
    QString Remarks;   // the loan line's
    QString ReceiptNo; // its BillNo
    int Fyear = 0;
    QString Vno;
    int InterestDays = 0; // the days its interest paid for, as its proposal counted them: up
                          // to InterestUpTo after the interest paid up to by the loan's lines
                          // saved before it (LoanLines::SavedBefore)
    RowsFingerprint LoadedRows;
    Money Total() const { return Principal + Interest + Penalty; }
};
LoadedReceipt LoadRecord(const Session& session, int voucherNo);

// Deletes the receipt's lines (its LoanR lines of the current year, still as loaded) under the
// posting lock in one transaction. The user "Administrator" may not, nor anyone while a later
// receipt of the loan stands (RefuseCancelBeforeLaterLoanReceipt). Throws as PostReceipt.
void DeleteReceipt(Session& session, int voucherNo, const RowsFingerprint& loadedRows);

// The user who may load receipts but not change them.
inline const QString kReceiptReadOnlyUser = QStringLiteral("Administrator");

inline const QString kSelectAccountMessage = QStringLiteral("Select account name.");
inline const QString kNoAmountMessage =
    QStringLiteral("Enter proper principal or interest amount.");
inline const QString kNoRemarksMessage =
    QStringLiteral("Enter text as remarks. Nothing was saved.");
inline const QString kPrincipalOverDueMessage =
    QStringLiteral("Principal Amount is Greater than LoanDue.");
inline const QString kReceiptUnbalancedMessage = QStringLiteral(
    "The amount received must equal principal + interest + penalty. Nothing was saved.");
// A missing income account: the refusal, then the account the receipt looks for by name and
// where the accounts editor takes it. The name shows twice: in the legacy font, as the accounts
// editor shows it, and in its stored letters on a line of their own, which are the keys that type
// it in the editor's name box (a message box draws them in the ordinary font).
QString NoInterestAccountMessage();
QString NoPenaltyAccountMessage();
inline const QString kNoCashAccountMessage = QStringLiteral("Cash A/C not opened.");
inline const QString kReceiptGoneMessage =
    QStringLiteral("Receipt %1 is no longer in this fiscal year. Nothing was saved.");
inline const QString kNotReceiptMessage =
    QStringLiteral("Voucher %1 holds lines that are not a loan receipt's. Nothing was saved.");
inline const QString kReceiptNoAuthorityMessage = QStringLiteral("No Authority to edit record.");
inline const QString kDeleteReceiptQuestion = QStringLiteral("Are you sure to delete record ?");
inline const QString kPrintReceiptQuestion = QStringLiteral("Are you sure to print RECEIPT ?");

// The remarks box on entering and leaving: empty or "===" becomes the default remark.
QString RemarksOrDefault(const QString& text);
