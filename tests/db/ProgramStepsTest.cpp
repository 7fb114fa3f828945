// The program's own upgrade steps: older books get the wide password column, the posting
// lock's holder and the postings' confirmation rows, the recorded step advances, a second run only
// reads, a step that fails half-way leaves nothing behind, and opening the office connection runs
// them first.
#include "db/ProgramSteps.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/OfficeSchema.h"
#include "db/PostingLock.h"
#include "db/Probes.h"
#include "db/Sql.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

namespace {

// Books as an older copy of the program left them: the office's original tables, but a
// password column too narrow for a hash, IsFree without Holder, no PostingConfirm and no
// ProgramSchema.
void MakeOlderBooks(const QSqlDatabase& db)
{
    const QStringList older = {"Password", "IsFree", "PostingConfirm", kProgramSchemaTable};
    for (const TableDef& t : OfficeTables())
        if (t.CreatedByStep == 0 && !older.contains(t.Name))
            ExecSql(db, CreateTableSql(DialectOf(db), t, true));
    ExecSql(db, "CREATE TABLE Password (UID integer PRIMARY KEY, UName varchar(50), "
                "Password varchar(50), Super smallint)");
    ExecSql(db, "CREATE TABLE IsFree (Free integer)");
    RunSql(db, "INSERT INTO Password (UID, UName, Password, Super) VALUES (?, ?, ?, ?)",
           {1, "Administrator", "old", -1});
}

// As long as an Argon2id hash string.
const QString kHash = "$argon2id$v=19$m=8,t=1,p=1$" + QString(70, 'h');

// The width the engine holds the password column to (none on SQLite).
std::optional<int> PasswordWidth(const QSqlDatabase& db)
{
    return DialectOf(db).TextWidth(db, "Password", "Password");
}

} // namespace

TEST(ProgramSteps, NewBooksAreAtTheLatestStepAndOnlyRead)
{
    ASSERT_EQ(kHash.size(), 97);
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    EXPECT_EQ(RecordedProgramStep(db), LatestProgramStep());
    const long long before = StatementCount();
    UpgradeProgramSchema(db);
    EXPECT_EQ(StatementCount() - before, 1);
}

TEST(ProgramSteps, OlderBooksGetTheWidePasswordTheLockHolderAndTheConfirmations)
{
    OfficeFixture office(OfficeFixture::Contents::Empty);
    const QSqlDatabase db = office.Db();
    MakeOlderBooks(db);
    EXPECT_EQ(RecordedProgramStep(db), std::nullopt);

    UpgradeProgramSchema(db);
    EXPECT_EQ(RecordedProgramStep(db), LatestProgramStep());
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM " + kProgramSchemaTable).toInt(), 1);
    EXPECT_EQ(PasswordWidth(db).value_or(128), 128); // SQLite holds text to no width
    RunSql(db, "UPDATE Password SET Password = ? WHERE UID = 1", {kHash});
    EXPECT_EQ(RowsSql(db, "SELECT UName, Password FROM Password"),
              (std::vector<SqlRow>{{"Administrator", kHash}}));
    EXPECT_TRUE(IsColumnExist(db, "IsFree", "Holder"));
    EXPECT_TRUE(IsTableExist(db, "PostingConfirm"));
    PostingLock lock(db, "workstation", 1000); // on PostgreSQL its commit is confirmed there
    lock.Commit();
    EXPECT_TRUE(IsPostingFree(db));

    // A second run changes nothing and only reads.
    const long long before = StatementCount();
    UpgradeProgramSchema(db);
    EXPECT_EQ(StatementCount() - before, 1);
    EXPECT_EQ(RecordedProgramStep(db), LatestProgramStep());
}

TEST(ProgramSteps, AStepThatFailsHalfWayIsUndoneWholeAndRunsAgain)
{
    OfficeFixture office(OfficeFixture::Contents::Empty);
    const QSqlDatabase db = office.Db();
    MakeOlderBooks(db);
    const std::optional<int> oldWidth = PasswordWidth(db);
    const auto failAt = [](int failing) {
        return [failing](int step) {
            if (step == failing)
                throw DbError("0", "power cut");
        };
    };

    // Step 1 fails after its change: not even the version table is left.
    EXPECT_THROW(UpgradeProgramSchema(db, failAt(1)), DbError);
    EXPECT_EQ(RecordedProgramStep(db), std::nullopt);
    EXPECT_FALSE(IsTableExist(db, kProgramSchemaTable));
    EXPECT_EQ(PasswordWidth(db), oldWidth);

    // Step 2 fails after adding the column: step 1 stays done, step 2 is undone whole.
    EXPECT_THROW(UpgradeProgramSchema(db, failAt(2)), DbError);
    EXPECT_EQ(RecordedProgramStep(db), 1);
    EXPECT_FALSE(IsColumnExist(db, "IsFree", "Holder"));

    UpgradeProgramSchema(db);
    EXPECT_EQ(RecordedProgramStep(db), LatestProgramStep());
    EXPECT_TRUE(IsColumnExist(db, "IsFree", "Holder"));
}

TEST(ProgramSteps, OpeningTheOfficeConnectionRunsThem)
{
    OfficeFixture office(OfficeFixture::Contents::Empty);
    Session& s = office.session();
    // A database without the office's tables is left to the starting schema.
    EXPECT_FALSE(IsTableExist(s.MainConnection(), kProgramSchemaTable));

    MakeOlderBooks(s.MainConnection());
    s.OpenMainConnection();
    EXPECT_EQ(RecordedProgramStep(s.MainConnection()), LatestProgramStep());
    EXPECT_TRUE(IsColumnExist(s.MainConnection(), "IsFree", "Holder"));
}
