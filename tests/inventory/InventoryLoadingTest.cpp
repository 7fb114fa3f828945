// Loading posted inventory vouchers back and finding them: the pickers' numbers, the voucher
// with its lines, and the search by a field's value, in the current fiscal year only; every
// inventory search given a text longer than its field.
#include "inventory/InventoryLoading.h"

#include "db/Sql.h"
#include "inventory/InventoryChart.h"
#include "inventory/InventoryEntryLookups.h"
#include "inventory/InventoryPosting.h"
#include "inventory/PurchaseOrders.h"
#include "inventory/StockFigures.h"
#include "vouchers/VoucherSearch.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks that posted inventory vouchers load back for editing and are found by the pickers and the
// field search. The fixture gives each test a fresh working office with the inventory chart added.
// Vouchers are made either through PostInventoryVoucher, as the window saves them, or as raw
// Master rows through BookBuilder, so that odd classes, statuses and years can be set directly.
// Another fiscal year is made by rewriting Fyear, and every load and search must pass over such
// rows. kDay2 is a second date in the stored date form, distinct from kBookDate.
const QString kDay2 = QString::fromUtf8("2081\u00F704\u00F702");

class InventoryLoading : public ::testing::Test {
protected:
    // Runs before each test, so every test starts from the working office with the inventory
    // chart's accounts in place.
    InventoryLoading() { AddInventoryChart(office); }

    QSqlDatabase Db() const { return office.Db(); }
    SavedVoucher Post(const InventoryVoucher& v)
    {
        // Saves through the session exactly as the window does; the returned SavedVoucher carries
        // the voucher number, the class serial and whether rows were replaced.
        return PostInventoryVoucher(office.session(), v);
    }
    void MoveToYear(int voucherNo, int fyear)
    {
        // Rewrites Fyear on every row of the voucher, turning it into a voucher of another year
        // than the session's, which loading and searching must then skip.
        RunSql(Db(), "UPDATE Master SET Fyear = ? WHERE Voucher_No = ?", {fyear, voucherNo});
    }
    std::vector<SqlRow> StoredRows(int voucherNo) const
    {
        // Index_Rec is left out because a replacing save writes fresh rows with new Index_Rec
        // values, so only the stored column values are compared, in Rec_No order.
        return RowsSql(Db(),
                       "SELECT Rec_No, BillNo, PQty, SQty, Rate, Unit, Debit, Credit, Code, "
                       "Date, ChequeNo, Particular, Remarks, Bid, aCode, PaidTo, Vtype, Fyear, "
                       "Status, VC, Vno, AcType, DartaNo, PONo, PurBillNo, BillDate "
                       "FROM Master WHERE Voucher_No = ? ORDER BY Rec_No",
                       {voucherNo});
    }

    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
};

} // namespace

TEST_F(InventoryLoading, AVoucherLoadsAsItWasSavedAndSavesBackUnchanged)
{
    // The voucher's PONo names this order, so order 7 is added first.
    AddPurchaseOrder(office, 7);
    InventoryVoucher v = RicePurchase();
    v.ChequeNo = "CHQ-1";
    v.PONo = "7";
    v.BillNo = "B-17";
    v.BillDate = kDay2;
    v.Darta = "12";
    const SavedVoucher posted = Post(v);
    const auto loaded = Inventory::LoadVoucher(Db(), office.session(), posted.VoucherNo);
    ASSERT_TRUE(loaded.has_value());
    // A purchase is in the trade class, letter C.
    EXPECT_EQ(loaded->VC, 'C');
    EXPECT_EQ(Inventory::LoadedVoucherType(loaded), "Purchase");
    const InventoryVoucher& got = loaded->Voucher;
    // The loaded voucher comes back in edit mode, so posting it again replaces its rows instead of
    // adding a new voucher.
    EXPECT_EQ(got.Mode, VoucherMode::Edit);
    EXPECT_EQ(got.VoucherNo, posted.VoucherNo);
    // The first voucher of the trade class in the year gets serial 0001.
    EXPECT_EQ(got.Vno, "0001");
    EXPECT_EQ(got.Date, kBookDate);
    EXPECT_EQ(got.Remarks, "Rice bought");
    EXPECT_EQ(got.ChequeNo, "CHQ-1");
    EXPECT_EQ(got.ReferenceName, "Zq Customer");
    EXPECT_EQ(got.ReferenceCode, kCustomer);
    EXPECT_EQ(got.PONo, "7");
    EXPECT_EQ(got.BillNo, "B-17");
    EXPECT_EQ(got.BillDate, kDay2);
    EXPECT_EQ(got.Darta, "12");
    // The loader rebuilds each line's particulars, quantity, rate and amounts so that they compare
    // equal to the lines that were posted.
    EXPECT_EQ(got.Lines, v.Lines);

    // Round trip: saving the loaded voucher unchanged must replace its rows with the same column
    // values, so loading loses nothing that posting writes.
    const auto before = StoredRows(posted.VoucherNo);
    const SavedVoucher again = Post(got);
    EXPECT_TRUE(again.Replaced);
    EXPECT_EQ(StoredRows(posted.VoucherNo), before);
}

TEST_F(InventoryLoading, LinesAreMarkedByTheirQuantitiesAndAmounts)
{
    // BookBuilder writes Master rows directly, bypassing the posting checks, so that lines with
    // odd quantity and amount combinations can exist.
    BookBuilder book(office);
    // Stock in on a credit line, a debit without stock, and a line with neither.
    book.Voucher({.VoucherNo = 7,
                  .Vno = "0004",
                  .Class = "S",
                  .Type = "Stock Journal",
                  .Status = "SP",
                  .Rate = 2.125,
                  .Unit = "Kg"},
                 {{kCustomer, 5, 0}, {kSugar, 0, 5}, {kRice, 0, 0}});
    // Sugar is credited 5 but gets 2 in stock and rice gets 4 out with no amount; the assertions
    // below show the sugar line then carries the same marker as the debited customer line, while
    // the rice line carries the other.
    RunSql(Db(), "UPDATE Master SET PQty = 2 WHERE Code = ?", {kSugar});
    RunSql(Db(), "UPDATE Master SET SQty = 4 WHERE Code = ?", {kRice});
    const auto loaded = Inventory::LoadVoucher(Db(), office.session(), 7);
    ASSERT_TRUE(loaded.has_value());
    // The class letter comes from the stored class, S here.
    EXPECT_EQ(loaded->VC, 'S');
    const auto& lines = loaded->Voucher.Lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Particulars, "Zq Customer *]=");
    // The customer line has neither PQty nor SQty, so its quantity is 0.
    EXPECT_EQ(lines[0].Qty, 0);
    EXPECT_EQ(lines[1].Particulars, "Zq Sugar *]=");
    EXPECT_EQ(lines[1].Qty, 2);
    EXPECT_EQ(lines[1].Credit, Rs(5));
    EXPECT_EQ(lines[2].Particulars, "Zq Rice qm]=");
    // Qty takes whichever of PQty and SQty is set: 2 for sugar from PQty, 4 for rice from SQty.
    EXPECT_EQ(lines[2].Qty, 4);
    // Rate and Unit are read from each row; the builder set 2.125 and Kg on all three rows.
    EXPECT_DOUBLE_EQ(lines[2].Rate, 2.125);
    EXPECT_EQ(lines[2].Unit, "Kg");
    // SN is the line's place in stored order, 3 for the third row.
    EXPECT_EQ(lines[2].SN, 3);
}

TEST_F(InventoryLoading, OnlyTheYearsInventoryVouchersLoad)
{
    BookBuilder book(office);
    // Voucher 3 has the builder's default class, a plain journal, and voucher 4 is a sales voucher
    // of fiscal year 5.
    book.Voucher({.VoucherNo = 3}, {{kCustomer, 5, 0}, {kElsewhere, 0, 5}});
    book.Voucher({.VoucherNo = 4, .Class = "C", .Type = "Sales", .Status = "SP", .Fyear = 5},
                 {{kCustomer, 5, 0}, {kRice, 0, 5}});
    // Covers no number (0), a journal voucher (3), another year's inventory voucher (4) and a
    // number never used (99).
    for (int number : {0, 3, 4, 99}) {
        const auto loaded = Inventory::LoadVoucher(Db(), office.session(), number);
        EXPECT_FALSE(loaded.has_value()) << number;
        // With no voucher loaded, the type is the empty string.
        EXPECT_EQ(Inventory::LoadedVoucherType(loaded), "");
    }
}

TEST_F(InventoryLoading, ThePickersListTheYearsVouchersOfTheTypeAndDate)
{
    BookBuilder book(office);
    const std::vector<Posting> lines = {{kCustomer, 5, 0}, {kRice, 0, 5}};
    // Voucher 1 is a purchase on kBookDate, voucher 2 a stock journal on kDay2, voucher 3 a
    // journal, voucher 4 another year's sale, and voucher 5 a sale with status Loan.
    book.Voucher({.VoucherNo = 1, .Class = "C", .Type = "Purchase", .Status = "SP"}, lines);
    book.Voucher(
        {.VoucherNo = 2, .Class = "S", .Type = "Stock Journal", .Status = "SP", .Date = kDay2},
        lines);
    book.Voucher({.VoucherNo = 3}, lines);
    book.Voucher({.VoucherNo = 4, .Class = "C", .Type = "Sales", .Status = "SP", .Fyear = 5},
                 lines);
    book.Voucher({.VoucherNo = 5, .Class = "C", .Type = "Sales", .Status = "Loan"}, lines);
    // The blank date mask and the zero date both mean any date.
    const QString blank = QString::fromUtf8("====\u00F7==\u00F7==");
    const QString noDate = QString::fromUtf8("0000\u00F700\u00F700");
    struct Case {
        QString Vtype;
        QString Date;
        QList<int> Expected;
    };
    // Under <All> only 1 and 2 come back, yet naming Sales returns voucher 5 with status Loan, so
    // the status excludes it only from <All>; an empty type behaves as <All>, and a type that is
    // not an inventory type finds nothing.
    const Case cases[] = {
        {"<All>", blank, {1, 2}},     {"", noDate, {1, 2}},
        {"<All>", kBookDate, {1}},    {"<All>", kDay2, {2}},
        {"Sales", blank, {5}},        {"Sales", kBookDate, {}},
        {"Purchase", kBookDate, {1}}, {"Stock Journal", kBookDate, {}},
        {"Journal-A", blank, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Inventory::LoadVoucherNo(Db(), office.session(), c.Vtype, c.Date), c.Expected)
            << c.Vtype.toStdString() << " " << c.Date.toStdString();
    // The picker lists the three inventory types with <All> last.
    EXPECT_EQ(Inventory::LoadVType(Db()),
              QStringList({"Purchase", "Sales", "Stock Journal", "<All>"}));
}

TEST_F(InventoryLoading, TheSearchFindsTheYearsValuesByTheirBeginning)
{
    // Varies only the first line's bill number, its remarks and the registration number, so each
    // posted voucher is told apart by these.
    auto post = [&](const QString& billNo, const QString& darta) {
        InventoryVoucher v = RicePurchase();
        v.Lines[0].BillNo = billNo;
        v.Lines[0].Remarks = "line " + billNo;
        v.Darta = darta;
        return Post(v);
    };
    const SavedVoucher quoted = post("B'12", "12");
    const SavedVoucher hashed = post("b#13", "130");
    post("C14", "14");
    const SavedVoucher old = post("B15", "15");
    // B15 becomes another year's voucher and must not be found.
    MoveToYear(old.VoucherNo, 5);

    using F = InventorySearchField;
    const Session& s = office.session();
    // The match is by beginning and ignores case, and the quote and hash are skipped on both
    // sides, so b1 and B'1 both find B'12 and b#13.
    EXPECT_EQ(Inventory::LoadList(Db(), s, F::BillNo, "b1"), QStringList({"B'12", "b#13"}));
    EXPECT_EQ(Inventory::LoadList(Db(), s, F::BillNo, "B'1"), QStringList({"B'12", "b#13"}));
    EXPECT_EQ(Inventory::LoadList(Db(), s, F::BillNo, "c"), QStringList({"C14"}));
    EXPECT_EQ(Inventory::LoadList(Db(), s, F::BillNo, "B15"), QStringList());
    // A percent sign is matched literally, not as a wildcard, and finds nothing.
    EXPECT_EQ(Inventory::LoadList(Db(), s, F::BillNo, "%"), QStringList());
    // Matches Zq Rice but not Zq Customer, since the text must match the name's beginning.
    EXPECT_EQ(Inventory::LoadList(Db(), s, F::AcName, "zq r"), QStringList({"Zq Rice"}));
    EXPECT_EQ(Inventory::LoadList(Db(), s, F::Narration, "LINE C"), QStringList({"line C14"}));
    EXPECT_EQ(Inventory::LoadList(Db(), s, F::Remarks, "rice"), QStringList({"Rice bought"}));
    // Values are listed sorted and distinct; 15 belongs to another year and is missing.
    EXPECT_EQ(Inventory::LoadList(Db(), s, F::DartaNo, "1"), QStringList({"12", "130", "14"}));
    // The cheque number stored for these vouchers is ===, so = finds it.
    EXPECT_EQ(Inventory::LoadList(Db(), s, F::ChequeNo, "="), QStringList({"==="}));

    // Each hit gives the voucher number, its class serial and the matched value.
    EXPECT_EQ(Inventory::LoadVno(Db(), s, F::BillNo, "b1"),
              (std::vector<FoundInventoryVoucher>{{quoted.VoucherNo, quoted.Vno, "B'12"},
                                                  {hashed.VoucherNo, hashed.Vno, "b#13"}}));
    // 13 finds the registration number 130 by its beginning.
    EXPECT_EQ(Inventory::LoadVno(Db(), s, F::DartaNo, "13"),
              (std::vector<FoundInventoryVoucher>{{hashed.VoucherNo, hashed.Vno, "130"}}));
    EXPECT_TRUE(Inventory::LoadVno(Db(), s, F::BillNo, "B15").empty());
    EXPECT_EQ(SearchResultLine(2),
              "2 Record(s) Found. Select Voucher_No or Serial No from below to view records.");

    EXPECT_EQ(InventorySearchFieldOf("Cheque No"), F::ChequeNo);
    EXPECT_EQ(InventorySearchFieldOf("DartaNo"), F::DartaNo);
    // An empty caption maps to no field.
    EXPECT_FALSE(InventorySearchFieldOf("").has_value());
}

TEST_F(InventoryLoading, EveryInventorySearchTakesATextLongerThanItsField)
{
    // SQLite refuses a LIKE pattern of more than 50,000 bytes as "too complex"; a text longer
    // than its field finds nothing on either engine.
    Post(RicePurchase());
    const QSqlDatabase db = Db();
    const Session& s = office.session();
    // One text of ordinary letters and one made wholly of wildcard characters, each far longer
    // than any field.
    for (const QString& text : {QString(100000, 'z'), QString(100000, '%')}) {
        // The lambdas capture db, s and text by reference; they run inside this iteration, while
        // all three are still alive.
        std::vector<std::pair<QString, std::function<size_t()>>> searches = {
            {"suppliers", [&] { return OrderSuppliers(db, text).size(); }},
            {"order items", [&] { return OrderItems(db, text).size(); }},
            {"references", [&] { return size_t(LoadReference(db, text).size()); }},
            {"stock items", [&] { return ReadStockItems(db, {.NamePrefix = text}).size(); }},
        };
        for (const QString& caption : kInventorySearchCaptions) {
            // Every caption in kInventorySearchCaptions is expected to map to a field; the
            // dereference relies on that.
            const InventorySearchField field = *InventorySearchFieldOf(caption);
            // field is captured by value because it is a per-caption loop variable and changes on
            // the next pass.
            searches.push_back({caption + " values", [&, field] {
                                    return size_t(Inventory::LoadList(db, s, field, text).size());
                                }});
            searches.push_back({caption + " vouchers", [&, field] {
                                    return Inventory::LoadVno(db, s, field, text).size();
                                }});
        }
        for (const auto& [name, search] : searches) {
            // found starts at 1, so a search that throws and never assigns it also fails the zero
            // check.
            size_t found = 1;
            EXPECT_NO_THROW(found = search()) << name.toStdString();
            EXPECT_EQ(found, 0u) << name.toStdString();
        }
    }
}
