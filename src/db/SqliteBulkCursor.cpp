// The embedded store's bulk cursor: the statement prepared and stepped on the connection's own
// sqlite3 handle, its columns read as SQLite holds them.
#include "db/BulkCursor.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/SqliteDialect.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace {

// Wraps one prepared sqlite3 statement: Next steps it and the column readers read the current row,
// so they hold only after Next returned true.
class SqliteBulkCursor : public BulkCursor {
public:
    SqliteBulkCursor(const QSqlDatabase& db, const QString& sql, const QVariantList& params)
        : db_(db), sql_(sql)
    {
        handle_ = SqliteHandle(db);
        if (!handle_)
            throw DbError("0", "The database connection is not open");
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* prepared = nullptr;
        const int result =
            sqlite3_prepare_v2(handle_, text.constData(), int(text.size()), &prepared, nullptr);
        // Ownership is taken before Check, so a failure while preparing or binding still finalizes
        // whatever was prepared when the half-built object's members are destroyed.
        statement_.reset(prepared);
        Check(result);
        // SQLite numbers parameters from 1, so params.at(0) binds to the first mark.
        for (int i = 0; i < params.size(); ++i)
            Check(Bind(i + 1, params.at(i)));
    }

    bool Next() override
    {
        const int result = sqlite3_step(statement_.get());
        if (result == SQLITE_ROW)
            return true;
        // Any code but a row or the end, such as busy or an I/O error, is not SQLITE_OK and so
        // throws.
        if (result != SQLITE_DONE)
            Check(result);
        return false;
    }
    bool IsNull(int column) const override
    {
        return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
    }
    qint64 Int(int column) const override { return sqlite3_column_int64(statement_.get(), column); }
    double Double(int column) const override
    {
        return sqlite3_column_double(statement_.get(), column);
    }
    // The text is fetched before its length, as SQLite asks; the view points into SQLite's buffer
    // and holds only until the next step.
    QByteArrayView Bytes(int column) const override
    {
        const auto* text =
            reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
        return {text, sqlite3_column_bytes(statement_.get(), column)};
    }

private:
    // The engine's result code travels as the error's native code, beside the handle's own
    // message.
    void Check(int result) const
    {
        if (result != SQLITE_OK)
            ThrowBulkFailure(db_,
                             QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(handle_)),
                                       QSqlError::StatementError, QString::number(result)),
                             sql_);
    }

    // Null goes first whatever its type; 32- and 64-bit integers bind as int64, and
    // SQLITE_TRANSIENT makes SQLite copy the text because the QByteArray ends with the case. Any
    // other type, bool included, throws std::invalid_argument.
    int Bind(int at, const QVariant& value)
    {
        if (value.isNull())
            return sqlite3_bind_null(statement_.get(), at);
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
            return sqlite3_bind_int64(statement_.get(), at, value.toLongLong());
        case QMetaType::Double:
            return sqlite3_bind_double(statement_.get(), at, value.toDouble());
        case QMetaType::QString: {
            const QByteArray text = value.toString().toUtf8();
            return sqlite3_bind_text(statement_.get(), at, text.constData(), int(text.size()),
                                     SQLITE_TRANSIENT);
        }
        default:
            throw std::invalid_argument("a value of this type cannot be bound for a bulk read");
        }
    }

    QSqlDatabase db_;
    QString sql_;
    sqlite3* handle_ = nullptr;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr,
                                                                          &sqlite3_finalize};
};

} // namespace

std::unique_ptr<BulkCursor> SqliteDialect::OpenBulk(const QSqlDatabase& db, const QString& sql,
                                                    const QVariantList& params) const
{
    return std::make_unique<SqliteBulkCursor>(db, sql, params);
}
