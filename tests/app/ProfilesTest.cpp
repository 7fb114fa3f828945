// Profiles by database prefix, the per-year database list, and the secondary database with the
// rule its name is held to.
#include "app/ConnectionPasswords.h"
#include "app/KeyStore.h"
#include "app/LocalFiles.h"
#include "app/Login.h"
#include "app/SecondaryDatabase.h"
#include "app/ServerSetting.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Server.h"
#include "db/Sql.h"
#include "support/OfficeFixture.h"
#include "support/StartupSupport.h"
#include "text/Scramble.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(Profiles, ListHoldsTheProfilesOfYearDatabasesOnly)
{
    OfficeFixture office;
    const QSqlDatabase p = OpenProfileFile(office.session());
    const struct {
        int cid;
        const char* name;
        const char* database;
    } rows[] = {{1, "Office A", "VessaJuxFX2080"},
                {2, "Office B", "JuxDataEng"},
                {12, "Office C", "vessajuxfx2081"}};
    // The database name is stored scrambled. The list shows only rows whose name is a year
    // database, formatted "Name [database] CID" with the CID padded to three digits, so 12 becomes
    // 012.
    for (const auto& r : rows)
        RunSql(p, "INSERT INTO Settings (CID, Name, Dbase) VALUES (?, ?, ?)",
               {r.cid, r.name, ScrambleText(r.database)});
    EXPECT_EQ(ProfileListItems(p),
              (QStringList{"Office A [VessaJuxFX2080] 001", "Office C [vessajuxfx2081] 012"}));
    // The check is true only for the matching pair of database name and CID.
    EXPECT_TRUE(IsCompanySet(p, "JuxDataEng", 2));
    EXPECT_FALSE(IsCompanySet(p, "JuxDataEng", 1));
    // The highest CID is 12, so the result is one above it.
    EXPECT_EQ(GetMaxCID(p), 13);

    // A row without server or database connects to "." and JuxDataEng.
    RunSql(p, "INSERT INTO Settings (CID, Name) VALUES (20, 'x')");
    const auto loaded = LoadProfile(p, 20);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Server, ".");
    EXPECT_EQ(loaded->Database, kDefaultDatabaseName);
    EXPECT_EQ(loaded->Login, "");
}

// The test creates a database named with the year prefix and the process id, finds it in the list,
// checks that every listed name has the prefix in any case, then drops it and closes both
// connections it used.
TEST(Profiles, YearDatabasesAreListedFromTheServer)
{
    OfficeFixture office;
    Session& s = office.session();
    auto server = Server::For(s.Settings(), "years");
    const QString year = QString("VessaJuxFX%1y").arg(QCoreApplication::applicationPid());
    server->CreateDatabase(year);
    const QStringList listed = ListYearDatabases(s);
    EXPECT_TRUE(listed.contains(year));
    for (const QString& name : listed)
        EXPECT_TRUE(name.startsWith("VessaJuxFX", Qt::CaseInsensitive));
    server->DropDatabase(year);
    CloseConnection("years");
    CloseConnection(s.SystemConnectionName());
}

TEST(Profiles, SecondaryDatabaseKeepsItsPasswordOnTheWorkstation)
{
    OfficeFixture office;
    Session& s = office.session();
    OpenProfileFile(s);
    EXPECT_FALSE(StoredSecondary(s).has_value());
    // A server other than "." must have a name, a user and a password, checked in that order. "."
    // needs only the database name.
    EXPECT_EQ(CheckSecondaryInput({"", "db", "", ""}), "Server Name not defined.");
    EXPECT_EQ(CheckSecondaryInput({"pghost", "db", "", ""}), "Server User not defined.");
    EXPECT_EQ(CheckSecondaryInput({"pghost", "db", "u", ""}), "Server Password not defined.");
    EXPECT_EQ(CheckSecondaryInput({".", "", "", ""}), "Database Name not defined.");
    EXPECT_EQ(CheckSecondaryInput({".", "Members", "", ""}), ""); // no login on this computer

    // Saving the same input twice leaves one row. The server name is stored scrambled and the
    // shared password column stays empty.
    SaveSecondary(s, {"pghost", "Members", "u", "secret"});
    SaveSecondary(s, {"pghost", "Members", "u", "secret"});
    const auto rows = RowsSql(s.MainConnection(), "SELECT ServerName, DName, UserName, Password "
                                                  "FROM SecondaryDatabase");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().at(0).toString(), ScrambleText("pghost"));
    EXPECT_EQ(rows.front().at(3).toString(), ""); // the password is not shared
    const auto stored = StoredSecondary(s);
    ASSERT_TRUE(stored.has_value());
    // The password is read back from the key store, and no problem text is reported.
    EXPECT_EQ(stored->Password, "secret");
    EXPECT_EQ(stored->PasswordProblem, "");
    // This workstation keeps it in the desktop's key store, not in its profile file.
    EXPECT_EQ(Keys().Read(SecondaryPasswordKey("pghost", "Members", "u")).Text, "secret");
    EXPECT_EQ(GetInstallSetting(s.ProfileConnection(), "SecondaryPassword:pghost/Members/u"), "");

    // Another workstation (no password in its profile) skips the stored connection quietly.
    RunSql(s.ProfileConnection(), "DELETE FROM InstallSettings");
    // An empty InstallSettings table makes StoredSecondary give nothing, even though the key store
    // still holds the password.
    EXPECT_FALSE(StoredSecondary(s).has_value());

    // A stored connection that cannot be opened gives the one message.
    ConnectionSettings missing{".", {}, {}, "NoSuchMembers"};
    // A local database that does not exist, with no user or password, is reported once and turns
    // HasSecondaryDatabase off.
    SaveSecondary(s, {missing.Server, missing.Database, "", ""});
    s.HasSecondaryDatabase = true;
    EXPECT_EQ(LoadSecondaryReports(s), QStringList{"Secondary Database not loaded."});
    EXPECT_FALSE(s.HasSecondaryDatabase);

    // Once the stored connection is removed, loading reports nothing.
    RemoveSecondary(s);
    EXPECT_TRUE(LoadSecondaryReports(s).isEmpty());
}

TEST(Profiles, SecondaryDatabaseNamesAreHeldToTheRuleOfOfficeNames)
{
    OfficeFixture office;
    Session& s = office.session();
    OpenProfileFile(s);
    const QSqlDatabase db = s.MainConnection();

    const struct {
        QString name;
        bool valid;
    } names[] = {{"Members", true},    {"_m1", true},       {"../Outside", false},
                 {"Members\n", false}, {"Mem bers", false}, {"a;b\"c", false},
                 {"1abc", false}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.name.toStdString());
        // Books wherever the name leads, inside the store or outside it.
        CreatePrivateFile(DatabaseFilePath(n.name));
        const SecondarySettings embedded{".", n.name, "", ""};

        EXPECT_EQ(IsValidDatabaseName(n.name), n.valid);
        // The embedded form and the server form both give the same rule message.
        EXPECT_EQ(CheckSecondaryInput(embedded), n.valid ? "" : kDatabaseNameRuleMessage);
        EXPECT_EQ(CheckSecondaryInput({"pghost", n.name, "u", "pw"}),
                  n.valid ? "" : kDatabaseNameRuleMessage);
        if (n.valid) {
            EXPECT_NO_THROW(OpenSecondary(s, embedded));
            EXPECT_NO_THROW(SaveSecondary(s, embedded));
        } else {
            // Opening and saving an invalid name both throw DbError.
            EXPECT_THROW(OpenSecondary(s, embedded), DbError);
            EXPECT_THROW(SaveSecondary(s, embedded), DbError);
            // The shared row may be written by anyone: a name stored there is checked too.
            RunSql(db, "DELETE FROM SecondaryDatabase");
            // The scrambled row is written directly, as another workstation might, so that loading
            // meets the invalid name without going through SaveSecondary.
            RunSql(db,
                   "INSERT INTO SecondaryDatabase (ServerName, DName, UserName) VALUES (?, ?, ?)",
                   {ScrambleText("."), ScrambleText(n.name), QString()});
        }
        // Loading reports nothing, and leaves HasSecondaryDatabase on, only for a valid name.
        EXPECT_EQ(LoadSecondaryReports(s).isEmpty(), n.valid);
        EXPECT_EQ(s.HasSecondaryDatabase, n.valid);
    }
    CloseConnection(s.SecondaryConnectionName());
}
