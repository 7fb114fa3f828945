// Posting a journal voucher: under the posting lock and in one transaction, the numbers of a
// new voucher (or, in Edit mode, the audit row and the removal of the voucher's old rows), one
// Master row per line, one BillRecord row per bill range of a billable line and the marks on
// the claims the lines settle; then the voucher date becomes the working date.
#pragma once

#include "vouchers/JournalVoucher.h"
#include "vouchers/VoucherPosting.h"

#include <QChar>
#include <QString>

struct Session;

inline const QString kNoEditAuthorityMessage = QStringLiteral("No Authority to edit record.");
inline const QString kNothingLoadedMessage =
    QStringLiteral("No voucher is loaded for editing: load the voucher first. Nothing was saved.");
inline const QString kVoucherGoneMessage =
    QStringLiteral("Voucher %1 is no longer in this fiscal year. Nothing was saved.");
inline const QString kNotJournalMessage =
    QStringLiteral("This voucher was not entered as a journal voucher and cannot be saved here. "
                   "Nothing was saved.");
inline const QString kUnbalancedMessage =
    QStringLiteral("Voucher in not completed.Please,Do complete the voucher first.");
inline const QString kSerialTakenMessage =
    QStringLiteral("Serial No %1 is already used by voucher %2. Nothing was saved.");
inline const QString kBadBillsMessage =
    QStringLiteral("The bill numbers of line %1 are not valid. Nothing was saved.");

// Posts the voucher under the session's posting lock, for CurrentFyear and CurrentUserId.
// New mode numbers the voucher under the lock (Voucher_No and the class serial, per branch
// unless OptionMergeAllBranches). Edit mode replaces the voucher loaded (VoucherNo): only a
// super user may, and only while the year still holds that voucher, its rows are a journal
// voucher's (a journal type, and no inventory, loan or opening status) and they are still those
// loaded (LoadedRows; kChangedElsewhereMessage otherwise). An edit keeps its serial; a serial
// typed in TypedVno is taken when no other voucher of its class and year (and branch, while
// counted per branch) has it; without one, a new class letter or, while counted per branch, a
// new branch takes the next serial of the class. Every row is written as "JV".
// All or nothing: throws PostingRefused (with its message), PostingBusyError (the lock was
// held past Session::PostingLockWaitMs) or DbError, and then nothing was written.
SavedVoucher PostJournalVoucher(Session& session, const JournalVoucher& voucher);
