// The commands of the main menu, the option buttons, the hot keys and the windows.
#include "widgets/Commands.h"

#include "db/Session.h"
#include "widgets/WindowHost.h"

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

bool RunCommand(const QString& id, WindowHost& host, const CommandArgs& args)
{
    const auto it = Handlers().constFind(id);
    if (it == Handlers().constEnd())
        return false;
    // A copy: the handler may register or unregister commands while it runs.
    const CommandHandler handler = it.value();
    handler(host, args);
    return true;
}

void ReturnToOpener(WindowHost& host, const QString& caller)
{
    CommandArgs args;
    args.Caller = caller;
    if (!caller.isEmpty() && RunCommand(Command::ReturnTo(caller), host, args))
        return;
    host.SetPanelEnabled(true);
    host.session().DialogCaller.clear();
}
