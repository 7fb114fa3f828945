// Purchase orders on the books: numbering per year with row ids over all years, the update that
// replaces an order whole or not at all, the refusals, two workstations saving at once, the
// supplier and item look-ups, and the printed order.
#include "inventory/PurchaseOrders.h"
#include "inventory/PurchaseOrderPrint.h"

#include "accounts/ChartEditing.h"
#include "accounts/ChartNames.h"
#include "db/DbError.h"
#include "db/PostingLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "inventory/UnitsAndStores.h"
#include "money/DecimalRounding.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/PostingWorkers.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const QString kDate = QString::fromUtf8("2081\u00F704\u00F710");

constexpr int kSupplier = 2001;  // under the creditors
constexpr int kAltDebtor = 2002; // under the debtors' other ledger
constexpr int kDebtor = 2003;    // under the seeded debtors ledger
constexpr int kRice = 1501;      // a stock item
constexpr int kDesk = 1502;      // a fixed asset
constexpr int kOldRice = 1503;   // a disabled stock item

class PurchaseOrders : public ::testing::Test {
protected:
    void SetUp() override
    {
        BookBuilder book(office);
        book.FiscalYear(2081);
        book.FiscalYear(2082, false);
        book.Group(1, AssetsGroupName);
        book.Group(2, CapitalLiabilitiesGroupName);
        book.Ledger(10, 1, StockLedgerName);
        book.Ledger(11, 1, FixedAssetsLedgerName);
        book.Ledger(12, 1, DebtorsLedgerName);
        book.Ledger(13, 1, DebtorsAltName);
        book.Ledger(20, 2, CreditorsLedgerName);
        book.SubLedger(100, 10, "Grains", "BS", true);
        book.SubLedger(110, 11, "Furniture");
        book.SubLedger(120, 12, "Members");
        book.SubLedger(130, 13, "Others");
        book.SubLedger(200, 20, "Suppliers");
        book.Account(kRice, 100, "Rice bag");
        book.Account(kDesk, 110, "Office desk");
        book.Account(kOldRice, 100, "Rice old");
        book.Account(kSupplier, 200, "Shree Traders");
        book.Account(kAltDebtor, 130, "Sita Stores");
        book.Account(kDebtor, 120, "Shyam");
        RunSql(Db(), "UPDATE Acc SET Stock = 1, BigUnit = 'Bag', SmallUnit = 'Kg' WHERE Accode = ?",
               {kRice});
        RunSql(Db(), "UPDATE Acc SET Disable = 1 WHERE Accode = ?", {kOldRice});
        RunSql(Db(),
               "UPDATE Acc SET Address = 'Butwal', PAN = '301', Phone = '071-540' "
               "WHERE Accode = ?",
               {kSupplier});
        Session& s = office.session();
        s.CurrentFyear = 1;
        s.CurrentUserId = 1;
        s.IsSuperUser = true;
    }
    QSqlDatabase Db() { return office.Db(); }
    int Count(const QString& sql, const SqlParams& params = {})
    {
        return ScalarSql(Db(), sql, params).toInt();
    }
    std::vector<SqlRow> Rows()
    {
        return RowsSql(Db(), "SELECT SN, PNo, Fyear, Code, Qty, Unit, Rate, Amount, Description, "
                             "Remarks, SID, Date, UID FROM PO ORDER BY SN");
    }
    static PurchaseOrder Order(std::vector<PurchaseOrderLine> lines)
    {
        PurchaseOrder order;
        order.Date = kDate;
        order.SupplierCode = kSupplier;
        order.Remarks = "Urgent";
        order.Lines = std::move(lines);
        return order;
    }
    // A line as the entry row makes it of a typed rate: the rate kept to two decimals, the
    // amount of the rate typed.
    static PurchaseOrderLine Line(int code, double qty, double rate, QString description = "")
    {
        return {.Code = code,
                .Description = std::move(description),
                .Unit = "Bag",
                .Qty = qty,
                .Rate = RoundHalfAway(rate, 2),
                .Amount = Money::FromRupeesChecked(OrderLineAmount(qty, rate))};
    }
    int Save(const PurchaseOrder& order)
    {
        return SavePurchaseOrder(office.session(), order).OrderNo;
    }

    OfficeFixture office;
};

} // namespace

TEST_F(PurchaseOrders, NumberedPerYearWithRowIdsOverAllYears)
{
    EXPECT_EQ(GetNextPONo(office.session()), 1);
    EXPECT_EQ(Save(Order({Line(kRice, 2, 12.345, "Long grain"), Line(kDesk, 1, 100)})), 1);
    EXPECT_EQ(Save(Order({Line(kRice, 2.5, 10)})), 2);
    EXPECT_EQ(GetNextPONo(office.session()), 3);
    office.session().CurrentFyear = 2;
    EXPECT_EQ(GetNextPONo(office.session()), 1);
    PurchaseOrder blank = Order({Line(kDesk, 3, 5)});
    blank.Remarks = " ";
    EXPECT_EQ(Save(blank), 1);

    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // SN, PNo, Fyear, Code, Qty, Unit, Rate, Amount, Description, Remarks, SID, Date, UID
    const SqlRow first = rows[0];
    EXPECT_EQ(first.at(0).toInt(), 1);
    EXPECT_EQ(first.at(6).toDouble(), 12.35); // rates are kept to two decimals
    EXPECT_EQ(first.at(7).toDouble(), 24.69); // the amount of the typed rate, half away
    EXPECT_EQ(first.at(8).toString(), "Long grain");
    EXPECT_EQ(first.at(9).toString(), "Urgent");
    EXPECT_EQ(first.at(10).toInt(), kSupplier);
    EXPECT_EQ(first.at(11).toString(), kDate);
    EXPECT_EQ(rows[1].at(8).toString(), "===");                             // no description
    const int expected[][3] = {{1, 1, 1}, {2, 1, 1}, {3, 2, 1}, {4, 1, 2}}; // SN, PNo, Fyear
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].at(0).toInt(), expected[i][0]);
        EXPECT_EQ(rows[i].at(1).toInt(), expected[i][1]);
        EXPECT_EQ(rows[i].at(2).toInt(), expected[i][2]);
    }
    EXPECT_EQ(rows[3].at(9).toString(), "==="); // a blank remark

    // Choosing a number loads the current year's order only, its lines in SN order.
    const auto loaded = LoadPurchaseOrder(Db(), 1, 1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->SupplierName, "Shree Traders");
    ASSERT_EQ(loaded->Lines.size(), 2u);
    EXPECT_EQ(loaded->Lines[0].Item, "Rice bag");
    EXPECT_EQ(loaded->Lines[1].Item, "Office desk");
    EXPECT_EQ(LoadPurchaseOrder(Db(), 2, 1)->Lines.size(), 1u);
    EXPECT_FALSE(LoadPurchaseOrder(Db(), 2, 2));
    EXPECT_EQ(PurchaseOrderNumbers(Db(), 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(PurchaseOrderNumbersOn(Db(), 1, kDate), (std::vector<int>{1, 2}));
    EXPECT_TRUE(PurchaseOrderNumbersOn(Db(), 1, "2081\u00F704\u00F711").empty());
}

TEST_F(PurchaseOrders, AnUpdateReplacesTheOrderWholeOrNotAtAll)
{
    Save(Order({Line(kRice, 2, 10), Line(kDesk, 1, 100)}));
    Save(Order({Line(kDesk, 4, 50)}));
    PurchaseOrder edit = *LoadPurchaseOrder(Db(), 1, 1);
    edit.Lines = {Line(kDesk, 5, 20, "Teak"), Line(kRice, 1, 9), Line(kRice, 1, 8)};
    edit.Remarks = "Changed";
    const SavedPurchaseOrder saved = SavePurchaseOrder(office.session(), edit);
    EXPECT_EQ(saved.OrderNo, 1);
    EXPECT_EQ(Count("SELECT count(*) FROM PO WHERE PNo = 1"), 3);
    EXPECT_EQ(Count("SELECT count(*) FROM PO WHERE PNo = 1 AND Remarks = 'Changed'"), 3);
    EXPECT_EQ(Count("SELECT min(SN) FROM PO WHERE PNo = 1"), 4); // new row ids
    EXPECT_EQ(LoadPurchaseOrder(Db(), 1, 1)->Lines.front().Description, "Teak");

    // A line the database refuses leaves the stored order as it was.
    const auto before = Rows();
    ExecSql(Db(), "CREATE UNIQUE INDEX IX_Test_OrderLine ON PO (Code, Rate)");
    edit.Lines = {Line(kRice, 1, 7), Line(kRice, 2, 7)};
    edit.LoadedRows = saved.Rows; // saved again from the same window
    EXPECT_THROW(Save(edit), DbError);
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(IsPostingFree(Db()));
}

// An order keeps its lines and their names: an item or a unit that an order names is not
// deleted (the order lost its desk, 1,200.00 became 1,000.00 at its next save), a unit renamed
// is renamed on the order, and a line whose item is already gone (books of older copies) is
// loaded and saved back as it stands.
TEST_F(PurchaseOrders, AnOrderKeepsItsLinesAndNames)
{
    RunSql(Db(), "INSERT INTO tblunit (sn, Name) VALUES (1, 'Bag'), (2, 'Sack')");
    PurchaseOrderLine desk = Line(kDesk, 1, 200);
    desk.Unit = "Sack";
    Save(Order({Line(kRice, 2, 500), desk}));
    const auto stored = [&] {
        return RowsSql(Db(), "SELECT PNo, Code, Qty, Unit, Rate, Amount, SID FROM PO ORDER BY SN");
    };
    const auto savedUnchanged = [&] {
        const std::optional<PurchaseOrder> loaded = LoadPurchaseOrder(Db(), 1, 1);
        EXPECT_TRUE(loaded);
        if (!loaded)
            return std::vector<SqlRow>{};
        EXPECT_EQ(loaded->Lines.size(), 2u);
        Save(*loaded);
        return stored();
    };

    // The item and the supplier stay, in words naming the order.
    const QString named = "Could not delete because purchase order No 1 of the fiscal year ";
    for (const auto& [code, what] :
         {std::pair{kDesk, QString(" orders this item.")},
          {kSupplier, QString(" names this account as its supplier.")}}) {
        QString words;
        EXPECT_EQ(DeleteChartRow(office.session(), ChartLevel::Account, code, &words),
                  DeleteRefusal::NamedElsewhere);
        EXPECT_TRUE(words.startsWith(named) && words.endsWith(what)) << words.toStdString();
    }
    // So does the unit only the order names; renamed, the order follows.
    EXPECT_TRUE(DeleteStockListName(Db(), StockList::Units, 2).contains("purchase order No 1"));
    ASSERT_EQ(RenameStockListName(Db(), StockList::Units, 2, "Bora"), "");
    const auto renamed = stored();
    ASSERT_EQ(renamed.size(), 2u);
    EXPECT_EQ(renamed[1].at(3).toString(), "Bora");
    EXPECT_EQ(savedUnchanged(), renamed);

    // Books of an older copy, whose delete took the desk from under the order.
    RunSql(Db(), "DELETE FROM Acc WHERE Accode = ?", {kDesk});
    const std::optional<PurchaseOrder> kept = LoadPurchaseOrder(Db(), 1, 1);
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->Lines.size(), 2u);
    EXPECT_EQ(kept->Lines[1].Code, kDesk);
    EXPECT_EQ(kept->Lines[1].Item, "");
    EXPECT_EQ(savedUnchanged(), renamed);
    EXPECT_EQ(ScalarSql(Db(), "SELECT sum(Amount) FROM PO WHERE PNo = 1").toDouble(), 1200.0);
}

TEST_F(PurchaseOrders, RefusedSavesWriteNothing)
{
    Save(Order({Line(kRice, 2, 10)}));
    const auto before = Rows();
    PurchaseOrder nothingLoaded = Order({Line(kRice, 1, 1)});
    nothingLoaded.Mode = VoucherMode::Edit; // Edit mode, no order chosen: TxtPONo "0"
    PurchaseOrder gone = nothingLoaded;
    gone.OrderNo = 7;
    PurchaseOrder notSuper = *LoadPurchaseOrder(Db(), 1, 1);
    const struct {
        PurchaseOrder Order;
        bool Super;
        QString Message;
    } cases[] = {
        {nothingLoaded, true, kNoOrderLoadedMessage},
        {gone, true, kOrderGoneMessage.arg(7)},
        {notSuper, false, kNoEditAuthorityMessage},
        {Order({}), true, kInsertItemsMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        office.session().IsSuperUser = c.Super;
        try {
            Save(c.Order);
            ADD_FAILURE() << "the save must be refused";
        } catch (const PostingRefused& refused) {
            EXPECT_EQ(refused.Message(), c.Message);
        }
        EXPECT_EQ(Rows(), before);
    }
}

TEST_F(PurchaseOrders, ABusyLockEndsInItsMessageWithNothingWritten)
{
    PostingLock held(office.OpenConnection("other"), "other-ws", 1000);
    office.session().PostingLockWaitMs = 200;
    EXPECT_THROW(Save(Order({Line(kRice, 2, 10)})), PostingBusyError);
    EXPECT_EQ(Count("SELECT count(*) FROM PO"), 0);
}

TEST_F(PurchaseOrders, WorkstationsSavingAtOnceTakeDistinctNumbers)
{
    constexpr int workers = 3;
    constexpr int each = 6;
    RunPostingWorkers(office, workers, each, PostingWorkerTask::PurchaseOrders);
    std::set<int> numbers;
    std::set<int> rowIds;
    for (const SqlRow& r : RowsSql(Db(), "SELECT PNo, SN FROM PO WHERE Fyear = 1")) {
        numbers.insert(r.at(0).toInt());
        rowIds.insert(r.at(1).toInt());
    }
    constexpr int orders = workers * each;
    ASSERT_EQ(int(numbers.size()), orders);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), orders);
    ASSERT_EQ(int(rowIds.size()), 2 * orders);
    EXPECT_EQ(*rowIds.rbegin(), 2 * orders);
    EXPECT_EQ(Count("SELECT count(*) FROM (SELECT PNo FROM PO GROUP BY PNo HAVING count(*) = 2) x"),
              orders);
}

TEST_F(PurchaseOrders, SuppliersItemsAndUnits)
{
    const auto names = [](const std::vector<OrderAccount>& accounts) {
        QStringList texts;
        for (const OrderAccount& a : accounts)
            texts << a.Name;
        return texts;
    };
    // The creditors and the debtors' other ledger, by name or telephone, any letter case; not
    // the seeded debtors ledger.
    EXPECT_EQ(names(OrderSuppliers(Db(), "s")), QStringList({"Shree Traders", "Sita Stores"}));
    EXPECT_EQ(names(OrderSuppliers(Db(), "071")), QStringList{"Shree Traders"});
    EXPECT_EQ(names(OrderSuppliers(Db(), "Shy")), QStringList());
    // Stock and fixed-asset items, enabled, blanks left out on both sides, letter case kept.
    EXPECT_EQ(names(OrderItems(Db(), "Ri ceb")), QStringList{"Rice bag"});
    EXPECT_EQ(names(OrderItems(Db(), "")), QStringList({"Office desk", "Rice bag"}));
    EXPECT_EQ(names(OrderItems(Db(), "rice")), QStringList());
    EXPECT_EQ(names(OrderItems(Db(), "Sh")), QStringList());

    const OrderItemAttributes rice = ReadOrderItemAttributes(Db(), kRice);
    EXPECT_TRUE(rice.Stock);
    EXPECT_EQ(rice.Units, QStringList({"Bag", "Kg"}));
    RunSql(Db(), "UPDATE Acc SET BigUnit = '===' WHERE Accode = ?", {kDesk});
    const OrderItemAttributes desk = ReadOrderItemAttributes(Db(), kDesk);
    EXPECT_FALSE(desk.Stock);
    EXPECT_TRUE(desk.Units.isEmpty());
    EXPECT_FALSE(ReadOrderItemAttributes(Db(), 999).Stock);
}

TEST_F(PurchaseOrders, ThePrintedOrder)
{
    Save(Order({Line(kRice, 2.5, 10, "Long grain"), Line(kDesk, 1, 100)}));
    PurchaseOrder other = Order({Line(kDesk, 1, 5)});
    other.SupplierCode = kDebtor;
    Save(other);
    Save(other);
    RunSql(Db(), "UPDATE PO SET Qty = 0, Rate = 0, Amount = 0 WHERE PNo = 3"); // cancelled

    const auto print = BuildPurchaseOrderPrintout(office.session(), 1, "typed");
    ASSERT_TRUE(print);
    EXPECT_EQ(print->Date, kDate);
    const ReportLayout& layout = print->Layout;
    EXPECT_EQ(layout.FindItem("LblAcName")->Text, "Shree Traders");
    EXPECT_EQ(layout.FindItem("LblAddress")->Text, "Butwal, kfgM 301");
    EXPECT_EQ(layout.FindItem("LblPONo")->Text, "00001");
    EXPECT_EQ(layout.FindItem("LblDate")->Text, kDate);
    EXPECT_EQ(layout.FindItem("lblremarks")->Text, "Urgent");
    const ReportRecordSet& rs = print->Records;
    ASSERT_EQ(rs.RowCount(), kPurchaseOrderPrintRows);
    EXPECT_EQ(QStringList({rs.Value(0, "SN"), rs.Value(0, "Particular"), rs.Value(0, "Remarks"),
                           rs.Value(0, "Qty"), rs.Value(0, "Unit")}),
              QStringList({"1", "Rice bag", "Long grain", "2.5", "Bag"}));
    EXPECT_EQ(rs.Value(1, "Particular"), "Office desk");
    EXPECT_EQ(rs.Value(2, "Particular"), "================");

    // A supplier under none of the three ledgers: the supplier box's text, a blank line.
    const auto debtor = BuildPurchaseOrderPrintout(office.session(), 3, "typed");
    ASSERT_TRUE(debtor);
    EXPECT_EQ(debtor->Layout.FindItem("LblAcName")->Text, "typed");
    EXPECT_EQ(debtor->Layout.FindItem("LblAddress")->Text, " ");
    EXPECT_EQ(debtor->Records.Value(0, "Qty"), "0");
    EXPECT_FALSE(BuildPurchaseOrderPrintout(office.session(), 4, "typed"));
}

TEST_F(PurchaseOrders, CancellingZeroesTheOrderInItsYearOnly)
{
    Session& s = office.session();
    for (const SqlParams& row :
         {SqlParams{1, 7, 1, 3.0, 10.0, 30.0}, SqlParams{2, 7, 1, 2.0, 5.0, 10.0},
          SqlParams{3, 7, 2, 4.0, 5.0, 20.0}, SqlParams{4, 8, 1, 1.0, 9.0, 9.0}})
        RunSql(Db(),
               "INSERT INTO PO (SN, PNo, Fyear, Qty, Rate, Amount, Description) "
               "VALUES (?, ?, ?, ?, ?, ?, 'rice')",
               row);
    const auto loaded = [&](int orderNo) {
        return ReadRowsFingerprint(Db(), StoredRows::OrderLines, 1, orderNo);
    };
    const QString orders = "SELECT SN, Qty, Rate, Amount, Description FROM PO ORDER BY SN";

    s.IsSuperUser = false;
    EXPECT_THROW(CancelPurchaseOrder(s, 7, loaded(7)), PostingRefused);
    s.IsSuperUser = true;
    // No such order this year.
    EXPECT_THROW(CancelPurchaseOrder(s, 9, loaded(9)), PostingRefused);
    CancelPurchaseOrder(s, 7, loaded(7));
    EXPECT_EQ(RowsSql(Db(), orders), (std::vector<SqlRow>{{1, 0.0, 0.0, 0.0, "rice"},
                                                          {2, 0.0, 0.0, 0.0, "rice"},
                                                          {3, 4.0, 5.0, 20.0, "rice"},
                                                          {4, 1.0, 9.0, 9.0, "rice"}}));
    EXPECT_EQ(Count("SELECT count(*) FROM CurVoucher"), 0); // orders take no audit row
}
