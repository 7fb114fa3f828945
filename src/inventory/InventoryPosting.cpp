// Posting an inventory voucher.
#include "inventory/InventoryPosting.h"

#include "inventory/InventoryKinds.h"
#include "vouchers/AccountPicker.h"

#include <stdexcept>

StockQuantities SplitQuantity(const QString& vtype, const InventoryLine& line)
{
    if (line.Qty <= 0)
        return {};
    if (line.Debit > Money{}) {
        if (line.Particulars.endsWith(kDebitMark.trimmed()) || vtype == kPurchaseType ||
            vtype == kSalesReturnType)
            return {line.Qty, 0};
        return {0, line.Qty};
    }
    if (line.Particulars.endsWith(kCreditMark.trimmed()) || vtype == kSalesType ||
        vtype == kPurchaseReturnType)
        return {0, line.Qty};
    return {line.Qty, 0};
}

PostedInventory PostInventoryVoucher(Session&, const InventoryVoucher&)
{
    throw std::logic_error("not built yet");
}
