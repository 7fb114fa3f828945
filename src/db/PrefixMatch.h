// "Name begins with" conditions in SQL, under the text comparison rules of text/TextMatch.h:
// typed wildcards match only themselves, and only ASCII letters fold.
#pragma once

#include <QString>
#include <QVariant>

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
