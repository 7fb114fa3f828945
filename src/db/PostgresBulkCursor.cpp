// A PostgreSQL server's bulk cursor: the statement sent on the connection's own libpq link with
// its values as text, the rows taken back in binary form and decoded by their column types.
#include "db/BulkCursor.h"
#include "db/DbError.h"
#include "db/PostgresDialect.h"

#include <QSqlDriver>
#include <QtEndian>

#include <libpq-fe.h>

#include <bit>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The column types the cursor reads (pg_type's numbers).
enum TypeOid : Oid {
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kFloat4 = 700,
    kFloat8 = 701,
    kChar = 1042,
    kVarchar = 1043,
};

// The program's "?" marks as the server's numbered ones; a mark inside a quoted literal or name
// stays as it is. Marks and quotes are single bytes in UTF-8.
QByteArray NumberedMarks(const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    QByteArray numbered;
    numbered.reserve(text.size() + 16);
    int mark = 0;
    char quote = 0;
    for (const char c : text) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '?') {
            numbered += '$' + QByteArray::number(++mark);
            continue;
        }
        numbered += c;
    }
    return numbered;
}

// A value as the text the server reads for its parameter's type; Null stays Null.
std::optional<QByteArray> ParameterText(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return QByteArray::number(value.toLongLong());
    case QMetaType::Double:
        return QByteArray::number(value.toDouble(), 'g', 17);
    case QMetaType::QString:
        return value.toString().toUtf8();
    default:
        throw std::invalid_argument("a value of this type cannot be bound for a bulk read");
    }
}

class PostgresBulkCursor : public BulkCursor {
public:
    PostgresBulkCursor(const QSqlDatabase& db, const QString& sql, const QVariantList& params)
    {
        PGconn* link = PostgresLinkOf(db);
        std::vector<std::optional<QByteArray>> texts;
        std::vector<const char*> values;
        texts.reserve(size_t(params.size()));
        for (const QVariant& value : params) {
            texts.push_back(ParameterText(value));
            values.push_back(texts.back() ? texts.back()->constData() : nullptr);
        }
        result_.reset(PQexecParams(link, NumberedMarks(sql).constData(), int(values.size()),
                                   nullptr, values.data(), nullptr, nullptr, /*binary=*/1));
        const ExecStatusType status = PQresultStatus(result_.get());
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
            ThrowBulkFailure(db, Failure(link), sql);
        rows_ = PQntuples(result_.get());
    }

    bool Next() override { return ++row_ < rows_; }
    bool IsNull(int column) const override { return PQgetisnull(result_.get(), row_, column); }

    qint64 Int(int column) const override
    {
        if (IsNull(column))
            return 0;
        const char* value = PQgetvalue(result_.get(), row_, column);
        switch (PQftype(result_.get(), column)) {
        case kInt2:
            return qFromBigEndian<qint16>(value);
        case kInt4:
            return qFromBigEndian<qint32>(value);
        case kInt8:
            return qFromBigEndian<qint64>(value);
        default:
            throw std::invalid_argument("this column holds no integer");
        }
    }

    double Double(int column) const override
    {
        if (IsNull(column))
            return 0;
        const char* value = PQgetvalue(result_.get(), row_, column);
        switch (PQftype(result_.get(), column)) {
        case kFloat4:
            return std::bit_cast<float>(qFromBigEndian<quint32>(value));
        case kFloat8:
            return std::bit_cast<double>(qFromBigEndian<quint64>(value));
        default:
            return double(Int(column));
        }
    }

    QByteArrayView Bytes(int column) const override
    {
        switch (PQftype(result_.get(), column)) {
        case kText:
        case kVarchar:
        case kChar:
        case kName:
            return {PQgetvalue(result_.get(), row_, column),
                    PQgetlength(result_.get(), row_, column)};
        default:
            throw std::invalid_argument("this column holds no text");
        }
    }

private:
    // The server's SQLSTATE and message; a failure the server did not answer (a lost link) has
    // no code, and libpq's own message.
    QSqlError Failure(PGconn* link) const
    {
        const PGresult* result = result_.get();
        const char* code = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        const char* message =
            result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        return QSqlError(QString(), QString::fromUtf8(message ? message : PQerrorMessage(link)),
                         QSqlError::StatementError, QString::fromUtf8(code ? code : ""));
    }

    std::unique_ptr<PGresult, decltype(&PQclear)> result_{nullptr, &PQclear};
    int rows_ = 0;
    int row_ = -1;
};

} // namespace

std::unique_ptr<BulkCursor> PostgresDialect::OpenBulk(const QSqlDatabase& db, const QString& sql,
                                                      const QVariantList& params) const
{
    return std::make_unique<PostgresBulkCursor>(db, sql, params);
}
