// The commands of the main menu, the option buttons and the hot keys.
#include "widgets/Commands.h"

#include <QHash>

namespace {
QHash<QString, CommandHandler>& Handlers()
{
    static QHash<QString, CommandHandler> handlers;
    return handlers;
}
} // namespace

void RegisterCommand(const QString& id, CommandHandler handler)
{
    Handlers().insert(id, std::move(handler));
}

void UnregisterCommand(const QString& id)
{
    Handlers().remove(id);
}

bool HasCommand(const QString& id)
{
    return Handlers().contains(id);
}

bool RunCommand(const QString& id, WindowHost& frame)
{
    const auto it = Handlers().constFind(id);
    if (it == Handlers().constEnd())
        return false;
    it.value()(frame);
    return true;
}
