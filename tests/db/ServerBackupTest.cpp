// Backing up an office database and restoring the backup as a new database, on the run's
// engine: the restored book is whole, the files are owner-only, and a failed backup leaves an
// older backup as it was.
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Server.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The lines of the book and their amounts, as one text.
QString BookFigures(const QSqlDatabase& db)
{
    // Line count, debit and credit totals and the largest Index_Rec, as one text to compare a book
    // with its restored copy.
    const SqlRow row =
        RowsSql(db, "SELECT count(*), sum(Debit), sum(Credit), max(Index_Rec) FROM Master").front();
    return QString("%1 %2 %3 %4")
        .arg(row.at(0).toInt())
        .arg(row.at(1).toDouble())
        .arg(row.at(2).toDouble())
        .arg(row.at(3).toInt());
}

} // namespace

TEST(ServerBackup, ARestoredBackupHoldsTheWholeBook)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    BookBuilder book(office);
    book.Voucher({.VoucherNo = 2}, {{11, 500, 0}, {21, 0, 500}});
    book.Voucher({.VoucherNo = 3, .Remarks = "gub lbof]"}, {{21, 75.5, 0}, {11, 0, 75.5}});
    const QString figures = BookFigures(office.Db());

    const QString folder = office.Folder() + "/backups";
    QDir().mkpath(folder);
    const QString file = folder + "/Office.BAK";
    // An older file at the backup's path shows the backup replaces it.
    ASSERT_TRUE(WriteFile(file, "an older backup"));
    auto server = Server::For(office.Settings(), "srv");
    server->Backup(office.Settings().Database, file);
    // The new backup is owner read and write only, its content is new, and no other file is left
    // in the folder.
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_NE(FileContents(file), "an older backup");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Office.BAK"});

    // The process id keeps the restored name apart from other runs.
    const QString copy = QString("vjt_restored_%1").arg(QCoreApplication::applicationPid());
    server->RestoreDatabase(file, copy);
    ConnectionSettings restored = office.Settings();
    restored.Database = copy;
    // The restored copy has the same figures and the same Remarks text as the book.
    EXPECT_EQ(BookFigures(OpenOfficeConnection("restored", restored)), figures);
    EXPECT_EQ(ScalarSql(OpenOfficeConnection("restored", restored),
                        "SELECT Remarks FROM Master WHERE Voucher_No = 3 LIMIT 1")
                  .toString(),
              "gub lbof]");
    // The restored connection is closed before the checks that follow and before the copy is
    // dropped.
    CloseConnection("restored");
    if (office.engine() == "sqlite") {
        EXPECT_EQ(ModeOf(DatabaseFilePath(copy)), 0600u);
    }

    // A restore makes a new database, never over one that exists.
    EXPECT_THROW(server->RestoreDatabase(file, copy), DbError);
    EXPECT_THROW(server->RestoreDatabase(folder + "/Missing.BAK", copy + "x"), DbError);
    EXPECT_FALSE(server->Exists(copy + "x"));
    server->DropDatabase(copy);
    CloseConnection("srv");
}

TEST(ServerBackup, AFailedBackupLeavesTheOlderOneAsItWas)
{
    OfficeFixture office;
    const QString folder = office.Folder() + "/backups";
    QDir().mkpath(folder);
    const QString file = folder + "/Office.BAK";
    ASSERT_TRUE(WriteFile(file, "an older backup"));

    ConnectionSettings settings = office.Settings();
    QString database = settings.Database;
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir tools;
    // On SQLite a file of 4096 'x' bytes stands in the database's place; on PostgreSQL a script
    // named pg_dump is found first on PATH, saves its arguments and PGPASSWORD to files, prints a
    // version error and exits with 1.
    if (office.engine() == "sqlite") {
        // A store file that is no database: the copy fails once it reads it.
        database = QString("Broken_%1").arg(QCoreApplication::applicationPid());
        ASSERT_TRUE(WriteFile(DatabaseFilePath(database), QByteArray(4096, 'x')));
    } else {
        // A pg_dump older than the server, which records how it was called.
        const QString tool = tools.filePath("pg_dump");
        ASSERT_TRUE(WriteFile(
            tool, "#!/bin/sh\n"
                  "echo \"$*\" > \"$0.args\"\n"
                  "echo \"$PGPASSWORD\" > \"$0.password\"\n"
                  "echo 'pg_dump: error: aborting because of server version mismatch' >&2\n"
                  "exit 1\n"));
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(tools.path()) + ':' + path);
        // A known password lets the test see how it reaches pg_dump and that it appears neither in
        // the arguments nor in the error.
        settings.Password = "s3cret"; // the test cluster trusts its users
    }

    auto server = Server::For(settings, "srv");
    // The backup must throw DbError; getting past the call is a failure.
    try {
        server->Backup(database, file);
        ADD_FAILURE() << "the backup did not fail";
    } catch (const DbError& e) {
        // On PostgreSQL the error carries number "1" and the tool's message plus a note that the
        // tool is older than the server.
        if (office.engine() == "pg") {
            EXPECT_EQ(e.Number(), "1");
            EXPECT_TRUE(e.Description().contains("version mismatch"));
            EXPECT_TRUE(e.Description().contains("older than the server"));
            EXPECT_FALSE(e.Description().contains("s3cret"));
        }
    }
    // PATH is set back before the checks below.
    qputenv("PATH", path);
    // The older backup is left byte for byte and no partial file remains.
    EXPECT_EQ(FileContents(file), "an older backup");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Office.BAK"});
    if (office.engine() == "pg") {
        // The database is passed as a connection string in --dbname and the password only in
        // PGPASSWORD.
        const QString arguments = FileContents(tools.filePath("pg_dump.args"));
        EXPECT_TRUE(arguments.contains("--dbname=dbname='" + database + "'"))
            << arguments.toStdString();
        EXPECT_FALSE(arguments.contains("s3cret")) << arguments.toStdString();
        EXPECT_EQ(FileContents(tools.filePath("pg_dump.password")), "s3cret\n");
    } else {
        // Deletes the broken store file the SQLite case wrote.
        QFile::remove(DatabaseFilePath(database));
    }
    CloseConnection("srv");
}
