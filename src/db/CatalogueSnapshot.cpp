// The books' tables, columns and indexes in one read of the catalogue.
#include "db/CatalogueSnapshot.h"

#include "db/Dialect.h"
#include "db/Sql.h"

CatalogueSnapshot ReadCatalogue(const QSqlDatabase& db)
{
    CatalogueSnapshot snapshot;
    // In each row, column 0 is the kind and column 1 the name. A table row may also name one of
    // its columns in column 2.
    for (const SqlRow& row : RowsSql(db, DialectOf(db).CatalogueSql())) {
        const QString kind = row.at(0).toString();
        // Lower-cased because the Has* lookups lower their argument before they look.
        const QString name = row.at(1).toString().toLower();
        if (kind == "index") {
            snapshot.Indexes.insert(name);
            continue;
        }
        snapshot.Tables.insert(name);
        // A table appears once for each of its columns, but the set keeps it only once. A Null
        // column adds the table alone.
        if (!row.at(2).isNull())
            snapshot.Columns.insert(name + '.' + row.at(2).toString().toLower());
    }
    return snapshot;
}
