// The inventory voucher types and their class letters.
#include "inventory/InventoryKinds.h"

#include "vouchers/VoucherKinds.h"

bool IsInventoryType(const QString& vtype)
{
    return kInventoryTypes.contains(vtype);
}

QChar InventoryClassLetter(const QString& vtype)
{
    return vtype == kStockJournalType ? kStockJournalClass : kTradeClass;
}
