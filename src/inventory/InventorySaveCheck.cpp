// The checks before an inventory voucher is posted.
#include "inventory/InventorySaveCheck.h"

#include "text/DateText.h"
#include "vouchers/VoucherLines.h"

// The line count and both totals come from the same line table, so the balance check compares the
// sums of exactly the lines that are counted. The year bounds come from the caller.
InventorySaveInput SaveInputOf(const InventoryVoucher& voucher, const QString& fyearFrom,
                               const QString& fyearTo)
{
    const LineTotals totals = TotalsOf(voucher.Lines);
    return {int(voucher.Lines.size()),
            voucher.Date,
            fyearFrom,
            fyearTo,
            voucher.Remarks,
            voucher.Vtype,
            totals.Debit,
            totals.Credit,
            voucher.PONo,
            voucher.Darta};
}

// The checks run in a fixed order, and the first one that fails decides the message and the box
// that gets focus. Only the out-of-year date uses the Critical icon.
InputCheck CheckInventorySave(const InventorySaveInput& in)
{
    // An empty table fails before the date is looked at, and the focus goes to the account box.
    if (in.LineCount < 1)
        return InputCheck::Fail(kAddTransactionFirstMessage, kInventoryAccountBox);
    // An empty refusal means the text is a real calendar day; otherwise the refusal text itself is
    // the message.
    if (const QString refusal = CalendarDayRefusal(in.Date, kVoucherDateWhat); !refusal.isEmpty())
        return InputCheck::Fail(refusal, kInventoryDateBox);
    // Dates are "yyyy÷mm÷dd" texts, so text order is date order.
    if (in.Date < in.FyearFrom || in.Date > in.FyearTo)
        return InputCheck::Fail(kInvalidYearDateMessage, kInventoryDateBox, PromptIcon::Critical);
    // A narration of only spaces counts as empty.
    if (in.Remarks.trimmed().isEmpty())
        return InputCheck::Fail(kTypeNarrationMessage, kInventoryNarrationBox);
    if (in.Vtype.isEmpty())
        return InputCheck::Fail(kSelectVoucherTypeMessage, kInventoryTypeBox);
    // The totals are paisa, so "equal when formatted 0.00" is plain equality.
    if (in.TotalDebit != in.TotalCredit)
        return InputCheck::Fail(kVoucherNotCompletedMessage, kInventoryAccountBox);
    // A failed purchase-order check is returned unchanged. When it passes, the darta check's
    // result, pass or fail, is the whole result.
    if (const InputCheck po = CheckFigure(in.PONo, kPurchaseOrderNoBox); !po.Passed())
        return po;
    return CheckFigure(in.Darta, kDartaNoBox);
}
