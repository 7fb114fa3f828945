// "Name begins with" and "text occurs in" conditions in SQL, under the text comparison rules of
// text/TextMatch.h: typed wildcards match only themselves, and only ASCII letters fold.
#pragma once

#include <QString>
#include <QVariant>

// Escapes "%", "_" and "\" of typed text for a LIKE pattern with ESCAPE '\'.
QString EscapeLike(const QString& text);

// A condition on typed text: the SQL fragment (with one "?") and the value to bind.
struct SqlCondition {
    QString Sql;
    QVariant Value;
};

// `column LIKE ? ESCAPE '\'` with the typed prefix escaped. With ignoreCase the ASCII letters
// are folded on both sides (upper() folds only ASCII letters on both engines as the books are
// set up), so the result is the same on SQLite and PostgreSQL.
// width is the width of the column searched (ColumnWidth): no value is longer, so a longer
// prefix gives a condition that no row meets, and the text never reaches the engine (SQLite
// refuses a pattern of more than 50,000 bytes as "too complex").
SqlCondition BeginsWith(const QString& column, int width, const QString& prefix,
                        bool ignoreCase = false);
// The width of a number searched as text (Dialect::NumberTextSql): an int's longest text, and an
// amount's (Money stays below 10^13 rupees; two decimals, a sign).
inline constexpr int kIntTextWidth = 11;
inline constexpr int kAmountTextWidth = 17;

// `column LIKE ? ESCAPE '\'` for the values in which the typed text occurs, taken literally;
// width as for BeginsWith.
SqlCondition Contains(const QString& column, int width, const QString& text);
