// Reading many rows past the driver: the statement runs, with its values bound, on the
// session's own connection (so inside its transaction) through the engine's own interface,
// and each value is decoded straight into the program's types, without a QVariant per value.
// Worth it only for large results (hundreds of thousands of values); QtSql serves the rest.
// Errors are those of RunSql (db/Sql.h): DbError, ConnectionLostError on a lost link. Like a
// forward-only query, the rows are read to the end before another statement runs.
#pragma once

#include "db/BulkCursor.h"
#include "db/Sql.h"
#include "money/Money.h"

#include <QString>

#include <memory>

class BulkRows {
public:
    // Runs the statement (the program's own text, values bound in order for its "?" marks;
    // integers, doubles and texts).
    BulkRows(const QSqlDatabase& db, const QString& sql, const SqlParams& params = {});

    // Steps to the next row: true on a row, false at the end. Throws DbError.
    bool Next() { return cursor_->Next(); }

    bool IsNull(int column) const { return cursor_->IsNull(column); }
    // An integer (a code, a number, a count); Null reads 0.
    qint64 Int(int column) const { return cursor_->Int(column); }
    // A number as the engine holds it (a quantity, a sum to be rounded later); Null reads 0.
    double Double(int column) const { return cursor_->Double(column); }
    // An amount as AmountOf reads it: Null is 0, the rupees are rounded to the paisa, and a
    // value that is no amount throws std::out_of_range.
    Money Amount(int column) const;
    // A text (a date, a code, a name in the legacy encoding); Null reads as a null string.
    QString Text(int column) const;
    // A text as Text reads it, into `text` with its room reused, so that a long read makes no
    // string for each value; Null reads as empty.
    void TextInto(int column, QString& text) const;
    // A text's UTF-8 bytes, valid until the next step (dates compare as these bytes).
    QByteArrayView Bytes(int column) const { return cursor_->Bytes(column); }

private:
    std::unique_ptr<BulkCursor> cursor_;
};
