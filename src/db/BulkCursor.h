// An engine's own cursor over the rows of one bound statement, for the bulk reads that the
// driver's value-by-value conversion makes slow (db/BulkRows.h is the reader to use). Each
// dialect opens its own kind (Dialect::OpenBulk).
#pragma once

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

class BulkCursor {
public:
    virtual ~BulkCursor() = default;

    // Steps to the next row: true on a row, false at the end. Throws DbError.
    virtual bool Next() = 0;
    // Columns are read by their number from 0. SQLite converts a value of another type as it
    // does in SQL; PostgreSQL, whose columns are typed, throws std::invalid_argument for a
    // column the call cannot read.
    virtual bool IsNull(int column) const = 0;
    // The value of an integer column; Null reads 0.
    virtual qint64 Int(int column) const = 0;
    // The value of a numeric column (floating-point or integer); Null reads 0.
    virtual double Double(int column) const = 0;
    // The UTF-8 bytes of a text column, valid until the next step; Null reads empty.
    virtual QByteArrayView Bytes(int column) const = 0;
};

// Throws the engine's error (its own code as the number) as RunSql throws a failed
// statement's: DbError, or ConnectionLostError after opening a lost link again; the statement
// goes to the log.
[[noreturn]] void ThrowBulkFailure(const QSqlDatabase& db, const QSqlError& error,
                                   const QString& statement);
