// The registry of the cancel window's callers.
#include "vouchers/windows/CancelCaller.h"

#include <QHash>

namespace {
QHash<QString, CancelCallerFinder>& Callers()
{
    // Maps each caller tag to the function that finds that caller's open window. It is built on
    // first use.
    static QHash<QString, CancelCallerFinder> callers;
    return callers;
}
} // namespace

void RegisterCancelCaller(const QString& callerTag, CancelCallerFinder find)
{
    // insert replaces any finder already registered under the same tag.
    Callers().insert(callerTag, std::move(find));
}

CancelCaller* FindCancelCaller(const QString& callerTag, WindowHost* frame)
{
    const auto found = Callers().constFind(callerTag);
    // An unknown tag gives null. A known tag gives whatever its finder returns, which is null when
    // the window is not open.
    return found == Callers().constEnd() ? nullptr : (*found)(frame);
}
