// Text comparison rules. Names in the legacy Nepali encoding are equal only when exactly
// equal (upper and lower case are different letters there); where a rule compares without
// case, only the ASCII letters A to Z are folded.
#pragma once

#include <QString>
#include <QVariant>

// Upper-cases the ASCII letters a-z and leaves every other character as it is.
QString AsciiUpper(const QString& text);

// True when both texts are equal after folding ASCII letters only.
bool EqualsNoCase(const QString& a, const QString& b);

// True when text begins with prefix, ASCII letters folded.
bool StartsWithNoCase(const QString& text, const QString& prefix);

// Escapes "%", "_" and "\" of typed text for a LIKE pattern with ESCAPE '\'.
QString EscapeLike(const QString& text);

// A "name begins with" condition: the SQL fragment (with one "?") and the value to bind.
struct SqlCondition {
    QString Sql;
    QVariant Value;
};

// `column LIKE ? ESCAPE '\'` with the typed prefix escaped. With ignoreCase the ASCII letters
// are folded on both sides (upper() folds only ASCII letters on both engines as the books are
// set up), so the result is the same on SQLite and PostgreSQL.
SqlCondition BeginsWith(const QString& column, const QString& prefix, bool ignoreCase = false);
