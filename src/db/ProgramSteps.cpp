// The program's own upgrade steps.
#include "db/ProgramSteps.h"

#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/OfficeSchema.h"
#include "db/Probes.h"
#include "db/SchemaLock.h"
#include "db/Sql.h"
#include "db/Transaction.h"

namespace {

// 1: passwords are kept as Argon2id hash strings (97 characters); older books held the
// column to fewer. Only an engine that holds text to a width needs the change.
void WidenPasswordColumn(const QSqlDatabase& db)
{
    const Dialect& dialect = DialectOf(db);
    const int wanted = ColumnWidth("Password", "Password");
    const std::optional<int> width = dialect.TextWidth(db, "Password", "Password");
    if (width && *width < wanted)
        ExecSql(db, dialect.WidenTextColumnSql("Password", "Password", wanted));
}

// 2: the posting lock's row names the workstation that holds it.
void AddLockHolder(const QSqlDatabase& db)
{
    if (IsTableExist(db, "IsFree") && !IsColumnExist(db, "IsFree", "Holder"))
        ExecSql(db, AddColumnSql("IsFree", DialectOf(db), *FindOfficeColumn("IsFree", "Holder")));
}

// 3: a posting frees the lock before its flush to disk and confirms it afterwards by writing
// the workstation's row here.
void AddPostingConfirm(const QSqlDatabase& db)
{
    if (!IsTableExist(db, "PostingConfirm"))
        CreateOfficeTable(db, *FindOfficeTable("PostingConfirm"));
}

// 4: the stock reports' index also carries each line's unit (IX_Master_Stock_Units, which
// the upgrade's report indexes create); the index before it is dropped.
void DropStockPassIndex(const QSqlDatabase& db)
{
    ExecSql(db, "DROP INDEX IF EXISTS IX_Master_Stock_Pass");
}

// 5: the stock reports' index orders a day's lines by voucher (IX_Master_Stock_Day, which the
// upgrade's report indexes create); the index before it is dropped.
void DropStockUnitsIndex(const QSqlDatabase& db)
{
    ExecSql(db, "DROP INDEX IF EXISTS IX_Master_Stock_Units");
}

// Inside a step's transaction: the recorded step, after creating the table and its row when
// they are missing.
int RecordedStepForUpdate(const QSqlDatabase& db)
{
    if (!IsTableExist(db, kProgramSchemaTable))
        ExecSql(db, CreateTableSql(DialectOf(db), *FindOfficeTable(kProgramSchemaTable), true));
    const QVariant step = ScalarSql(db, "SELECT Step FROM " + kProgramSchemaTable);
    if (step.isValid())
        return step.toInt();
    RunSql(db, "INSERT INTO " + kProgramSchemaTable + " (Step) VALUES (?)", {0});
    return 0;
}

} // namespace

const std::vector<ProgramStep>& ProgramSteps()
{
    static const std::vector<ProgramStep> steps = {
        {1, "Password.Password holds an Argon2id hash", WidenPasswordColumn},
        {2, "IsFree.Holder names the posting lock's holder", AddLockHolder},
        {3, "PostingConfirm confirms a posting after the lock", AddPostingConfirm},
        {4, "IX_Master_Stock_Units replaces IX_Master_Stock_Pass", DropStockPassIndex},
        {5, "IX_Master_Stock_Day replaces IX_Master_Stock_Units", DropStockUnitsIndex},
    };
    return steps;
}

int LatestProgramStep()
{
    return ProgramSteps().back().Number;
}

std::optional<int> RecordedProgramStep(const QSqlDatabase& db)
{
    try {
        return ScalarSql(db, "SELECT Step FROM " + kProgramSchemaTable).toInt();
    } catch (const DbError&) {
        // Books from before the table fail the read; anything else is a real failure.
        if (IsTableExist(db, kProgramSchemaTable))
            throw;
        return std::nullopt;
    }
}

bool UpgradeProgramSchema(const QSqlDatabase& db, const ProgramStepProbe& probe)
{
    const std::optional<int> recorded = RecordedProgramStep(db);
    if (recorded && *recorded >= LatestProgramStep())
        return true;
    if (!recorded && !IsTableExist(db, "Master"))
        return false; // not office books yet: the starting schema brings everything
    for (const ProgramStep& step : ProgramSteps()) {
        if (step.Number <= recorded.value_or(0))
            continue;
        Transaction tx(db);
        TakeSchemaLock(db);
        // Another workstation may have run the step while this one waited.
        if (RecordedStepForUpdate(db) >= step.Number)
            continue;
        step.Apply(db);
        if (probe)
            probe(step.Number);
        RunSql(db, "UPDATE " + kProgramSchemaTable + " SET Step = ?", {step.Number});
        tx.Commit();
    }
    return true;
}
