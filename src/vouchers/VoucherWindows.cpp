// The voucher windows that open one posted voucher, keyed by voucher type.
#include "vouchers/VoucherWindows.h"

#include <algorithm>
#include <vector>

namespace {

struct Registration {
    QString Window;
    QStringList Types;
};

std::vector<Registration>& Registrations()
{
    // The list is a function-local static, so it is built on the first call from any registration.
    static std::vector<Registration> registrations;
    return registrations;
}

} // namespace

void RegisterVoucherTypes(const QString& windowName, const QStringList& vtypes)
{
    // Unregistering first makes a second registration of the same window replace the first one
    // instead of adding another.
    UnregisterVoucherTypes(windowName);
    Registrations().push_back({windowName, vtypes});
}

void UnregisterVoucherTypes(const QString& windowName)
{
    std::erase_if(Registrations(), [&](const Registration& r) { return r.Window == windowName; });
}

std::optional<QString> VoucherWindowOf(const QString& vtype)
{
    // The first registration that lists the type wins, in the order the registrations were made.
    for (const Registration& r : Registrations())
        if (r.Types.contains(vtype))
            return r.Window;
    return std::nullopt;
}
