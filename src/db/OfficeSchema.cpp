// The office database's tables as data.
#include "db/OfficeSchema.h"

#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/Probes.h"
#include "db/ProgramSteps.h"
#include "db/SchemaLock.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "db/Transaction.h"
#include "text/TextMatch.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The value that old rows get when an upgrade step adds the date columns PaidUpto and BillDate to
// Master. It is zeros separated by the division sign (U+00F7).
const QString kNoDate = QStringLiteral("0000\u00F700\u00F700");

// Shorthand for KeyColumn: an int primary key that the starting form of its table already has.
ColumnDef Key(const char* name)
{
    return KeyColumn(name);
}

// Shorthand for PlainColumn: a column with step 0, so CreateTableSql's original form includes it.
ColumnDef Col(const char* name, const char* type)
{
    return PlainColumn(name, type);
}

// A column that upgrade step `step` adds to older books, with the value old rows get.
ColumnDef Added(const char* name, const char* type, int step, QVariant oldRows)
{
    // A nonzero step keeps the column out of the original form that CreateTableSql builds. oldRows
    // is stored with the definition; AddColumnSql does not put it into its SQL.
    return {name, type, step, std::move(oldRows)};
}

// Voucher lines: the only store of transactions.
void AddVoucherTables(std::deque<TableDef>& t)
{
    // Index_Rec is the key. The columns from ClaimR onward are missing from the original form;
    // each joins Master at the step shown.
    t.push_back({"Master",
                 {Key("Index_Rec"),
                  Col("Rec_No", "int"),
                  Col("Voucher_No", "int"),
                  Col("Vno", "text(15)"),
                  Col("VC", "text(1)"),
                  Col("Vtype", "text(20)"),
                  Col("Status", "text(10)"),
                  Col("Date", "text(10)"),
                  Col("Code", "int"),
                  Col("Debit", "float"),
                  Col("Credit", "float"),
                  Col("PQty", "float"),
                  Col("SQty", "float"),
                  Col("Rate", "float"),
                  Col("Unit", "text(20)"),
                  Col("Particular", "text(100)"),
                  Col("Remarks", "text(500)"),
                  Col("ChequeNo", "text(20)"),
                  Col("PaidTo", "text(100)"),
                  Col("BillNo", "text(1000)"),
                  Col("CBillNo", "text(1000)"),
                  Col("Bill2", "int"),
                  Col("CID", "int"),
                  Col("Bid", "int"),
                  Col("UID", "int"),
                  Col("Fyear", "int"),
                  Col("AcType", "text(2)"),
                  Col("AcName", "text(100)"),
                  Col("SubCode", "int"),
                  Added("ClaimR", "int", 3, 0),
                  Added("aCode", "int", 4, 0),
                  Added("CareOf", "int", 6, 0),
                  Added("DartaNo", "int", 12, 0),
                  Added("PaidUpto", "text(10)", 18, kNoDate),
                  Added("PONo", "int", 19, 0),
                  Added("PurBillNo", "text(15)", 19, "0"),
                  Added("BillDate", "text(10)", 19, kNoDate)}});
}

// The four levels of the chart of accounts.
void AddChartTables(std::deque<TableDef>& t)
{
    // Each table after the first carries the key of the one before it (Ledger.DID,
    // SubLedger.LCode, Acc.SubCode), and BuildIndexes indexes each of these linking columns.
    t.push_back(
        {"Default",
         {Key("DID"), Col("Name", "text(50)"), Col("Type", "text(2)"), Col("Stock", "bit")}});
    t.push_back({"Ledger",
                 {Key("Lcode"), Col("DID", "int"), Col("Name", "text(50)"), Col("Type", "text(2)"),
                  Col("Stock", "bit"), Added("SortNo", "float", 11, 0.0)}});
    t.push_back({"SubLedger",
                 {Key("SubCode"), Col("LCode", "int"), Col("Name", "text(50)"),
                  Col("Type", "text(2)"), Col("Stock", "bit"), Col("SubBill", "bit"),
                  Col("CGS", "bit"), Col("Anusuchi", "text(20)"), Added("ClaimAc", "bit", 3, 0),
                  Added("CareOf", "int", 6, 0), Added("Budget", "int", 7, 0),
                  Added("SortNo", "float", 10, 0.0), Added("AcNum", "text(15)", 15, "0")}});
    t.push_back({"Acc",
                 {Key("Accode"),
                  Col("SubCode", "int"),
                  Col("Name", "text(60)"),
                  Col("ACTYPE", "text(2)"),
                  Col("Stock", "bit"),
                  Col("Bcom", "int"),
                  Col("pInfo", "int"),
                  Col("Title", "text(50)"),
                  Col("Address", "text(50)"),
                  Col("Phone", "text(40)"),
                  Col("Remarks", "text(254)"),
                  Col("PAN", "text(15)"),
                  Col("Bank", "text(50)"),
                  Col("Vehicle", "text(80)"),
                  Col("Unit", "text(20)"),
                  Col("Qty", "float"),
                  Col("BigUnit", "text(20)"),
                  Col("SmallUnit", "text(20)"),
                  Col("BigUnitNo", "float"),
                  Col("SmallUnitNo", "float"),
                  Col("Prate", "float"),
                  Col("Srate", "float"),
                  Col("MBalance", "float"),
                  Col("AFB", "bit"),
                  Col("Opening_Dr", "float"),
                  Col("Opening_Cr", "float"),
                  Col("Budget_Dr", "float"),
                  Col("Budget_Cr", "float"),
                  Col("Alias", "text(60)"),
                  Col("MemID", "int"),
                  Col("GroupID", "int"),
                  Added("WB", "int", 8, 0),
                  Added("SortNo", "float", 9, 0.0),
                  Added("BillRate", "float", 14, 0.0),
                  Added("AcNum", "text(15)", 15, "0"),
                  Added("Disable", "int", 21, 0),
                  Added("VID", "int", 22, 0)}});
}

// The fiscal years, the offices, the posting lock and its confirmations, bills, users, the
// applied branch and the options.
void AddOfficeTables(std::deque<TableDef>& t)
{
    // Sn is spelled out as a full ColumnDef with Key set, so it is the primary key, the same as
    // Key("Sn") would give.
    t.push_back({"YearSetting",
                 {{"Sn", "int", 0, {}, true},
                  Col("FYear", "text(10)"),
                  Col("Dfrom", "text(10)"),
                  Col("Dto", "text(10)"),
                  Col("Using", "bit")}});
    t.push_back({"Company",
                 {Key("CID"), Col("Name", "text(120)"), Col("Address", "text(80)"),
                  Col("Phone", "text(48)"), Col("Pan", "text(20)"), Col("RegdNo", "text(20)"),
                  Col("ServerName", "text(100)"), Col("Dbase", "text(100)"), Col("Using", "bit"),
                  Col("NameNep", "text(255)"), Col("AddressNep", "text(255)")}});
    // A committed row is a posting lock left by hand or by an older copy of the program (this
    // one writes none); Holder, which names the workstation that wrote a row, stays in the
    // books (the program's own upgrade step 2 adds it to older books).
    t.push_back({"IsFree", {Col("Free", "int"), Col("Holder", "text(100)")}});
    // One row per workstation (its server connection's name), written after each posting by a
    // durable transaction of its own, whose commit puts the posting on disk; the count only
    // makes each confirmation a write (the program's own upgrade step 3 adds the table).
    t.push_back({"PostingConfirm",
                 {{"Workstation", "text(100)", 0, {}, true}, Col("Confirmed", "bigint")}});
    // Has no key. Lookups by voucher and year go through IX_BillRecord_Voucher.
    t.push_back(
        {"BillRecord",
         {Col("Vno", "int"), Col("Accode", "int"), Col("bDate", "text(10)"), Col("bFrom", "int"),
          Col("bTo", "int"), Col("bCancel", "text(1000)"), Col("Fyear", "int")}});
    t.push_back({"Password",
                 {Key("UID"), Col("UName", "text(50)"), Col("Password", "text(128)"),
                  Col("Super", "bit")}});

    // The applied branch and the options (the start-up reads them; the lists of branches and
    // counters are the administration's own tables).
    t.push_back({"Branch", {Col("SN", "int"), Col("Name", "text(30)")}});
    // Six flag columns with no key. The table holds whatever rows are written to it.
    t.push_back({"Options",
                 {Col("op1", "bit"), Col("op2", "bit"), Col("op3", "bit"), Col("op4", "bit"),
                  Col("op5", "bit"), Col("op6", "bit")}});
}

// Bill pads.
void AddBillPadTables(std::deque<TableDef>& t)
{
    // The bill pad tables gained Fyear at step 16. Rows that existed before that step take 1 as
    // their year.
    t.push_back(
        {"TblBill",
         {Col("TranID", "int"), Key("PADID"), Col("date", "text(10)"), Col("billID", "int"),
          Col("From", "int"), Col("To", "int"), Col("rate", "float"), Col("amount", "float"),
          Col("qty", "int"), Col("remarks", "text(30)"), Added("Fyear", "int", 16, 1)}});
    t.push_back({"tblBillStock",
                 {Key("ID"), Col("TRANID", "int"), Col("PADID", "int"), Col("From", "int"),
                  Col("To", "int"), Col("PADCAPACITY", "int"), Added("Fyear", "int", 16, 1)}});
    t.push_back({"TBLTRANSACTION",
                 {Key("ID"), Col("padid", "int"), Col("tranid", "int"), Col("date", "text(10)"),
                  Col("Acid", "int"), Col("From", "int"), Col("To", "int"), Col("rate", "float"),
                  Col("amount", "float"), Col("Tqty", "int"), Col("REMARKS", "text(30)"),
                  Col("TYPE", "text(10)"), Col("VNO", "int"), Added("Fyear", "int", 16, 1)}});
    t.push_back({"TblCIB",
                 {Key("ID"), Col("date", "text(10)"), Col("padid", "int"), Col("Acid", "int"),
                  Col("tranid", "int"), Col("From", "int"), Col("To", "int"),
                  Col("PADCAPACITY", "int"), Added("Fyear", "int", 16, 1)}});
}

// Stores.
void AddStoreTables(std::deque<TableDef>& t)
{
    // Stores has a key; TranStores has none.
    t.push_back({"Stores", {Key("sn"), Col("Name", "text(15)")}});
    t.push_back({"TranStores",
                 {Col("Code", "int"), Col("Sqty", "float"), Col("Rqty", "float"),
                  Col("Unit", "text(20)")}});
}

// Tables that upgrade steps create in older books.
void AddUpgradeStepTables(std::deque<TableDef>& t)
{
    // The number after the columns is the step that creates the table in older books. CurVoucher
    // comes in with step 1 in its original form, so its aCode column arrives separately, at step
    // 4.
    t.push_back({"CurVoucher",
                 {Col("SN", "int"), Col("tDate", "text(10)"), Col("Vno", "text(15)"),
                  Col("Debit", "float"), Col("Credit", "float"), Col("UID", "int"),
                  Col("Fyear", "int"), Added("aCode", "int", 4, 0)},
                 1});
    // The last two members are the seed columns and seed rows. CreateOfficeTable inserts the
    // single row (1, "CMV") right after it creates the table.
    t.push_back({"Valuation",
                 {Col("SN", "int"), Col("Method", "text(30)")},
                 2,
                 {"SN", "Method"},
                 {{1, "CMV"}}});
    t.push_back({"SecondaryDatabase",
                 {Col("ServerName", "text(30)"), Col("DName", "text(50)"),
                  Col("UserName", "text(30)"), Col("Password", "text(30)")},
                 5});
    t.push_back({"AmDetails",
                 {Col("SN", "int"), Col("Accode", "int"), Col("tDate", "text(10)"),
                  Col("LoanAmt", "float"), Col("Installment", "float"), Col("Principal", "float"),
                  Col("Interest", "float"), Col("Balance", "float")},
                 17});
    t.push_back(
        {"Amortization",
         {Col("SN", "int"), Col("Accode", "int"), Col("tDate", "text(10)"), Col("Loan", "float"),
          Col("Interest", "float"), Col("NOP", "int"), Col("LoanType", "text(20)"),
          Col("Period", "int"), Col("FixedBy", "text(20)"), Col("Payment", "float"),
          Col("TNOP", "int"), Col("TotalInt", "float"), Col("LDate", "text(10)")},
         17});
    t.push_back({"OtherSetting",
                 {Col("Monthly", "bit"), Col("P1", "float"), Col("p2", "float"), Col("p3", "float"),
                  Col("p4", "float")},
                 17});
    t.push_back({"PO",
                 {Key("SN"), Col("PNo", "int"), Col("Date", "text(10)"), Col("Code", "int"),
                  Col("Qty", "float"), Col("Unit", "text(15)"), Col("Rate", "float"),
                  Col("Amount", "float"), Col("UID", "int"), Col("Fyear", "int"),
                  Col("Description", "text(30)"), Col("Remarks", "text(100)"), Col("SID", "int")},
                 20});
    // "identity" maps to the dialect's own identity column type. ColumnTypeSql returns that type
    // before it would append PRIMARY KEY. FileDarta is added to this table by step 24, after the
    // table itself came with step 23.
    t.push_back({"CustomerListing",
                 {Col("SN", "identity"), Col("Fyear", "int"), Col("Name", "text(255)"),
                  Col("Address", "text(255)"), Col("Regd", "text(30)"), Col("PAN", "text(12)"),
                  Col("ContactPerson", "text(255)"), Col("ContactNumber", "text(255)"),
                  Col("ListID", "int"), Col("Remarks", "text(255)"),
                  Added("FileDarta", "text(30)", 24, "0")},
                 23});
    t.push_back({"CustomerOB", {Col("SN", "identity"), Col("Name", "text(255)")}, 23});
}

// The order of this deque is the order in which CreateStartingSchema creates missing tables.
// Tables that libraries register later go after these.
std::deque<TableDef> BuildTables()
{
    std::deque<TableDef> t;
    AddVoucherTables(t);
    AddChartTables(t);
    AddOfficeTables(t);
    AddBillPadTables(t);
    AddStoreTables(t);
    AddUpgradeStepTables(t);

    // How far the program's own upgrade steps have run; new books start at the latest.
    t.push_back({kProgramSchemaTable, {Col("Step", "int")}, 0, {"Step"}, {{LatestProgramStep()}}});
    return t;
}

// Each entry gives the index name, its table and its columns. An optional fourth member names a
// column whose serial value, as written by Dialect::SerialValueSql, is indexed as one more
// expression column after the plain ones.
std::deque<IndexDef> BuildIndexes()
{
    return {
        {"IX_Master_Fyear_Voucher", "Master", {"Fyear", "Voucher_No"}},
        {"IX_Master_Code_Date", "Master", {"Code", "Date"}},
        {"IX_Master_Date", "Master", {"Date"}},
        {"IX_Master_Code_Sums", "Master", {"Code", "Fyear", "Debit", "Credit"}},
        // The final reports' sums of a period: per account and year, up to an end date.
        {"IX_Master_Code_Fyear_Date_Sums", "Master", {"Code", "Fyear", "Date", "Debit", "Credit"}},
        // An account's money and stock up to a date (the inventory voucher's balance tip).
        {"IX_Master_Code_Date_Sums", "Master", {"Code", "Date", "Debit", "Credit", "PQty", "SQty"}},
        // An account's money in one branch up to a date (the day book's cash brought forward).
        {"IX_Master_Code_Bid_Date_Sums",
         "Master",
         {"Code", "Bid", "Date", "Vtype", "Debit", "Credit"}},
        // The next class serial: per branch, and over all branches.
        {"IX_Master_BranchSerial", "Master", {"Fyear", "VC", "Bid"}, "Vno"},
        {"IX_Master_ClassSerial", "Master", {"Fyear", "VC"}, "Vno"},
        {"IX_Master_UID", "Master", {"UID"}},
        // The stock reports' pass: an item's lines by date, voucher and line (a voucher keeps
        // its place in its day through an edit), with all that it reads (the unit, by which a
        // line in the small unit counts in big units, among it).
        {"IX_Master_Stock_Day",
         "Master",
         {"Code", "Date", "Fyear", "Voucher_No", "Index_Rec", "Vtype", "PQty", "SQty", "Rate",
          "Debit", "Credit", "Unit"}},
        {"IX_Acc_SubCode", "Acc", {"SubCode"}},
        {"IX_Acc_Name", "Acc", {"Name"}},
        {"IX_SubLedger_LCode", "SubLedger", {"LCode"}},
        {"IX_Ledger_DID", "Ledger", {"DID"}},
        {"IX_BillRecord_Voucher", "BillRecord", {"Vno", "Fyear"}},
        {"IX_PO_Number", "PO", {"Fyear", "PNo"}},
    };
}

// The catalogue starts with the database layer's own part; libraries add theirs at start-up.
struct Catalogue {
    // Both lists are built on the first call of TheCatalogue. Because the catalogue is a
    // function-local static, that first build happens once.
    std::deque<TableDef> Tables = BuildTables();
    std::deque<IndexDef> Indexes = BuildIndexes();
};

// Every reader and RegisterSchemaTables go through this one instance.
Catalogue& TheCatalogue()
{
    static Catalogue catalogue;
    return catalogue;
}

} // namespace

// An int column with step 0 and no value for old rows, marked as the key.
ColumnDef KeyColumn(const QString& name)
{
    return {name, "int", 0, {}, true};
}

// Leaves the step, the old-rows value and the key flag at their defaults.
ColumnDef PlainColumn(const QString& name, const QString& type)
{
    return {name, type};
}

// These are references into deques. Because push_back on a deque keeps references to existing
// elements valid, pointers returned by FindOffice* still hold after RegisterSchemaTables adds
// entries.
const std::deque<TableDef>& OfficeTables()
{
    return TheCatalogue().Tables;
}

const std::deque<IndexDef>& OfficeIndexes()
{
    return TheCatalogue().Indexes;
}

// A table or index whose name matches one already in the catalogue, ignoring case, is dropped.
// Whichever definition was registered first stays; the database layer's own definitions are in the
// catalogue before any registration.
void RegisterSchemaTables(std::vector<TableDef> tables, std::vector<IndexDef> indexes)
{
    Catalogue& catalogue = TheCatalogue();
    for (TableDef& table : tables)
        if (!FindOfficeTable(table.Name))
            catalogue.Tables.push_back(std::move(table));
    for (IndexDef& index : indexes) {
        // Indexes are matched by name only, so an index with a known name but a different table or
        // different columns is not added.
        const bool known = std::any_of(
            catalogue.Indexes.begin(), catalogue.Indexes.end(),
            [&](const IndexDef& existing) { return EqualsNoCase(existing.Name, index.Name); });
        if (!known)
            catalogue.Indexes.push_back(std::move(index));
    }
}

// Scans the deque in order and compares names without regard to case. It returns the first match,
// or null when there is none.
const TableDef* FindOfficeTable(const QString& name)
{
    for (const TableDef& t : OfficeTables())
        if (EqualsNoCase(t.Name, name))
            return &t;
    return nullptr;
}

// Returns null when either the table or the column is unknown.
const ColumnDef* FindOfficeColumn(const QString& table, const QString& column)
{
    const TableDef* t = FindOfficeTable(table);
    if (!t)
        return nullptr;
    for (const ColumnDef& c : t->Columns)
        if (EqualsNoCase(c.Name, column))
            return &c;
    return nullptr;
}

// Only a type of the form text(n) has a width. For example, Master's Particular, "text(100)",
// gives 100, while "int", "float" or an unknown column gives 0.
int ColumnWidth(const QString& table, const QString& column)
{
    static const QRegularExpression text(R"(^text\((\d+)\)$)");
    const ColumnDef* c = FindOfficeColumn(table, column);
    if (!c)
        return 0;
    const auto m = text.match(c->Type);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Maps the catalogue's type names to SQL types. The slice mid(4) keeps the parentheses, so
// "text(15)" becomes "varchar(15)". Any other type name throws a DbError with code "0".
QString ColumnTypeSql(const Dialect& dialect, const ColumnDef& column)
{
    const QString& type = column.Type;
    QString sql;
    if (type == "identity")
        return dialect.IdentityColumnType();
    if (type == "int")
        sql = "integer";
    else if (type == "bigint")
        sql = "bigint";
    else if (type == "float")
        sql = "double precision";
    else if (type == "bit")
        sql = "smallint";
    else if (type.startsWith("text("))
        sql = "varchar" + type.mid(4);
    else
        throw DbError("0", "Unknown column type " + type);
    if (column.Key)
        sql += " PRIMARY KEY";
    return sql;
}

// When originalForm is true, every column that an upgrade step adds is left out, which gives the
// table as older books had it before their steps ran. When it is false, the table gets all its
// columns.
QString CreateTableSql(const Dialect& dialect, const TableDef& table, bool originalForm)
{
    QStringList columns;
    for (const ColumnDef& c : table.Columns)
        if (!originalForm || c.AddedByStep == 0)
            columns << QuoteName(c.Name) + ' ' + ColumnTypeSql(dialect, c);
    return "CREATE TABLE " + QuoteName(table.Name) + " (" + columns.join(", ") + ')';
}

// The new column gets no default here, so rows that already exist are not given the definition's
// old-rows value by this statement.
QString AddColumnSql(const QString& table, const Dialect& dialect, const ColumnDef& column)
{
    ColumnDef plain = column;
    plain.Key = false; // a key only comes with the table
    return "ALTER TABLE " + QuoteName(table) + " ADD COLUMN " + QuoteName(column.Name) + ' ' +
           ColumnTypeSql(dialect, plain);
}

// IF NOT EXISTS lets the same index be created again without error. The index name goes in as
// written, while the table and column names go through QuoteName. For IX_Master_ClassSerial the
// column list is Fyear, VC and then the parenthesised serial expression of Vno.
QString CreateIndexSql(const Dialect& dialect, const IndexDef& index)
{
    QStringList columns;
    for (const QString& c : index.Columns)
        columns << QuoteName(c);
    if (!index.SerialOf.isEmpty())
        columns << '(' + dialect.SerialValueSql(QuoteName(index.SerialOf)) + ')';
    return QString(index.Unique ? "CREATE UNIQUE INDEX" : "CREATE INDEX") + " IF NOT EXISTS " +
           index.Name + " ON " + QuoteName(index.Table) + " (" + columns.join(", ") + ')';
}

// Creates the table in full form, not the original form. Then it inserts each seed row as its own
// statement, binding by position to SeedColumns, and only after that builds every catalogue index
// whose table matches the name, ignoring case.
void CreateOfficeTable(const QSqlDatabase& db, const TableDef& table)
{
    ExecSql(db, CreateTableSql(DialectOf(db), table));
    if (!table.SeedRows.empty()) {
        QStringList columns;
        QStringList marks;
        for (const QString& c : table.SeedColumns) {
            columns << QuoteName(c);
            marks << "?";
        }
        const QString insert = "INSERT INTO " + QuoteName(table.Name) + " (" + columns.join(", ") +
                               ") VALUES (" + marks.join(", ") + ')';
        for (const QVariantList& row : table.SeedRows)
            RunSql(db, insert, row);
    }
    // An index listed for a table that is neither in the catalogue nor created here is never built
    // by this function.
    for (const IndexDef& index : OfficeIndexes())
        if (EqualsNoCase(index.Table, table.Name))
            ExecSql(db, CreateIndexSql(DialectOf(db), index));
}

// Creates only the tables that do not exist yet. An existing table is left as it is: no columns
// are added to it and none of its indexes are created here. All the creations are committed
// together at the end.
void CreateStartingSchema(const QSqlDatabase& db)
{
    // The schema lock is taken after the transaction begins and before any existence check, so
    // each check and creation comes after it.
    Transaction tx(db);
    TakeSchemaLock(db);
    for (const TableDef& table : OfficeTables())
        if (!IsTableExist(db, table.Name))
            CreateOfficeTable(db, table);
    tx.Commit();
}
