// Units of measure (tblunit) and stores (Stores): the two short name lists of the stock side,
// with the next serial, the rename that follows a unit into the voucher lines, store transfers
// and items, and the in-use test that guards a delete.
#pragma once

#include "admin/Branches.h" // kNameInUseMessage, the refusal the branch lists give too

#include <QSqlDatabase>
#include <QString>

#include <vector>

enum class StockList { Units, Stores };

inline const QString kUnitTable = QStringLiteral("tblunit");
inline const QString kStoreTable = QStringLiteral("Stores");

// Adding with an empty name, renaming to an empty name, and a name another row has already.
inline const QString kEnterNameMessage = QStringLiteral("Enter the Name.");
inline const QString kSelectNameMessage = QStringLiteral("Select Item Name from the list.");
inline const QString kNameInListMessage = QStringLiteral("This Name is already in the list.");

struct StockListEntry {
    int Sn = 0;
    QString Name;
};

// The table that holds the list.
QString StockListTable(StockList list);

// The rows by serial.
std::vector<StockListEntry> LoadStockList(const QSqlDatabase& db, StockList list);

// "003", a TAB and the name.
QString StockListLineText(const StockListEntry& entry);

// Adds the name (without surrounding blanks) with the next serial. Returns "" when added, else
// the refusal: an empty name, or one the list holds already (letter case counts). Throws
// DbError.
QString AddStockListName(const QSqlDatabase& db, StockList list, const QString& name,
                         int* newSn = nullptr);

// Renames the row of that serial, refused as adding is (another row's name; its own is fine).
// A unit's new name also replaces the old one, as stored and in the same letter case, in every
// voucher line (Master.Unit), store transfer (TranStores.Unit), purchase-order line (PO.Unit)
// and item (Acc.Unit, BigUnit, SmallUnit), in the same transaction, so quantities, orders and
// items keep a listed unit. A serial no
// longer in the list is refused as an empty name is. Throws DbError.
QString RenameStockListName(const QSqlDatabase& db, StockList list, int sn, const QString& name);

// The words that refuse deleting the row while a voucher line, a purchase-order line, a store
// transfer or an item (Acc.Unit, BigUnit, SmallUnit) has its name as its unit, in the same letter
// case: an order or a transfer named, kNameInUseMessage for the others; "" when none has it.
// Stores are tested against the units too, as the name lists have always been guarded.
QString StockListNameUse(const QSqlDatabase& db, StockList list, int sn);
bool IsStockListNameUsed(const QSqlDatabase& db, StockList list, int sn);

// Deletes the row unless its name is in use; "" when deleted (or already gone), else the
// refusal (StockListNameUse). Throws DbError.
QString DeleteStockListName(const QSqlDatabase& db, StockList list, int sn);
