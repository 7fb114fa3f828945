// A fresh office database for one test.
#include "support/OfficeFixture.h"

#include "accounts/ChartSeeding.h"
#include "app/FiscalYears.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/OfficeSchema.h"
#include "db/Server.h"
#include "db/Sql.h"
#include "shell/SchemaRegistration.h"
#include "support/BookBuilder.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace {
// Numbers the fixtures of this process, so each gets its own connection prefix and database name
// even when several live at once.
std::atomic<int> officeCounter{0};

QString Env(const char* name, const QString& fallback = {})
{
    const char* v = std::getenv(name);
    // An unset variable and an empty one both give the fallback.
    return v && *v ? QString::fromLocal8Bit(v) : fallback;
}

void ForceDrop(const ConnectionSettings& server, const QString& name, const QString& connection)
{
    {
        // Connects to the engine's maintenance database, since a database cannot be dropped from a
        // connection to itself.
        const QSqlDatabase catalog = OpenServerConnection(
            connection, server, DialectOfServer(server.Server).MaintenanceDatabase());
        // WITH (FORCE) ends other sessions still on the database, and IF EXISTS makes a missing
        // one no error.
        ExecSql(catalog, "DROP DATABASE IF EXISTS \"" + name + "\" WITH (FORCE)");
    }
    // Closed only after the inner scope has released its handle on the connection.
    CloseConnection(connection);
}
} // namespace

QString OfficeFixture::RunEngine()
{
    // Any value but "pg", and no value at all, runs on SQLite.
    return Env("TEST_ENGINE", "sqlite") == "pg" ? "pg" : "sqlite";
}

ConnectionSettings OfficeFixture::ServerSettings()
{
    if (RunEngine() == "sqlite")
        return {".", {}, {}, {}};
    const QString host = Env("TEST_PG_HOST");
    if (host.isEmpty())
        throw std::runtime_error(
            "TEST_ENGINE=pg needs TEST_PG_HOST (run the tests with scripts/test)");
    return {host, Env("TEST_PG_USER", "postgres"), Env("TEST_PG_PASSWORD"), {}};
}

OfficeFixture::OfficeFixture(Contents contents) : OfficeFixture(contents, ServerSettings()) {}

OfficeFixture::OfficeFixture(Contents contents, const ConnectionSettings& server)
    : engine_(DialectOfServer(server.Server).Name()), settings_(server)
{
    if (!folder_.isValid())
        throw std::runtime_error("Cannot create a temporary folder");
    RegisterProgramSchema();
    SetAppFolder(folder_.path() + "/data");
    const int n = ++officeCounter;
    session_.ConnectionPrefix = QString("office%1/").arg(n);
    // The process id and the counter keep names apart across parallel test processes and fixtures,
    // e.g. vjt_4242_3 for the third fixture of process 4242.
    settings_.Database = QString("vjt_%1_%2").arg(QCoreApplication::applicationPid()).arg(n);
    // A database of that name left by an earlier process with the same id is dropped first.
    if (engine_ == "pg")
        ForceDrop(settings_, settings_.Database, session_.SystemConnectionName());

    // The name CreateDatabase returns is kept, as every later connection must use it.
    settings_.Database =
        Server::For(settings_, session_.SystemConnectionName())->CreateDatabase(settings_.Database);
    CloseConnection(session_.SystemConnectionName());
    session_.SqlServer = settings_.Server;
    session_.SqlLogin = settings_.Login;
    session_.SqlPassword = settings_.Password;
    session_.SqlDatabase = settings_.Database;
    session_.OpenMainConnection();
    if (contents != Contents::Empty)
        CreateStartingSchema(Db());
    if (contents == Contents::SeededChart || contents == Contents::WorkingOffice) {
        // Seeds again while a run returns a positive result, stopping at the first run that adds
        // nothing.
        while (DefaultAccount(session_) > 0) {
        }
    }
    if (contents == Contents::WorkingOffice) {
        BookBuilder book(*this);
        book.FiscalYear(2081);
        book.User(1, kOfficeUserName, "secret", true);
        session_.CurrentBranchId = book.Branch("Head Office", true);
        // Read back after the builder has made the year, so the session holds it as a login would.
        session_.CurrentFyear = GetCurrentFyear(session_);
        session_.CurrentUserId = 1;
        session_.CurrentUserName = kOfficeUserName;
        session_.IsSuperUser = true;
        session_.WorkingDate = kBookDate;
    }
}

OfficeFixture::~OfficeFixture()
{
    for (const QString& c : connections_)
        CloseConnection(c);
    for (const Session& other : workstations_)
        CloseConnection(other.MainConnectionName());
    CloseConnection(session_.MainConnectionName());
    CloseConnection(session_.SecondaryConnectionName());
    CloseConnection(session_.SystemConnectionName());
    // Dropping is best effort: a failure is swallowed so the destructor never throws.
    try {
        if (engine_ == "pg")
            ForceDrop(settings_, settings_.Database, session_.SystemConnectionName());
    } catch (const std::exception&) {
        // The run's cluster is thrown away at the end anyway.
    }
    // Cleared before the temporary folder it pointed into is removed along with folder_.
    SetAppFolder({});
}

QSqlDatabase OfficeFixture::OpenConnection(const QString& name)
{
    // The fixture's prefix keeps names apart between fixtures, and the name is recorded so the
    // destructor closes it.
    const QString full = session_.ConnectionPrefix + name;
    connections_ << full;
    return OpenOfficeConnection(full, settings_);
}

Session& OfficeFixture::OtherWorkstation(const QString& name)
{
    // Copies this session, so year, user and branch carry over; a deque keeps earlier references
    // valid as more are added.
    Session& other = workstations_.emplace_back(session_);
    other.ConnectionPrefix = session_.ConnectionPrefix + name + "/";
    other.WorkstationId = name;
    other.OpenMainConnection();
    return other;
}
