// Posting an inventory voucher: under the posting lock and in one transaction, the numbers of
// a new voucher (or, in Edit mode, the removal of the voucher's stored rows), one Master row
// per line with its quantity in PQty or SQty, and the items' default rates of a sale or a
// purchase; then the voucher date becomes the working date.
#pragma once

#include "inventory/InventoryVoucher.h"
#include "vouchers/VoucherPosting.h"

#include <QChar>
#include <QString>

struct Session;

inline const QString kNoSaveAuthorityMessage =
    QStringLiteral("No Authority to save the voucher. Nothing was saved.");
inline const QString kNotInventoryTypeMessage =
    QStringLiteral("\"%1\" is not an inventory voucher type. Nothing was saved.");
inline const QString kNotANumberMessage =
    QStringLiteral("The quantity or rate of line %1 is not a number. Nothing was saved.");

// Where a line's quantity goes: PQty adds to stock, SQty takes from it.
struct StockQuantities {
    double PQty = 0;
    double SQty = 0;
    friend bool operator==(const StockQuantities&, const StockQuantities&) = default;
};
// A quantity of 0 or less goes nowhere; a debit line's goes to PQty when it carries the debit
// mark or the type is "Purchase" or "Sales Return", else to SQty; any other line's goes to
// SQty when it carries the credit mark or the type is "Sales" or "Purchase Return", else to
// PQty.
StockQuantities SplitQuantity(const QString& vtype, const InventoryLine& line);

// Posts the voucher under the session's posting lock, for CurrentFyear, CurrentBranchId and
// CurrentUserId; only a super user may save. New mode numbers the voucher under the lock
// (Voucher_No and the serial of class "C", or "S" for a stock journal, counted per branch
// unless OptionMergeAllBranches). Edit mode replaces the voucher loaded (VoucherNo): while the
// year still holds rows of it that loading would show, and they are still those loaded
// (LoadedRows; kChangedElsewhereMessage otherwise), every stored row of that number is
// deleted and the lines are written under it again, in the branch it was stored in (whichever
// branch is applied now), keeping its serial (the next serial of the new class in that branch,
// or over all branches when they are merged, when its class letter changed); without such rows
// it is saved as a new voucher.
// A new sale or purchase of a stock item or fixed asset sets the item's Srate or Prate to the
// rate per big unit of its latest sale (purchase or opening) line at a rate above 0, which is
// the new voucher's own last line unless it is dated before another (FollowRemainingRates);
// after an edit the items on the voucher before or after it take the rates of the vouchers that
// remain (vouchers/ItemDefaultRates.h). A line whose quantity or rate is not finite is refused.
// Under the lock, before anything is written, a new sale's bill numbers are checked again as the
// window checks them (IsBillExist: kBillExists and the voucher that holds one), and a purchase
// order the voucher did not carry before as the window checks it (CheckPurchaseOrder). Once the
// rows are written, the stock-journal issues of the items whose stock lines the voucher moved
// (before or after an edit) are priced again (PriceStockJournalIssuesAgain; PricedAgain tells
// how many), or the save is refused in words naming the issue.
// All or nothing: throws PostingRefused (with its message), PostingBusyError (the lock was held
// past Session::PostingLockWaitMs) or DbError, and then nothing was written.
SavedVoucher PostInventoryVoucher(Session& session, const InventoryVoucher& voucher);
