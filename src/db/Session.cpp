// The session state that the windows share.
#include "db/Session.h"

#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/ProgramSteps.h"
#include "db/Sql.h"

namespace {
// An invalid QSqlDatabase when no connection of that name was added; otherwise the registered one,
// fetched with open set to false so that asking never opens a closed connection.
QSqlDatabase Named(const QString& name)
{
    if (!QSqlDatabase::contains(name))
        return {};
    return QSqlDatabase::database(name, false);
}

} // namespace

Session::Session() : WorkstationId(DefaultWorkstationId()) {}

QSqlDatabase Session::MainConnection() const
{
    return Named(MainConnectionName());
}

QSqlDatabase Session::SystemConnection() const
{
    return Named(SystemConnectionName());
}

QSqlDatabase Session::SecondaryConnection() const
{
    return Named(SecondaryConnectionName());
}

QSqlDatabase Session::ProfileConnection() const
{
    return Named(ProfileConnectionName());
}

QSqlDatabase Session::LocalDatabase() const
{
    return Named(LocalDatabaseName());
}

// Seven values in the order ConnectionSettings takes them; OpenMainConnection then swaps in its
// own Database.
ConnectionSettings Session::Settings() const
{
    return {SqlServer,         SqlLogin,      SqlPassword,
            SqlDatabase,       WorkstationId, IdleTransactionBoundMs,
            LinkSilenceBoundMs};
}

void Session::OpenMainConnection()
{
    OpenMainConnection(SqlDatabase);
}

// SqlDatabase changes only after the connection opens and the upgrade steps return, so a DbError
// from either leaves it naming the previous database. Gone workstations are forgotten only when
// UpgradeProgramSchema returns true.
void Session::OpenMainConnection(const QString& database)
{
    ConnectionSettings settings = Settings();
    settings.Database = database;
    const QSqlDatabase db = OpenOfficeConnection(MainConnectionName(), settings);
    if (UpgradeProgramSchema(db))
        DialectOf(db).ForgetGoneWorkstations(db);
    SqlDatabase = database;
}

void Session::OpenConnections()
{
    OpenMainConnection();
    // Closed first, so that a server without a catalogue (the embedded store) keeps no
    // SystemConnection from an earlier profile.
    CloseConnection(SystemConnectionName());
    const Dialect& dialect = DialectOfServer(SqlServer);
    if (dialect.HasServerCatalogue())
        OpenServerConnection(SystemConnectionName(), Settings(), dialect.MaintenanceDatabase());
}

Session& AppSession()
{
    static Session session;
    return session;
}

void LoadOptions(Session& session)
{
    const auto rows =
        RowsSql(session.MainConnection(), "SELECT op1, op2, op3, op4, op5, op6 FROM Options");
    // With no row in Options, six invalid values stand in, each of which IsSet reads as off.
    const SqlRow row = rows.empty() ? SqlRow(6) : rows.front();
    session.OptionBudgetRestriction = IsSet(row.at(0));
    session.OptionBalanceRestriction = IsSet(row.at(1));
    session.OptionAutoBackup = IsSet(row.at(2));
    session.OptionBudgeting = IsSet(row.at(3));
    session.OptionInventoryAccounting = IsSet(row.at(4));
    session.OptionMergeAllBranches = IsSet(row.at(5));
}
