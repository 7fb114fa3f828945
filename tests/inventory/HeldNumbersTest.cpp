// What a voucher holds of the numbers a sale's bill and a purchase's order take: a cancelled
// voucher (every amount 0) holds neither, so the checks read as in the books where it was
// never entered; a cancelled order cannot be received; and the save checks them again under
// the posting lock, so that two workstations cannot both take one bill number or one order.
#include "inventory/InventoryChart.h"
#include "inventory/InventoryEntryLookups.h"
#include "inventory/InventoryPosting.h"
#include "inventory/PurchaseOrders.h"
#include "support/OfficeFixture.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherCancel.h"
#include "vouchers/VoucherKinds.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A sale of 2 sacks of rice at 50 whose rice line carries the bill number, or a purchase of
// them carrying the order number.
InventoryVoucher Sale(const QString& bill)
{
    InventoryVoucher v;
    v.Vtype = kSalesType;
    v.Date = kBookDate;
    v.Remarks = "Sold";
    v.Lines = {{.SN = 1,
                .Code = kRice,
                .Particulars = "Zq Rice qm]=",
                .BillNo = bill,
                .Unit = "Sack",
                .Qty = 2,
                .Rate = 50,
                .Credit = Rs(100)},
               {.SN = 2, .Code = kCustomer, .Particulars = "Zq Customer *]=", .Debit = Rs(100)}};
    return v;
}
InventoryVoucher Purchase(const QString& order)
{
    InventoryVoucher v = RicePurchase();
    v.PONo = order;
    return v;
}

int SaveOrder(Session& s)
{
    PurchaseOrder order;
    order.Date = kBookDate;
    order.SupplierCode = kCustomer;
    order.Lines = {{.Code = kRice, .Unit = "Sack", .Qty = 2, .Rate = 5, .Amount = Rs(10)}};
    return SavePurchaseOrder(s, order).OrderNo;
}

void Cancel(Session& s, const SavedVoucher& saved)
{
    CancelVoucher(s, {saved.VoucherNo, kBookDate, saved.Vno,
                      ReadRowsFingerprint(s.MainConnection(), StoredRows::VoucherLines,
                                          s.CurrentFyear, saved.VoucherNo)});
}

// The refusal of a save, or "" when it saved.
QString Saved(Session& s, const InventoryVoucher& v)
{
    try {
        PostInventoryVoucher(s, v);
        return {};
    } catch (const PostingRefused& refused) {
        return refused.Message();
    }
}

std::vector<SqlRow> Lines(const QSqlDatabase& db)
{
    return RowsSql(db, "SELECT * FROM Master ORDER BY Index_Rec");
}

// What the checks and the saves read of bill 101 and order 1.
struct Read {
    std::optional<int> Bill;
    QString Order, SaleSaved, PurchaseSaved;
    friend bool operator==(const Read&, const Read&) = default;
};

struct Books {
    Books() { AddInventoryChart(office); }
    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
    Session& s = office.session();
};

} // namespace

// A sale with bill 101 and a purchase on order 1, each cancelled, hold nothing: the window's
// checks and the save read as in the books where they were never entered.
TEST(HeldNumbers, ACancelledVoucherHoldsNoBillNumberAndNoOrder)
{
    const auto read = [](bool enteredAndCancelled) {
        Books books;
        const int order = SaveOrder(books.s);
        PostInventoryVoucher(books.s, Sale("7")); // another bill: it stays
        if (enteredAndCancelled) {
            Cancel(books.s, PostInventoryVoucher(books.s, Sale("101")));
            Cancel(books.s, PostInventoryVoucher(books.s, Purchase(QString::number(order))));
        }
        const QSqlDatabase db = books.office.Db();
        const int fyear = books.s.CurrentFyear;
        Read r;
        r.Bill = IsBillExist(db, fyear, "101");
        r.Order = CheckPurchaseOrder(db, fyear, "1", 0).Message;
        r.SaleSaved = Saved(books.s, Sale("101"));
        r.PurchaseSaved = Saved(books.s, Purchase("1"));
        EXPECT_EQ(IsBillExist(db, fyear, "7"), 2); // a standing sale still holds its bill
        return r;
    };
    const Read never = read(false);
    EXPECT_EQ(never, (Read{std::nullopt, "", "", ""}));
    EXPECT_EQ(read(true), never);
}

// A cancelled order is refused on a purchase in words, in the window and at the save.
TEST(HeldNumbers, ACancelledOrderIsNotReceived)
{
    Books books;
    const int order = SaveOrder(books.s);
    const QSqlDatabase db = books.office.Db();
    CancelPurchaseOrder(books.s, order,
                        LoadPurchaseOrder(db, books.s.CurrentFyear, order)->LoadedRows);
    const InputCheck check = CheckPurchaseOrder(db, books.s.CurrentFyear, "1", 0);
    EXPECT_EQ(check.Message, kPurchaseOrderCancelled);
    EXPECT_EQ(check.Box, "TxtPONo");
    const auto before = Lines(db);
    EXPECT_EQ(Saved(books.s, Purchase("1")), kPurchaseOrderCancelled);
    EXPECT_EQ(Lines(db), before);
}

// Two workstations save a sale with bill 101, or a purchase on order 1: the second is refused
// in the words one workstation's window gives it, with nothing written; a sale edited keeps
// its own bill, and a purchase edited keeps its own order.
TEST(HeldNumbers, TheSaveChecksTheBillAndTheOrderAsTheBooksStand)
{
    Books books;
    Session& a = books.s;
    Session& b = books.office.OtherWorkstation("ws-b");
    const QSqlDatabase db = books.office.Db();
    SaveOrder(a);
    const SavedVoucher sale = PostInventoryVoucher(a, Sale("101"));
    const SavedVoucher purchase = PostInventoryVoucher(a, Purchase("1"));

    // What one workstation's window says to the second sale and the second purchase.
    const QString billTaken = kBillExists + QString::number(sale.VoucherNo);
    const QString orderTaken = kPurchaseOrderUsed + QString::number(purchase.VoucherNo);
    EXPECT_EQ(IsBillExist(db, a.CurrentFyear, "101"), sale.VoucherNo);
    EXPECT_EQ(CheckPurchaseOrder(db, a.CurrentFyear, "1", 0).Message, orderTaken);

    const auto before = Lines(db);
    EXPECT_EQ(Saved(b, Sale("101")), billTaken);
    EXPECT_EQ(Saved(b, Purchase("1")), orderTaken);
    EXPECT_EQ(Lines(db), before);

    for (auto [saved, voucher] : {std::pair{sale, Sale("101")}, {purchase, Purchase("1")}}) {
        voucher.Mode = VoucherMode::Edit;
        voucher.VoucherNo = saved.VoucherNo;
        voucher.Vno = saved.Vno;
        voucher.Remarks = "Edited";
        voucher.LoadedRows =
            ReadRowsFingerprint(db, StoredRows::VoucherLines, b.CurrentFyear, saved.VoucherNo);
        EXPECT_EQ(Saved(b, voucher), "");
    }
}
