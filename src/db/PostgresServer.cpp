// A PostgreSQL server: its catalogue is read through the maintenance database "postgres".
#include "db/PostgresServer.h"

#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/PostgresDialect.h"
#include "db/Sql.h"
#include "text/TextMatch.h"

namespace {

// How a client tool reaches the database. Every value is an argument of its own in the
// "--option=value" form, so no value is ever read as another option; the database goes in a
// connection string with the link's bounds (PostgresToolConnInfo), its name quoted there.
ClientToolCall ToolCall(const QString& program, const ConnectionSettings& settings,
                        const QString& database)
{
    const PostgresAddress address = PostgresAddressOf(settings.Server);
    ClientToolCall call{
        program, {"--host=" + address.Host}, QProcessEnvironment::systemEnvironment()};
    if (address.Port > 0)
        call.Arguments << "--port=" + QString::number(address.Port);
    if (!settings.Login.isEmpty())
        call.Arguments << "--username=" + settings.Login;
    call.Arguments << "--no-password"
                   << "--dbname=" + PostgresToolConnInfo(settings, database);
    call.Environment.remove("PGPASSWORD");
    if (!settings.Password.isEmpty())
        call.Environment.insert("PGPASSWORD", settings.Password);
    const QString workstation =
        settings.Workstation.isEmpty() ? DefaultWorkstationId() : settings.Workstation;
    call.Environment.insert("PGAPPNAME", workstation);
    return call;
}

} // namespace

ClientToolCall PgDumpCall(const ConnectionSettings& settings, const QString& database,
                          const QString& file)
{
    ClientToolCall call = ToolCall("pg_dump", settings, database);
    call.Arguments << "--format=custom"
                   << "--file=" + file;
    call.Unfinished = "No backup was made.";
    return call;
}

ClientToolCall PgRestoreCall(const ConnectionSettings& settings, const QString& database,
                             const QString& file)
{
    // The restoring login owns what it restores; grants name roles that another server may
    // not have. The file is an absolute path, so it never begins with "-".
    ClientToolCall call = ToolCall("pg_restore", settings, database);
    call.Arguments << "--no-owner"
                   << "--no-privileges"
                   << "--exit-on-error" << file;
    call.Unfinished = "The backup was not restored.";
    return call;
}

PostgresServer::PostgresServer(ConnectionSettings settings, QString connectionName)
    : settings_(std::move(settings)), connectionName_(std::move(connectionName))
{
}

QSqlDatabase PostgresServer::Catalog()
{
    if (QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen())
            return db;
    }
    return OpenServerConnection(connectionName_, settings_,
                                DialectOfServer(settings_.Server).MaintenanceDatabase());
}

QStringList PostgresServer::ListDatabases(const QString& prefix)
{
    QStringList names;
    const auto rows = RowsSql(Catalog(), "SELECT datname FROM pg_database WHERE NOT datistemplate "
                                         "AND datname <> 'postgres' ORDER BY datname");
    for (const SqlRow& row : rows) {
        const QString name = row.at(0).toString();
        if (IsValidDatabaseName(name) && StartsWithNoCase(name, prefix))
            names << name;
    }
    return names;
}

void PostgresServer::CreateNew(const QString& name)
{
    // The name was checked (letters, digits, "_") before it reaches DDL; it is quoted so that
    // it keeps its case. Byte-wise collation makes text compare and sort as on SQLite.
    ExecSql(Catalog(), "CREATE DATABASE \"" + name +
                           "\" TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'");
}

void PostgresServer::DropExisting(const QString& storedName)
{
    ExecSql(Catalog(), "DROP DATABASE \"" + storedName + "\"");
}

void PostgresServer::StartBackupInto(const QString& storedName, const QString& file,
                                     JobFinished finished)
{
    StartClientTool(PgDumpCall(settings_, storedName, file), std::move(finished));
}

void PostgresServer::RestoreNew(const QString& file, const QString& newName)
{
    CreateNew(newName);
    const auto dropped = [&] {
        try {
            DropExisting(newName);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    const ClientToolCall call = PgRestoreCall(settings_, newName, file);
    try {
        RunClientTool(call);
    } catch (const DbError& e) {
        if (dropped())
            throw;
        // The restore's own error is told, with where the new books may be.
        const QString left =
            RestoredBooksLeft("the database \"" + newName + "\" on the server " + settings_.Server);
        QString said = e.Description();
        throw DbError(e.Number(), said.contains(call.Unfinished)
                                      ? said.replace(call.Unfinished, left)
                                      : said + "\n" + left);
    } catch (...) {
        dropped();
        throw;
    }
}

std::vector<DatabaseFile> PostgresServer::FilesOf(const QString& storedName)
{
    const QVariant oid = ScalarSql(
        Catalog(), "SELECT CAST(oid AS bigint) FROM pg_database WHERE datname = ?", {storedName});
    return {{storedName, "base/" + oid.toString()}};
}
