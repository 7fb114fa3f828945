// Loading and finding posted inventory vouchers.
#include "inventory/InventoryLoading.h"

#include <stdexcept>

std::optional<InventorySearchField> InventorySearchFieldOf(const QString& caption)
{
    const qsizetype i = kInventorySearchCaptions.indexOf(caption);
    if (i < 0)
        return std::nullopt;
    return static_cast<InventorySearchField>(i);
}

namespace Inventory {

QStringList LoadVType(const QSqlDatabase&)
{
    throw std::logic_error("not built yet");
}

QList<int> LoadVoucherNo(const QSqlDatabase&, const Session&, const QString&, const QString&)
{
    throw std::logic_error("not built yet");
}

std::optional<LoadedInventoryVoucher> LoadVoucher(const QSqlDatabase&, const Session&, int)
{
    throw std::logic_error("not built yet");
}

QString LoadedVoucherType(const std::optional<LoadedInventoryVoucher>& loaded)
{
    return loaded ? loaded->Voucher.Vtype : QString();
}

QStringList LoadList(const QSqlDatabase&, const Session&, InventorySearchField, const QString&)
{
    throw std::logic_error("not built yet");
}

std::vector<FoundInventoryVoucher> LoadVno(const QSqlDatabase&, const Session&,
                                           InventorySearchField, const QString&)
{
    throw std::logic_error("not built yet");
}

} // namespace Inventory
