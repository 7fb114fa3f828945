// Units and stores: the two name lists and their rename and delete rules.
#include "inventory/UnitsAndStores.h"

#include "app/FiscalYears.h"
#include "core/Prompt.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "db/Transaction.h"

#include <optional>

namespace {
// The row's stored name; none when the serial is not in the list.
std::optional<QString> StoredName(const QSqlDatabase& db, const QString& table, int sn)
{
    const auto rows = RowsSql(db, "SELECT Name FROM " + table + " WHERE sn = ?", {sn});
    if (rows.empty())
        return std::nullopt;
    return rows.front().at(0).toString();
}

// The refusal of a name for the row of that serial (0 when adding), or "".
QString RefuseName(const QSqlDatabase& db, const QString& table, const QString& name, int sn,
                   const QString& emptyMessage)
{
    if (name.isEmpty())
        return emptyMessage;
    const auto others =
        RowsSql(db, "SELECT sn FROM " + table + " WHERE Name = ? AND sn <> ? LIMIT 1", {name, sn});
    return others.empty() ? QString() : kNameInListMessage;
}

// The words that refuse deleting the name while something has it as its unit, letter case
// counting as it does in the lists: a purchase order or a store transfer, named; a voucher line
// or an item (its opening, big or small unit), kNameInUseMessage. "" when nothing has it.
QString UnitUse(const QSqlDatabase& db, const QString& name)
{
    if (IsValueUsed(db, "Master", "Unit", name, true) ||
        !RowsSql(db,
                 "SELECT Accode FROM Acc WHERE Unit = ? OR BigUnit = ? OR SmallUnit = ? LIMIT 1",
                 {name, name, name})
             .empty())
        return kNameInUseMessage;
    const std::vector<SqlRow> order =
        RowsSql(db, "SELECT PNo, Fyear FROM PO WHERE Unit = ? ORDER BY Fyear, PNo LIMIT 1", {name});
    if (!order.empty())
        return QString("This Name can not be deleted because purchase order No %1 of the fiscal "
                       "year %2 orders in it.")
            .arg(order.front().at(0).toInt())
            .arg(FyearInMessage(db, order.front().at(1).toInt()));
    const std::vector<SqlRow> moved = RowsSql(db,
                                              "SELECT a.Name, t.Sqty, t.Rqty FROM TranStores t "
                                              "LEFT JOIN Acc a ON a.Accode = t.Code WHERE "
                                              "t.Unit = ? ORDER BY t.Code LIMIT 1",
                                              {name});
    if (!moved.empty())
        return QString("This Name can not be deleted because a store transfer of the item %1 (%2 "
                       "sent, %3 received) is in it.")
            .arg(LegacyInMessage(moved.front().at(0).toString()))
            .arg(moved.front().at(1).toDouble())
            .arg(moved.front().at(2).toDouble());
    return {};
}
} // namespace

QString StockListTable(StockList list)
{
    return list == StockList::Units ? kUnitTable : kStoreTable;
}

std::vector<StockListEntry> LoadStockList(const QSqlDatabase& db, StockList list)
{
    std::vector<StockListEntry> entries;
    for (const SqlRow& r :
         RowsSql(db, "SELECT sn, Name FROM " + StockListTable(list) + " ORDER BY sn"))
        entries.push_back({r.at(0).toInt(), r.at(1).toString()});
    return entries;
}

QString StockListLineText(const StockListEntry& entry)
{
    return QString("%1\t%2").arg(entry.Sn, 3, 10, QChar('0')).arg(entry.Name);
}

QString AddStockListName(const QSqlDatabase& db, StockList list, const QString& name, int* newSn)
{
    const QString table = StockListTable(list);
    const QString trimmed = name.trimmed();
    Transaction tx(db);
    const QString refused = RefuseName(db, table, trimmed, 0, kEnterNameMessage);
    if (!refused.isEmpty())
        return refused;
    const int sn = GetNextId(db, table, "sn");
    RunSql(db, "INSERT INTO " + table + " (sn, Name) VALUES (?, ?)", {sn, trimmed});
    tx.Commit();
    if (newSn)
        *newSn = sn;
    return {};
}

QString RenameStockListName(const QSqlDatabase& db, StockList list, int sn, const QString& name)
{
    const QString table = StockListTable(list);
    const QString trimmed = name.trimmed();
    Transaction tx(db);
    const auto old = StoredName(db, table, sn);
    if (!old)
        return kSelectNameMessage;
    const QString refused = RefuseName(db, table, trimmed, sn, kSelectNameMessage);
    if (!refused.isEmpty())
        return refused;
    RunSql(db, "UPDATE " + table + " SET Name = ? WHERE sn = ?", {trimmed, sn});
    if (list == StockList::Units && *old != trimmed) {
        RunSql(db, "UPDATE Master SET Unit = ? WHERE Unit = ?", {trimmed, *old});
        RunSql(db, "UPDATE TranStores SET Unit = ? WHERE Unit = ?", {trimmed, *old});
        RunSql(db, "UPDATE PO SET Unit = ? WHERE Unit = ?", {trimmed, *old});
        for (const char* column : {"Unit", "BigUnit", "SmallUnit"})
            RunSql(db, QString("UPDATE Acc SET %1 = ? WHERE %1 = ?").arg(column), {trimmed, *old});
    }
    tx.Commit();
    return {};
}

QString StockListNameUse(const QSqlDatabase& db, StockList list, int sn)
{
    const auto name = StoredName(db, StockListTable(list), sn);
    if (!name)
        return {};
    // A name stored with blanks around it is tested as typed lines may hold it, and without.
    QString use = UnitUse(db, *name);
    if (use.isEmpty() && name->trimmed() != *name)
        use = UnitUse(db, name->trimmed());
    return use;
}

bool IsStockListNameUsed(const QSqlDatabase& db, StockList list, int sn)
{
    return !StockListNameUse(db, list, sn).isEmpty();
}

QString DeleteStockListName(const QSqlDatabase& db, StockList list, int sn)
{
    const QString table = StockListTable(list);
    Transaction tx(db);
    if (QString use = StockListNameUse(db, list, sn); !use.isEmpty())
        return use;
    RunSql(db, "DELETE FROM " + table + " WHERE sn = ?", {sn});
    tx.Commit();
    return {};
}
