// The books' tables, columns and indexes as one read of the engine's catalogue gives them, so
// that code which must adapt to older books asks once instead of once per name.
#pragma once

#include <QSet>
#include <QSqlDatabase>
#include <QString>

// Names are kept lower-cased ("table.column" for columns) and compared without regard to
// ASCII letter case.
struct CatalogueSnapshot {
    QSet<QString> Tables;
    QSet<QString> Columns;
    QSet<QString> Indexes;

    bool HasTable(const QString& table) const { return Tables.contains(table.toLower()); }
    bool HasColumn(const QString& table, const QString& column) const
    {
        return Columns.contains(table.toLower() + '.' + column.toLower());
    }
    bool HasIndex(const QString& index) const { return Indexes.contains(index.toLower()); }
};

// One statement (Dialect::CatalogueSql). Throws DbError.
CatalogueSnapshot ReadCatalogue(const QSqlDatabase& db);
