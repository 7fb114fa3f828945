// The oldest books start and work: the connection brings the password column and the lock's
// holder, the plain-text password logs in and is hashed, the panel load seeds the chart and
// upgrades the books, and a voucher posts.
#include "accounts/windows/AccountsWindows.h"
#include "app/FiscalYears.h"
#include "app/Login.h"
#include "app/PanelLoad.h"
#include "app/PasswordHash.h"
#include "db/Dialect.h"
#include "db/OfficeSchema.h"
#include "db/Probes.h"
#include "db/ProgramSteps.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/MinimalPosting.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

namespace {

// Books as the first copies of the program left them: the tables in their original form,
// IsFree with only Free, the users table as they created it (a password of 30 characters,
// kept as typed), no table of this program's own steps, and a current year.
void MakeOldestBooks(OfficeFixture& office)
{
    const QSqlDatabase db = office.Db();
    const QStringList ownForm = {"Password", "IsFree", "PostingConfirm", kProgramSchemaTable};
    for (const TableDef& t : OfficeTables())
        if (t.CreatedByStep == 0 && !ownForm.contains(t.Name))
            ExecSql(db, CreateTableSql(DialectOf(db), t, true));
    ExecSql(db, "CREATE TABLE IsFree (Free integer)");
    ExecSql(db, "CREATE TABLE Password (UID integer, UName varchar(50), Password varchar(30), "
                "Super smallint)");
    RunSql(db, "INSERT INTO Password (UID, UName, Password, Super) VALUES (?, ?, ?, ?)",
           {1, kBuiltInUserName, "ab", -1});
    BookBuilder(office).FiscalYear(2081);
}

long long Count(const QSqlDatabase& db, const QString& sql)
{
    return ScalarSql(db, sql).toLongLong();
}

} // namespace

TEST(OldestBooks, StartLogInLoadThePanelAndPost)
{
    OfficeFixture office(OfficeFixture::Contents::Empty);
    MakeOldestBooks(office);
    Session& s = office.session();
    RegisterAccountsCommands(); // the chart seeding of the panel load

    // Start-up: the connection, then the built-in user check (the table has its user).
    s.OpenConnections();
    const QSqlDatabase db = s.MainConnection();
    EXPECT_EQ(RecordedProgramStep(db), LatestProgramStep());
    EXPECT_TRUE(IsColumnExist(db, "IsFree", "Holder"));
    EXPECT_TRUE(EnsureBuiltInUser(db, [] {
        ADD_FAILURE() << "the books have their user";
        return QString();
    }));

    // Login with the password as those copies kept it; it is kept as a hash from now on.
    EXPECT_EQ(CheckLogin(db, kBuiltInUserName, "aB").Outcome, LoginOutcome::InvalidUserOrPassword);
    const LoginResult login = CheckLogin(db, kBuiltInUserName, "ab");
    ASSERT_EQ(login.Outcome, LoginOutcome::Ok) << login.Message.toStdString();
    ApplyLogin(s, kBuiltInUserName, login);
    const QString stored = ScalarSql(db, "SELECT Password FROM Password").toString();
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(VerifyPassword(stored, "ab"));
    EXPECT_EQ(CheckLogin(db, kBuiltInUserName, "ab").Outcome, LoginOutcome::Ok);

    // The panel load: seeding before the upgrade, then both upgrade groups.
    s.CurrentFyear = GetCurrentFyear(s);
    ASSERT_TRUE(RunPanelLoadFirstPart(s, RegisteredPanelHooks()));
    RunPanelLoadSecondPart(s, RegisteredPanelHooks());
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Ledger"), 18);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM SubLedger WHERE AcNum = '0' AND SortNo = 0"), 13);
    for (const TableDef& t : OfficeTables())
        for (const ColumnDef& c : t.Columns)
            EXPECT_TRUE(IsColumnExist(db, t.Name, c.Name))
                << t.Name.toStdString() << '.' << c.Name.toStdString();

    // A posting.
    const PostedVoucher v = PostMinimalVoucher(db, s.WorkstationId, 5000, s.CurrentFyear);
    EXPECT_EQ(v.VoucherNo, 2);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Master"), 2);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM IsFree"), 0);
}
