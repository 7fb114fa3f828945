// Brings older office books up to date at start.
#include "db/SchemaUpgrade.h"

#include "db/CatalogueSnapshot.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/OfficeSchema.h"
#include "db/Probes.h"
#include "db/SchemaLock.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "db/Transaction.h"

#include <algorithm>

namespace {

bool GuardPasses(const CatalogueSnapshot& catalog, const UpgradeStep& step)
{
    return step.GuardColumn.isEmpty() ? catalog.HasTable(step.GuardTable)
                                      : catalog.HasColumn(step.GuardTable, step.GuardColumn);
}

bool GuardPassesNow(const QSqlDatabase& db, const UpgradeStep& step)
{
    return step.GuardColumn.isEmpty() ? IsTableExist(db, step.GuardTable)
                                      : IsColumnExist(db, step.GuardTable, step.GuardColumn);
}

const TableDef& TableOf(const QString& name)
{
    const TableDef* t = FindOfficeTable(name);
    if (!t)
        throw DbError("0", "Unknown office table " + name);
    return *t;
}

const ColumnDef& ColumnOf(const UpgradeItem& item)
{
    const ColumnDef* c = FindOfficeColumn(item.Table, item.Column);
    if (!c)
        throw DbError("0", "Unknown office column " + item.Table + '.' + item.Column);
    return *c;
}

// Adds a column with the value old rows get.
void AddColumn(const QSqlDatabase& db, const QString& table, const ColumnDef& column)
{
    ExecSql(db, AddColumnSql(table, DialectOf(db), column));
    if (column.OldRowsValue.isValid())
        RunSql(db, "UPDATE " + QuoteName(table) + " SET " + QuoteName(column.Name) + " = ?",
               {column.OldRowsValue});
}

void RunStep(const QSqlDatabase& db, const UpgradeStep& step, const UpgradeProbe& probe)
{
    Transaction tx(db);
    TakeSchemaLock(db);
    // Another workstation may have run the step while this one waited.
    if (GuardPassesNow(db, step))
        return;
    for (const UpgradeItem& item : step.Items) {
        if (item.Column.isEmpty()) {
            if (IsTableExist(db, item.Table))
                continue;
            CreateOfficeTable(db, TableOf(item.Table));
        } else {
            if (IsColumnExist(db, item.Table, item.Column))
                continue;
            AddColumn(db, item.Table, ColumnOf(item));
        }
        if (probe)
            probe(step.Number, item);
    }
    tx.Commit();
}

// True when the books, as the catalogue shows them, lack a table or column of the starting
// schema.
bool LacksSomething(const CatalogueSnapshot& catalog)
{
    for (const TableDef& table : OfficeTables()) {
        if (!catalog.HasTable(table.Name))
            return true;
        for (const ColumnDef& column : table.Columns)
            if (!catalog.HasColumn(table.Name, column.Name))
                return true;
    }
    return false;
}

// A step whose guard exists never adds its siblings, so books can lack what no step will add
// again: every table and column of the starting schema still missing after the steps is
// added here, a column with the value the steps give old rows.
void CompleteSchema(const QSqlDatabase& db, const CatalogueSnapshot& before)
{
    if (!LacksSomething(before))
        return;
    Transaction tx(db);
    TakeSchemaLock(db);
    // Read again: the steps have added most of it, another workstation maybe the rest.
    const CatalogueSnapshot now = ReadCatalogue(db);
    for (const TableDef& table : OfficeTables()) {
        if (!now.HasTable(table.Name)) {
            CreateOfficeTable(db, table);
            continue;
        }
        for (const ColumnDef& column : table.Columns)
            if (!now.HasColumn(table.Name, column.Name))
                AddColumn(db, table.Name, column);
    }
    tx.Commit();
}

void RunSteps(const QSqlDatabase& db, const CatalogueSnapshot& catalog, int first, int last,
              const UpgradeProbe& probe)
{
    for (const UpgradeStep& step : UpgradeSteps())
        if (step.Number >= first && step.Number <= last && !GuardPasses(catalog, step))
            RunStep(db, step, probe);
}

// The report indexes the books lack. Workstations starting together would race to create
// the same index (on PostgreSQL the loser fails, even with IF NOT EXISTS), so they are made
// under the schema lock, each checked again inside it. Building one on a large Master takes
// minutes; the others wait for the lock without a bound.
void CreateMissingIndexes(const QSqlDatabase& db, const CatalogueSnapshot& before)
{
    const auto& indexes = OfficeIndexes();
    if (std::all_of(indexes.begin(), indexes.end(),
                    [&](const IndexDef& index) { return before.HasIndex(index.Name); }))
        return;
    Transaction tx(db);
    TakeSchemaLock(db);
    // Read again: tables made since came with their indexes, and another workstation may
    // have made the rest.
    const CatalogueSnapshot now = ReadCatalogue(db);
    for (IndexDef index : indexes) {
        if (now.HasIndex(index.Name))
            continue;
        index.Unique = false; // the rows of older books may repeat the key
        ExecSql(db, CreateIndexSql(DialectOf(db), index));
    }
    tx.Commit();
}

} // namespace

const std::vector<UpgradeStep>& UpgradeSteps()
{
    static const std::vector<UpgradeStep> steps = {
        {1, "CurVoucher", "", {{"CurVoucher", ""}}},
        {2, "Valuation", "", {{"Valuation", ""}}},
        {3, "SubLedger", "ClaimAc", {{"SubLedger", "ClaimAc"}, {"Master", "ClaimR"}}},
        {4, "Master", "ACode", {{"Master", "aCode"}, {"CurVoucher", "aCode"}}},
        {5, "SecondaryDatabase", "", {{"SecondaryDatabase", ""}}},
        {6, "SubLedger", "CareOf", {{"SubLedger", "CareOf"}, {"Master", "CareOf"}}},
        {7, "SubLedger", "Budget", {{"SubLedger", "Budget"}}},
        {8, "Acc", "WB", {{"Acc", "WB"}}},
        {9, "Acc", "SortNo", {{"Acc", "SortNo"}}},
        {10, "SubLedger", "SortNo", {{"SubLedger", "SortNo"}}},
        {11, "Ledger", "SortNo", {{"Ledger", "SortNo"}}},
        {12, "Master", "DartaNo", {{"Master", "DartaNo"}}},
        {13, "Master", "ClaimR", {{"Master", "ClaimR"}}},
        {14, "Acc", "BillRate", {{"Acc", "BillRate"}}},
        {15, "Acc", "AcNum", {{"Acc", "AcNum"}, {"SubLedger", "AcNum"}}},
        {16,
         "TblBill",
         "Fyear",
         {{"TblBill", "Fyear"},
          {"tblBillStock", "Fyear"},
          {"TBLTRANSACTION", "Fyear"},
          {"TblCIB", "Fyear"}}},
        {17, "AmDetails", "", {{"AmDetails", ""}, {"Amortization", ""}, {"OtherSetting", ""}}},
        {18, "Master", "PaidUpto", {{"Master", "PaidUpto"}}},
        {19,
         "Master",
         "PONo",
         {{"Master", "PONo"}, {"Master", "PurBillNo"}, {"Master", "BillDate"}}},
        {20, "PO", "", {{"PO", ""}}},
        {21, "Acc", "Disable", {{"Acc", "Disable"}}},
        {22, "Acc", "VID", {{"Acc", "VID"}}},
        {23, "CustomerOB", "", {{"CustomerListing", ""}, {"CustomerOB", ""}}},
        {24, "CustomerListing", "FileDarta", {{"CustomerListing", "FileDarta"}}},
    };
    return steps;
}

void UpgradeFirstGroup(const QSqlDatabase& db, const UpgradeProbe& probe)
{
    const CatalogueSnapshot catalog = ReadCatalogue(db);
    for (const TableDef& table : OfficeTables()) {
        if (table.CreatedByStep != 0 || catalog.HasTable(table.Name))
            continue;
        Transaction tx(db);
        TakeSchemaLock(db);
        if (!IsTableExist(db, table.Name))
            ExecSql(db, CreateTableSql(DialectOf(db), table, true));
        tx.Commit();
    }
    RunSteps(db, catalog, 1, 5, probe);
}

void RunUpgradeSteps(const QSqlDatabase& db, int first, int last, const UpgradeProbe& probe)
{
    RunSteps(db, ReadCatalogue(db), first, last, probe);
}

void UpgradeSecondGroup(const QSqlDatabase& db, const UpgradeProbe& probe)
{
    const CatalogueSnapshot catalog = ReadCatalogue(db);
    RunSteps(db, catalog, 6, 24, probe);
    CompleteSchema(db, catalog);
    CreateMissingIndexes(db, catalog);
}
