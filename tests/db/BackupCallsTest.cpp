// How the client tools are called: the server name split as the connections split it, every
// value an argument of its own, and the password only in the child's environment.
#include "db/PostgresDialect.h"
#include "db/PostgresServer.h"

#include <gtest/gtest.h>

TEST(BackupCalls, ServerNamesSplitIntoHostAndPort)
{
    const struct {
        const char* Server;
        const char* Host;
        int Port;
    } cases[] = {{"db.office.np", "db.office.np", -1},
                 {" db.office.np:5433 ", "db.office.np", 5433},
                 {"10.0.0.7:6000", "10.0.0.7", 6000},
                 {"/tmp/pg.x:y", "/tmp/pg.x:y", -1}, // a socket folder keeps its colon
                 {"host:notaport", "host:notaport", -1}};
    for (const auto& c : cases) {
        const PostgresAddress address = PostgresAddressOf(c.Server);
        EXPECT_EQ(address.Host, c.Host) << c.Server;
        EXPECT_EQ(address.Port, c.Port) << c.Server;
    }
}

TEST(BackupCalls, ThePasswordGoesOnlyIntoTheEnvironment)
{
    const ConnectionSettings settings{"db.office.np:5433", "clerk", "s3cret pass", "JuxData"};
    const ClientToolCall dump = PgDumpCall(settings, "JuxData", "/backups/Jux.BAK");
    EXPECT_EQ(dump.Program, "pg_dump");
    // The database goes in a connection string with the bounds of the program's connections on
    // the link, at both ends, so that a tool on a cut link ends in time.
    const QString bounds = " connect_timeout=10 keepalives=1 keepalives_idle=30 "
                           "keepalives_interval=10 keepalives_count=3 tcp_user_timeout=60000 "
                           "options='-c tcp_keepalives_idle=30 -c tcp_keepalives_interval=10 "
                           "-c tcp_keepalives_count=3 -c tcp_user_timeout=60000'";
    EXPECT_EQ(dump.Arguments, QStringList({"--host=db.office.np", "--port=5433", "--username=clerk",
                                           "--no-password", "--dbname=dbname='JuxData'" + bounds,
                                           "--format=custom", "--file=/backups/Jux.BAK"}));
    const ClientToolCall restore = PgRestoreCall(settings, "JuxCopy", "/backups/Jux.BAK");
    EXPECT_EQ(restore.Program, "pg_restore");
    EXPECT_EQ(restore.Arguments.last(), "/backups/Jux.BAK");
    EXPECT_TRUE(restore.Arguments.contains("--dbname=dbname='JuxCopy'" + bounds));
    for (const ClientToolCall& call : {dump, restore}) {
        for (const QString& argument : call.Arguments)
            EXPECT_FALSE(argument.contains("s3cret")) << argument.toStdString();
        EXPECT_EQ(call.Environment.value("PGPASSWORD"), "s3cret pass");
    }

    // Without a password, none inherited from the environment is used either.
    qputenv("PGPASSWORD", "inherited");
    EXPECT_FALSE(PgDumpCall({"db", "clerk", {}, "JuxData"}, "JuxData", "/b.BAK")
                     .Environment.contains("PGPASSWORD"));
    qunsetenv("PGPASSWORD");
}
