// Reading many rows past the driver.
#include "db/BulkRows.h"

#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Dialect.h"

#include <QStringDecoder>

BulkRows::BulkRows(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    BeforeStatement(db, params);
    // The connection's dialect opens the cursor, and cursor_ owns it from here on.
    cursor_ = DialectOf(db).OpenBulk(db, sql, params);
}

Money BulkRows::Amount(int column) const
{
    // Null gives a zero Money; anything else goes through FromRupeesChecked, which may throw.
    return cursor_->IsNull(column) ? Money() : Money::FromRupeesChecked(cursor_->Double(column));
}

QString BulkRows::Text(int column) const
{
    if (cursor_->IsNull(column))
        return {};
    const QByteArrayView bytes = cursor_->Bytes(column);
    // Keeps Null (a null QString) apart from an empty text (an empty, non-null string).
    return bytes.isEmpty() ? QString("") : QString::fromUtf8(bytes);
}

void BulkRows::TextInto(int column, QString& text) const
{
    const QByteArrayView bytes = cursor_->Bytes(column);
    // A 3-byte UTF-8 character decodes to a single UTF-16 unit, so the buffer is cut down to the
    // units actually written. A Null reads as empty bytes and leaves the text empty.
    text.resize(bytes.size()); // UTF-16 takes no more units than UTF-8 takes bytes
    // Stateless: each value decodes on its own, with no partial sequence carried over from the one
    // before.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text.truncate(utf8.appendToBuffer(text.data(), bytes) - text.data());
}

void ThrowBulkFailure(const QSqlDatabase& db, const QSqlError& error, const QString& statement)
{
    const DbError failure = DbError::FromSql(error, statement);
    // A failure the dialect does not count as a lost link is thrown as it is. Otherwise the
    // connection is reopened, and ConnectionLostError records whether that worked.
    if (!DialectOf(db).IsConnectionLost(db, failure))
        throw failure;
    throw ConnectionLostError(failure, ReopenConnection(db));
}
