// Quoting of identifiers.
#include "db/SqlName.h"

#include <QStringList>

QString QuoteName(const QString& name)
{
    // One spelling per reserved name, whatever the caller typed: PostgreSQL tells "From"
    // from "FROM" once quoted.
    static const QStringList reserved = {"Default", "Using", "From", "To"};
    for (const QString& word : reserved)
        if (name.compare(word, Qt::CaseInsensitive) == 0)
            return '"' + word + '"';
    return name;
}
