// The office database's tables as data: every table and column the program uses, with its
// type, the upgrade step that added it to older books, the value old rows receive then, and
// the indexes the reports need. The starting schema, the upgrade and the width of every input
// box are all read from here. A table belongs to the lowest layer whose code names it: the
// database layer holds every table that the upgrade steps, the start-up and the chart name;
// a library above adds the tables only it names through RegisterSchemaTables, from an
// explicit registration function that the program's start-up and the test support call.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <vector>

class Dialect;

// Column types: "int", "bigint", "float", "bit" (smallint: 0 false, other values true),
// "text(N)" (varchar of N characters) and "identity" (numbered by the engine).
struct ColumnDef {
    QString Name;
    QString Type;
    int AddedByStep = 0;        // 0: part of the table's original form
    QVariant OldRowsValue = {}; // value the upgrade gives old rows when it adds the column
    bool Key = false;           // primary key (numbered one above the highest)
};

struct TableDef {
    QString Name;
    std::vector<ColumnDef> Columns;
    int CreatedByStep = 0; // 0: one of the office's original tables
    QStringList SeedColumns = {};
    std::vector<QVariantList> SeedRows = {}; // rows a new table starts with
};

struct IndexDef {
    QString Name;
    QString Table;
    QStringList Columns;
    // When set, the index's last key is the serial value of this column
    // (Dialect::SerialValueSql), so that the numeric maximum of a class serial is one step.
    QString SerialOf = {};
    // A unique index in new books. Older books may repeat the key, so the upgrade gives them
    // a plain index of the same name.
    bool Unique = false;
};

// Shorthands for writing a catalogue: an int primary key (numbered one above the highest),
// and a column of the table's original form.
ColumnDef KeyColumn(const QString& name);
ColumnDef PlainColumn(const QString& name, const QString& type);

// The catalogue: the database layer's tables and indexes, then those the libraries added.
const std::deque<TableDef>& OfficeTables();
const std::deque<IndexDef>& OfficeIndexes();

// Adds a library's tables and indexes to the catalogue. A table or index whose name (in any
// letter case) is already there is left as it was, so registering twice changes nothing.
// Call at start-up, before books are opened (found tables are handed out by address).
void RegisterSchemaTables(std::vector<TableDef> tables, std::vector<IndexDef> indexes = {});

// The table of that name (ASCII letter case ignored), or nullptr.
const TableDef* FindOfficeTable(const QString& name);
const ColumnDef* FindOfficeColumn(const QString& table, const QString& column);

// Maximum number of characters a text column takes (input boxes use it as their maxLength);
// 0 for a column that is not text or not known.
int ColumnWidth(const QString& table, const QString& column);

// DDL of the program's own constants in one engine's dialect.
QString ColumnTypeSql(const Dialect& dialect, const ColumnDef& column);
// originalForm leaves out the columns that upgrade steps add.
QString CreateTableSql(const Dialect& dialect, const TableDef& table, bool originalForm = false);
QString AddColumnSql(const QString& table, const Dialect& dialect, const ColumnDef& column);
QString CreateIndexSql(const Dialect& dialect, const IndexDef& index);

// Creates a table in its full form with its seed rows and its indexes (inside the caller's
// transaction).
void CreateOfficeTable(const QSqlDatabase& db, const TableDef& table);

// Gives a new, empty office database every table, seed row and index at once, in one
// transaction. Tables that already exist are left as they are. Throws DbError.
void CreateStartingSchema(const QSqlDatabase& db);
