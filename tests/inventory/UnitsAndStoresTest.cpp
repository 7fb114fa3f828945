// Units and stores: serials, the refusals of empty and listed names, a unit's rename reaching
// the voucher lines, store transfers, purchase orders and items in one transaction, and the
// delete guard that names the order or transfer holding a unit.
#include "inventory/UnitsAndStores.h"
#include "core/Prompt.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

namespace {
QStringList Names(const QSqlDatabase& db, StockList list)
{
    QStringList names;
    for (const StockListEntry& e : LoadStockList(db, list))
        names << StockListLineText(e);
    return names;
}

void Add(const QSqlDatabase& db, StockList list, const QStringList& names)
{
    for (const QString& name : names)
        ASSERT_EQ(AddStockListName(db, list, name), "") << name.toStdString();
}

void Transfer(const QSqlDatabase& db, const QString& unit)
{
    RunSql(db, "INSERT INTO TranStores (Code, Sqty, Rqty, Unit) VALUES (?, ?, ?, ?)",
           {5, 2.0, 0.0, unit});
}

int Count(const QSqlDatabase& db, const QString& table, const QString& unit)
{
    return ScalarSql(db, "SELECT count(*) FROM " + table + " WHERE Unit = ?", {unit}).toInt();
}

// An item with its opening unit (Acc.Unit) and its big and small units.
void Item(const QSqlDatabase& db, int code, const QString& unit, const QString& big,
          const QString& small)
{
    RunSql(db,
           "INSERT INTO Acc (Accode, Name, Stock, Unit, BigUnit, SmallUnit) "
           "VALUES (?, ?, 1, ?, ?, ?)",
           {code, QString("item %1").arg(code), unit, big, small});
}

// The item's three unit columns.
QStringList ItemUnits(const QSqlDatabase& db, int code)
{
    const auto rows =
        RowsSql(db, "SELECT Unit, BigUnit, SmallUnit FROM Acc WHERE Accode = ?", {code});
    if (rows.empty())
        return {};
    QStringList units;
    for (const QVariant& v : rows.front())
        units << v.toString();
    return units;
}
} // namespace

TEST(UnitsAndStores, SerialsFollowTheHighestAndDeletedOnesAreNotTakenAgain)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    int sn = 0;
    EXPECT_EQ(AddStockListName(db, StockList::Units, "kg", &sn), "");
    EXPECT_EQ(sn, 1);
    Add(db, StockList::Units, {"ltr", "pcs"});
    EXPECT_EQ(DeleteStockListName(db, StockList::Units, 2), "");
    Add(db, StockList::Units, {" box "});
    EXPECT_EQ(Names(db, StockList::Units), QStringList({"001\tkg", "003\tpcs", "004\tbox"}));
    // The stores are a list of their own.
    Add(db, StockList::Stores, {"kg"});
    EXPECT_EQ(Names(db, StockList::Stores), QStringList({"001\tkg"}));
}

TEST(UnitsAndStores, EmptyAndListedNamesAreRefused)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    Add(db, StockList::Units, {"kg", "ltr"});
    struct Case {
        int sn; // 0 adds
        QString name;
        QString refusal;
    };
    for (const Case& c : std::vector<Case>{{0, "", kEnterNameMessage},
                                           {0, "   ", kEnterNameMessage},
                                           {0, "kg", kNameInListMessage},
                                           {0, " ltr ", kNameInListMessage},
                                           {1, "", kSelectNameMessage},
                                           {1, "ltr", kNameInListMessage},
                                           {9, "new", kSelectNameMessage}}) {
        const QString refused = c.sn == 0 ? AddStockListName(db, StockList::Units, c.name)
                                          : RenameStockListName(db, StockList::Units, c.sn, c.name);
        EXPECT_EQ(refused, c.refusal) << c.sn << " '" << c.name.toStdString() << "'";
    }
    EXPECT_EQ(Names(db, StockList::Units), QStringList({"001\tkg", "002\tltr"}));

    // Letter case counts, and a row keeps its own name.
    EXPECT_EQ(AddStockListName(db, StockList::Units, "Kg"), "");
    EXPECT_EQ(RenameStockListName(db, StockList::Units, 2, "ltr"), "");
    EXPECT_EQ(Names(db, StockList::Units), QStringList({"001\tkg", "002\tltr", "003\tKg"}));
}

TEST(UnitsAndStores, AUnitsNewNameReachesVoucherLinesStoreTransfersAndOrders)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    Add(db, StockList::Units, {"Kg", "ltr"});
    Add(db, StockList::Stores, {"ltr"});
    BookBuilder book(office);
    book.Line({.Unit = "Kg"});
    book.Line({.VoucherNo = 2, .Unit = "Kg", .Fyear = 2});
    book.Line({.VoucherNo = 3, .Unit = "ltr"});
    Transfer(db, "Kg");
    Transfer(db, "ltr");
    Item(db, 11, "Kg", "Kg", "===");
    Item(db, 12, "", "ltr", "Kg");
    Item(db, 13, "KG", "kg ", "ltr"); // another letter case, a blank: another name
    RunSql(db, "INSERT INTO PO (SN, PNo, Fyear, Code, Unit) VALUES (1, 1, 1, 11, 'Kg')");

    EXPECT_EQ(RenameStockListName(db, StockList::Units, 1, "kg"), "");
    EXPECT_EQ(Count(db, "PO", "kg"), 1); // the order's line was left under a unit gone
    EXPECT_EQ(Names(db, StockList::Units), QStringList({"001\tkg", "002\tltr"}));
    EXPECT_EQ(Count(db, "Master", "Kg"), 0);
    EXPECT_EQ(Count(db, "Master", "kg"), 2);
    EXPECT_EQ(Count(db, "TranStores", "Kg"), 0);
    EXPECT_EQ(Count(db, "TranStores", "kg"), 1);
    EXPECT_EQ(ItemUnits(db, 11), QStringList({"kg", "kg", "==="}));
    EXPECT_EQ(ItemUnits(db, 12), QStringList({"", "ltr", "kg"}));
    EXPECT_EQ(ItemUnits(db, 13), QStringList({"KG", "kg ", "ltr"}));

    // A store's new name stays in its own list.
    EXPECT_EQ(RenameStockListName(db, StockList::Stores, 1, "Godam"), "");
    EXPECT_EQ(Count(db, "Master", "ltr"), 1);
    EXPECT_EQ(Count(db, "TranStores", "ltr"), 1);
    EXPECT_EQ(Names(db, StockList::Units), QStringList({"001\tkg", "002\tltr"}));

    // A failure at the last table leaves the list and the voucher lines as they were.
    ExecSql(db, "DROP TABLE TranStores");
    EXPECT_ANY_THROW(RenameStockListName(db, StockList::Units, 2, "litre"));
    EXPECT_EQ(Names(db, StockList::Units), QStringList({"001\tkg", "002\tltr"}));
    EXPECT_EQ(Count(db, "Master", "ltr"), 1);
    EXPECT_EQ(Count(db, "Master", "litre"), 0);
    EXPECT_EQ(ItemUnits(db, 12), QStringList({"", "ltr", "kg"}));
}

TEST(UnitsAndStores, ANameInUseCannotBeDeleted)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    Add(db, StockList::Units, {"kg", "ltr", "pcs"});
    // A name stored with a blank, as an older book may hold it.
    RunSql(db, "INSERT INTO tblunit (sn, Name) VALUES (?, ?)", {4, "box "});
    Add(db, StockList::Units, {"dozen", "sack", "bag", "Tin", "crate"});
    Add(db, StockList::Stores, {"kg", "Godam", "sack"});
    BookBuilder(office).FiscalYear(2081);
    BookBuilder(office).Line({.Unit = "kg"});
    Item(db, 5, "", "===", "===");
    Transfer(db, "ltr");
    Transfer(db, "box");
    // Units that only items use: as big unit, small unit, opening unit; "tin" is not "Tin".
    Item(db, 11, "", "dozen", "===");
    Item(db, 12, "", "===", "sack");
    Item(db, 13, "bag", "tin", "===");
    // A unit that only a purchase order uses.
    RunSql(db, "INSERT INTO PO (SN, PNo, Fyear, Code, Unit, SID) VALUES (1, 3, 1, 5, 'crate', 9)");

    // An order or a store transfer is named.
    const QString transfer = "This Name can not be deleted because a store transfer of the item " +
                             LegacyInMessage("item 5") + " (2 sent, 0 received) is in it.";
    const QString order = "This Name can not be deleted because purchase order No 3 of the "
                          "fiscal year 2081/82 orders in it.";
    struct Case {
        StockList list;
        int sn;
        QString refusal; // "" when free
    };
    for (const Case& c : std::vector<Case>{{StockList::Units, 1, kNameInUseMessage}, // a line
                                           {StockList::Units, 2, transfer},
                                           {StockList::Units, 3, ""},       // nowhere
                                           {StockList::Units, 4, transfer}, // without its blank
                                           {StockList::Units, 5, kNameInUseMessage}, // big unit
                                           {StockList::Units, 6, kNameInUseMessage}, // small unit
                                           {StockList::Units, 7, kNameInUseMessage}, // opening
                                           {StockList::Units, 8, ""},                // "tin" only
                                           {StockList::Units, 9, order},
                                           {StockList::Units, 10, ""},                // no such row
                                           {StockList::Stores, 1, kNameInUseMessage}, // a unit
                                           {StockList::Stores, 2, ""},
                                           {StockList::Stores, 3, kNameInUseMessage}}) {
        const bool units = c.list == StockList::Units;
        EXPECT_EQ(IsStockListNameUsed(db, c.list, c.sn), !c.refusal.isEmpty())
            << units << ' ' << c.sn;
        EXPECT_EQ(StockListNameUse(db, c.list, c.sn), c.refusal) << units << ' ' << c.sn;
        EXPECT_EQ(DeleteStockListName(db, c.list, c.sn), c.refusal) << units << ' ' << c.sn;
    }
    EXPECT_EQ(Names(db, StockList::Units),
              QStringList({"001\tkg", "002\tltr", "004\tbox ", "005\tdozen", "006\tsack",
                           "007\tbag", "009\tcrate"}));
    EXPECT_EQ(Names(db, StockList::Stores), QStringList({"001\tkg", "003\tsack"}));
}
