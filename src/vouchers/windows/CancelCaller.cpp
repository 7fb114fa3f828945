// The registry of the cancel window's callers.
#include "vouchers/windows/CancelCaller.h"

#include <QHash>

namespace {
QHash<QString, CancelCallerFinder>& Callers()
{
    static QHash<QString, CancelCallerFinder> callers;
    return callers;
}
} // namespace

void RegisterCancelCaller(const QString& dialogCaller, CancelCallerFinder find)
{
    Callers().insert(dialogCaller, std::move(find));
}

CancelCaller* FindCancelCaller(const QString& dialogCaller, WindowHost* frame)
{
    const auto found = Callers().constFind(dialogCaller);
    return found == Callers().constEnd() ? nullptr : (*found)(frame);
}
