// The small generic readers every window uses: one value by key, the next number of a
// column, whether a value is used, a code by name, the duplicate test. Identifiers come from
// the program's own constants (reserved ones are quoted here); every value is bound. Missing
// rows and Null values never raise: each helper gives its fixed empty result.
#pragma once

#include <QSqlDatabase>
#include <QString>

struct Session;

// Text of column for the row whose keyColumn equals key: " " when the value is Null, ""
// when there is no row.
QString GetFieldValue(const QSqlDatabase& db, const QString& table, const QString& column,
                      const QString& keyColumn, int key);

// The column's numeric maximum plus 1; 1 when the table is empty or the maximum is Null.
int GetNextId(const QSqlDatabase& db, const QString& table, const QString& column);

// The highest value a whole-number column of this name holds in any table of the office
// catalogue that has one (and stands in the books), 0 when none holds a value: the number a
// new key must stay above, so that no number a row still names (a deleted year's or user's) is
// given again.
long long HighestInBooks(const QSqlDatabase& db, const QString& column);

// The column's numeric maximum plus 1 written with at least four digits ("0007", "12345");
// "0002" when the table is empty or the maximum is Null. (Column first, then table.)
QString GetNextIdText(const QSqlDatabase& db, const QString& column, const QString& table);

// True when some row's column equals the value: as text when quoted, else as a number.
bool IsValueUsed(const QSqlDatabase& db, const QString& table, const QString& column,
                 const QString& value, bool quoted);

// True when a row with the value exists and its column is not Null; numeric compares the
// numeric value of the text.
bool IsValueExist(const QSqlDatabase& db, const QString& table, const QString& column,
                  const QString& value, bool numeric);

// True when some row's column, as text, equals the value exactly (case and spaces count;
// Null never matches).
bool ScanTableForValue(const QSqlDatabase& db, const QString& table, const QString& column,
                       const QString& value);

// True when the row exists and its Stock flag is set.
bool IsStockFlagSet(const QSqlDatabase& db, const QString& table, const QString& keyColumn,
                    int key);

// The code (column) of the row whose Name is exactly name; 0 for an empty name (no query),
// no row or Null.
int GetCodeByName(const QSqlDatabase& db, const QString& table, const QString& column,
                  const QString& name);

// The separator of a pick-list entry "name ƒ alias".
inline const QString kAliasSeparator = QStringLiteral(" \u0192 ");

// As GetCodeByName, but a text holding "ƒ" is matched against Name, " ƒ " and Alias joined.
// (Text first, then table and column.)
int GetCodeByNameOrAlias(const QSqlDatabase& db, const QString& text, const QString& table,
                         const QString& column);

// True, after the message "The Same Record Already Exists.", when the value is taken: by any
// row when adding; when editing, by a row other than the record's own unchanged name
// (session.EditedUserName).
bool IsDuplicateRecord(const QSqlDatabase& db, const Session& session, const QString& table,
                       const QString& column, const QString& value, bool adding);
