// What the program asks of the server that holds the office databases.
#include "db/Server.h"

#include "db/DbError.h"
#include "db/Dialect.h"
#include "text/TextMatch.h"

#include <QRegularExpression>

bool IsValidDatabaseName(const QString& name)
{
    // Anchored to the whole text: "$" alone would also match before a final line end.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("[A-Za-z_][A-Za-z0-9_]{0,62}"));
    return pattern.match(name).hasMatch();
}

void RequireValidDatabaseName(const QString& name)
{
    if (!IsValidDatabaseName(name))
        throw DbError("0", "\"" + name +
                               "\" is not a valid database name: use letters, digits and _ only");
}

std::unique_ptr<Server> Server::For(const ConnectionSettings& settings,
                                    const QString& catalogConnection)
{
    return DialectOfServer(settings.Server).MakeServer(settings, catalogConnection);
}

QString Server::FindDatabase(const QString& name)
{
    if (!IsValidDatabaseName(name))
        return {};
    QString found;
    for (const QString& stored : ListDatabases()) {
        if (stored == name)
            return stored;
        if (found.isEmpty() && EqualsNoCase(stored, name))
            found = stored;
    }
    return found;
}

QString Server::CreateDatabase(const QString& name)
{
    RequireValidDatabaseName(name);
    const QString existing = FindDatabase(name);
    if (!existing.isEmpty())
        return existing;
    CreateNew(name);
    return name;
}

void Server::DropDatabase(const QString& name)
{
    const QString stored = FindDatabase(name);
    if (stored.isEmpty())
        throw DbError("0", "The database \"" + name + "\" does not exist");
    DropExisting(stored);
}
