// "Name begins with" conditions in SQL.
#include "db/PrefixMatch.h"

#include "text/TextMatch.h"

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

SqlCondition BeginsWith(const QString& column, const QString& prefix, bool ignoreCase)
{
    if (ignoreCase)
        return {"upper(" + column + ") LIKE ? ESCAPE '\\'", EscapeLike(AsciiUpper(prefix)) + '%'};
    return {column + " LIKE ? ESCAPE '\\'", EscapeLike(prefix) + '%'};
}
