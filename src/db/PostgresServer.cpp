// A PostgreSQL server: its catalogue is read through the maintenance database "postgres".
#include "db/PostgresServer.h"

#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "text/TextMatch.h"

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
