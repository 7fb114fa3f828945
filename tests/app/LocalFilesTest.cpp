// The local files: created owner-only, the working date kept in one row, installation settings.
#include "app/LocalFiles.h"
#include "core/AppFolder.h"
#include "db/Probes.h"
#include "db/Sql.h"
#include "support/OfficeFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

// The mask keeps only the permission bits, dropping the file type bits, so 0600 means owner read
// and write, with no access for group or others and no execute.
TEST(LocalFiles, CreatedOwnerOnlyWithTheirTables)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase profile = OpenProfileFile(s);
    const QSqlDatabase users = OpenUsersFile(s);
    for (const QString& path : {ProfileFilePath(), UsersFilePath()}) {
        struct stat st {};
        // A non-zero return means the file was not created at that path.
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << path.toStdString();
    }
    EXPECT_TRUE(IsColumnExist(profile, "Settings", "Logo"));
    EXPECT_TRUE(IsColumnExist(profile, "Settings", "NameNep"));
    EXPECT_TRUE(IsColumnExist(users, "DateControls", "date"));

    // A key that was never set reads as an empty string. Setting the same key twice keeps only the
    // last value.
    EXPECT_EQ(GetInstallSetting(profile, kAdministratorHashSetting), "");
    SetInstallSetting(profile, kAdministratorHashSetting, "h1");
    SetInstallSetting(profile, kAdministratorHashSetting, "h2");
    EXPECT_EQ(GetInstallSetting(profile, kAdministratorHashSetting), "h2");
}

// Two columns are dropped and a row is written without them. The file is then opened again in a
// new scope, which must add the columns back and fill the existing row with fixed texts.
TEST(LocalFiles, OlderProfileFileGetsThePlaceholderColumns)
{
    OfficeFixture office;
    Session& s = office.session();
    {
        const QSqlDatabase p = OpenProfileFile(s);
        ExecSql(p, "ALTER TABLE Settings DROP COLUMN NameNep");
        ExecSql(p, "ALTER TABLE Settings DROP COLUMN AddressNep");
        RunSql(p, "INSERT INTO Settings (CID, Name) VALUES (1, 'x')");
    }
    const QSqlDatabase p = OpenProfileFile(s);
    EXPECT_EQ(RowsSql(p, "SELECT NameNep, AddressNep FROM Settings"),
              (std::vector<SqlRow>{{"g]kfnL gfd", "g]kfnL &]ufgf"}}));
}

// Two saves leave a single DateControls row holding the later date, and the session's WorkingDate
// matches it.
TEST(LocalFiles, WorkingDateIsKeptInOneRow)
{
    OfficeFixture office;
    Session& s = office.session();
    SaveWorkingDate(s, "2081\u00F704\u00F715");
    SaveWorkingDate(s, "2081\u00F705\u00F701");
    EXPECT_EQ(s.WorkingDate, "2081\u00F705\u00F701");
    EXPECT_EQ(RowsSql(s.LocalDatabase(), "SELECT date FROM DateControls"),
              (std::vector<SqlRow>{{"2081\u00F705\u00F701"}}));
}
