// Listing, finding, creating and dropping office databases on the run's engine.
#include "db/Server.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "support/OfficeFixture.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
// Appends this process's id to the stem, so "JuxDataEng" in process 4321 becomes "JuxDataEng4321"
// and test runs against the same engine at the same time work on different databases.
QString Unique(const QString& stem)
{
    return stem + QString::number(QCoreApplication::applicationPid());
}

// Drops each listed database that still exists when it goes out of scope, so a failed expectation
// leaves nothing behind on the engine. The Exists check matters because dropping a missing
// database throws DbError.
struct Dropper {
    Server& server;
    QStringList names;
    ~Dropper()
    {
        for (const QString& n : names)
            if (server.Exists(n))
                server.DropDatabase(n);
    }
};
} // namespace

TEST(Server, RejectsNamesThatCouldReachDdlOrAPath)
{
    // The empty name and names with a newline at either end must be refused as well, so a check
    // that matches only up to a line end fails here.
    for (const char* bad :
         {"", "a;b", "../x", "x y", "x\"y", "1abc", "name-with-dash", "JuxData\n", "\nJuxData"})
        EXPECT_FALSE(IsValidDatabaseName(bad)) << bad;
    for (const char* good : {"JuxData", "VessaJuxFX2080_81", "_x1"})
        EXPECT_TRUE(IsValidDatabaseName(good)) << good;

    // A refused name never reaches the engine. Creating with it throws DbError, and Exists answers
    // false.
    OfficeFixture office(OfficeFixture::Contents::Empty);
    auto server = Server::For(office.Settings(), "srv");
    EXPECT_THROW(server->CreateDatabase("../../etc/x"), DbError);
    EXPECT_FALSE(server->Exists("x'; DROP"));
    CloseConnection("srv");
}

TEST(Server, NamesKeepTheirCaseButAreFoundWithoutIt)
{
    OfficeFixture office(OfficeFixture::Contents::Empty);
    auto server = Server::For(office.Settings(), "srv");
    // Declared after server, so it is destroyed first, while *server still lives.
    Dropper drop{*server, {}};

    const QString name = Unique("JuxDataEng");
    drop.names << name;
    EXPECT_EQ(server->CreateDatabase(name), name);
    // FindDatabase answers with the case the database was created in, whatever case is asked for.
    EXPECT_EQ(server->FindDatabase(name.toLower()), name);
    EXPECT_EQ(server->FindDatabase(name.toUpper()), name);
    // Typing the name in another case reaches the same database instead of a second one.
    EXPECT_EQ(server->CreateDatabase(name.toLower()), name);
    // One match for the prefix shows that the second CreateDatabase made no second database.
    EXPECT_EQ(server->ListDatabases(name.toLower()).size(), 1);

    // Dropping in upper case removes the same database, so a second drop finds nothing and throws.
    server->DropDatabase(name.toUpper());
    EXPECT_FALSE(server->Exists(name));
    EXPECT_THROW(server->DropDatabase(name), DbError);
    CloseConnection("srv");
}

TEST(Server, ListsThePerYearDatabasesByPrefix)
{
    OfficeFixture office(OfficeFixture::Contents::Empty);
    auto server = Server::For(office.Settings(), "srv");
    Dropper drop{*server, {}};
    const QString prefix = Unique("VessaJuxFX") + "_";
    // The 2081 database is created with a lowercased prefix. "Other" shares no prefix and must not
    // be listed.
    drop.names << prefix + "2080" << prefix.toLower() + "2081" << Unique("Other");
    for (const QString& n : drop.names)
        server->CreateDatabase(n);

    const QStringList years = server->ListDatabases(prefix.toUpper());
    // Both are found through an upper-cased prefix, in their own case, with 2080 before 2081.
    EXPECT_EQ(years, QStringList({prefix + "2080", prefix.toLower() + "2081"}));
    CloseConnection("srv");
}

TEST(Server, EmbeddedFilesAndFolderAreOwnerOnly)
{
    if (OfficeFixture::RunEngine() != "sqlite")
        GTEST_SKIP() << "files of the embedded store only";
    OfficeFixture office(OfficeFixture::Contents::Empty);
    struct stat st {};
    ASSERT_EQ(
        ::stat(QFile::encodeName(DatabaseFilePath(office.Settings().Database)).constData(), &st),
        0);
    // Masking with 0777 keeps only the permission bits. 0600 is read and write for the owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(StoreFolder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(AppFolder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A missing database is never created by opening it.
    ConnectionSettings missing = office.Settings();
    missing.Database = "NoSuchBooks";
    EXPECT_THROW(OpenOfficeConnection("missing", missing), DbError);
    EXPECT_FALSE(QFileInfo::exists(DatabaseFilePath("NoSuchBooks")));
}
