// "Name begins with" and "text occurs in" conditions in SQL.
#include "db/PrefixMatch.h"

#include "text/TextMatch.h"

namespace {

// The condition of a text longer than every value of its column: it holds for no row.
SqlCondition NoRow()
{
    return {QStringLiteral("0 = ?"), 1};
}

} // namespace

QString EscapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == '\\' || c == '%' || c == '_')
            out += '\\';
        out += c;
    }
    return out;
}

SqlCondition BeginsWith(const QString& column, int width, const QString& prefix, bool ignoreCase)
{
    if (prefix.size() > width)
        return NoRow();
    if (ignoreCase)
        return {"upper(" + column + ") LIKE ? ESCAPE '\\'", EscapeLike(AsciiUpper(prefix)) + '%'};
    return {column + " LIKE ? ESCAPE '\\'", EscapeLike(prefix) + '%'};
}

SqlCondition Contains(const QString& column, int width, const QString& text)
{
    if (text.size() > width)
        return NoRow();
    return {column + " LIKE ? ESCAPE '\\'", '%' + EscapeLike(text) + '%'};
}
