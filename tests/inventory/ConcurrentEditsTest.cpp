// Two workstations on one voucher: every writer of a loaded voucher (the journal's and the
// inventory window's edits, the change of a voucher's texts, the purchase order's update, the
// loan disbursement's edit and the cancellations) is refused, writing nothing, when another
// workstation saved or cancelled the voucher after it was loaded, also while it loaded, and
// saves as before when nobody did.
#include "db/RecordHelpers.h"
#include "inventory/InventoryChart.h"
#include "inventory/InventoryLoading.h"
#include "inventory/InventoryPosting.h"
#include "inventory/PurchaseOrders.h"
#include "loans/LoanDisbursement.h"
#include "support/OfficeFixture.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherCancel.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherLoading.h"
#include "vouchers/VoucherTextEditing.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A writer's save of what its workstation loaded.
using Save = std::function<void()>;
// Loads the voucher (or order) of that number on a workstation, for one writer.
using Load = std::function<Save(Session&, int number)>;

enum class Kind { Journal, Inventory, Order, Disbursement };

constexpr int kCashBox = 9320; // a cash account, which pays the loans out

int PostJournal(Session& s)
{
    JournalVoucher v;
    v.Vtype = kReceiptType;
    v.Date = kBookDate;
    v.Remarks = "Received";
    v.AccountOf = kCustomer;
    v.BranchId = s.CurrentBranchId;
    v.Lines = {{.Code = kCustomer, .Debit = Rs(100)}, {.Code = kElsewhere, .Credit = Rs(100)}};
    return PostJournalVoucher(s, v).VoucherNo;
}

int SaveOrder(Session& s)
{
    PurchaseOrder order;
    order.Date = kBookDate;
    order.SupplierCode = kCustomer;
    order.Lines = {{.Code = kRice,
                    .Unit = "Sack",
                    .Qty = 2,
                    .Rate = 5,
                    .Amount = Money::FromRupeesChecked(10)}};
    return SavePurchaseOrder(s, order).OrderNo;
}

Save JournalEdit(Session& s, int no)
{
    JournalVoucher v = LoadVoucher(s.MainConnection(), s, no).value().Voucher;
    v.Remarks = "Edited on " + s.WorkstationId;
    v.Lines[0].Debit = v.Lines[1].Credit = Rs(90);
    return [&s, v] { PostJournalVoucher(s, v); };
}

Save TextEdit(Session& s, int no)
{
    const VoucherTextData data = LoadVoucherTexts(s.MainConnection(), s.CurrentFyear, no);
    VoucherTexts texts = data.Texts;
    texts.Remarks = "Texts of " + s.WorkstationId;
    return [&s, no, rows = data.LoadedRows, loaded = data.Texts, texts] {
        UpdateVoucherTexts(s, no, rows, loaded, texts);
    };
}

Save JournalCancel(Session& s, int no)
{
    const JournalVoucher v = LoadVoucher(s.MainConnection(), s, no).value().Voucher;
    return [&s, c = VoucherCancellation{no, v.Date, v.LoadedVno, v.LoadedRows}] {
        CancelVoucher(s, c);
    };
}

Save InventoryEdit(Session& s, int no)
{
    InventoryVoucher v = Inventory::LoadVoucher(s.MainConnection(), s, no).value().Voucher;
    v.Remarks = "Edited on " + s.WorkstationId;
    v.Lines[0].Rate = 9;
    v.Lines[0].Debit = v.Lines[1].Credit = Rs(90);
    return [&s, v] { PostInventoryVoucher(s, v); };
}

Save InventoryCancel(Session& s, int no)
{
    const InventoryVoucher v = Inventory::LoadVoucher(s.MainConnection(), s, no).value().Voucher;
    return [&s, c = VoucherCancellation{no, v.Date, QString::number(no), v.LoadedRows}] {
        CancelVoucher(s, c);
    };
}

Save OrderUpdate(Session& s, int no)
{
    PurchaseOrder order = LoadPurchaseOrder(s.MainConnection(), s.CurrentFyear, no).value();
    order.Remarks = "Updated on " + s.WorkstationId;
    order.Lines[0].Qty = 3;
    return [&s, order] { SavePurchaseOrder(s, order); };
}

Save OrderCancel(Session& s, int no)
{
    const PurchaseOrder order = LoadPurchaseOrder(s.MainConnection(), s.CurrentFyear, no).value();
    return [&s, no, rows = order.LoadedRows] { CancelPurchaseOrder(s, no, rows); };
}

// The loan that a disbursement voucher pays out: its first line's account.
int LoanOf(Session& s, int no)
{
    return ScalarSql(s.MainConnection(),
                     "SELECT Code FROM Master WHERE Voucher_No = ? AND Fyear = ? AND Rec_No = 1",
                     {no, s.CurrentFyear})
        .toInt();
}

LoanToDisburse Shown(int loan)
{
    return {loan, "Zq Loan " + QString::number(loan), Rs(1000), kBookDate};
}

Save DisbursementEdit(Session& s, int no)
{
    LoanDisbursement d = LoadLoan(s, Shown(LoanOf(s, no)));
    d.Amount = Rs(900);
    d.ChequeNo = "Edited on " + s.WorkstationId;
    d.PaidBy = kCashBox; // also when the voucher went: paid out again
    return [&s, d] { PostDisbursement(s, d); };
}

// The cancel window's way: the voucher's fingerprint as it stands, then the cancellation.
Save VoucherCancelled(Session& s, int no)
{
    const RowsFingerprint rows =
        ReadRowsFingerprint(s.MainConnection(), StoredRows::VoucherLines, s.CurrentFyear, no);
    return [&s, c = VoucherCancellation{no, kBookDate, "0001", rows}] { CancelVoucher(s, c); };
}

struct Writer {
    const char* Name;
    Kind Of;
    Load Loads;
};
const Writer kWriters[] = {
    {"journal edit", Kind::Journal, JournalEdit},
    {"voucher texts", Kind::Journal, TextEdit},
    {"journal cancel", Kind::Journal, JournalCancel},
    {"inventory edit", Kind::Inventory, InventoryEdit},
    {"inventory cancel", Kind::Inventory, InventoryCancel},
    {"order update", Kind::Order, OrderUpdate},
    {"order cancel", Kind::Order, OrderCancel},
    {"disbursement edit", Kind::Disbursement, DisbursementEdit},
};

// What another workstation does meanwhile: saves its own edit, or cancels.
struct Change {
    const char* Name;
    Load Edit;
    Load Cancel;
};
Change ChangesOf(Kind kind)
{
    switch (kind) {
    case Kind::Journal:
        return {"journal", JournalEdit, JournalCancel};
    case Kind::Inventory:
        return {"inventory", InventoryEdit, InventoryCancel};
    case Kind::Order:
        return {"order", OrderUpdate, OrderCancel};
    case Kind::Disbursement:
        return {"disbursement", DisbursementEdit, VoucherCancelled};
    }
    return {};
}

class ConcurrentEdits : public ::testing::Test {
protected:
    ConcurrentEdits()
    {
        AddInventoryChart(office);
        BookBuilder(office).Account(
            kCashBox, GetCodeByName(office.Db(), "SubLedger", "SubCode", CashSubLedgerName),
            "Zq Cash");
    }

    int Create(Kind kind)
    {
        switch (kind) {
        case Kind::Journal:
            return PostJournal(a);
        case Kind::Inventory:
            return PostInventoryVoucher(a, RicePurchase()).VoucherNo;
        case Kind::Order:
            return SaveOrder(a);
        case Kind::Disbursement:
            return Disburse();
        }
        return 0;
    }
    // A loan of its own, paid out in cash.
    int Disburse()
    {
        const int loan = nextLoan_++;
        BookBuilder(office).Account(
            loan, GetCodeByName(office.Db(), "SubLedger", "SubCode", LoansGivenSubLedgerName),
            Shown(loan).Name);
        LoanDisbursement d = LoadLoan(a, Shown(loan));
        d.PaidBy = kCashBox;
        return PostDisbursement(a, d).VoucherNo;
    }
    // Everything a writer may write.
    std::vector<SqlRow> Everything() const
    {
        std::vector<SqlRow> rows = RowsSql(office.Db(), "SELECT * FROM Master ORDER BY Index_Rec");
        for (const char* sql :
             {"SELECT * FROM PO ORDER BY SN", "SELECT * FROM CurVoucher ORDER BY SN",
              "SELECT Accode, Prate, Srate FROM Acc ORDER BY Accode"})
            for (SqlRow& row : RowsSql(office.Db(), sql))
                rows.push_back(std::move(row));
        return rows;
    }

    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
    Session& a = office.session();
    Session& b = office.OtherWorkstation("ws-b");
    int nextLoan_ = 9400;
};

} // namespace

TEST_F(ConcurrentEdits, ASaveOrCancelMeanwhileRefusesTheSaveOfAnOlderCopy)
{
    for (const Writer& writer : kWriters) {
        const Change change = ChangesOf(writer.Of);
        for (const auto& [name, meanwhile] :
             {std::pair{"edit", change.Edit}, std::pair{"cancel", change.Cancel}}) {
            SCOPED_TRACE(std::string(writer.Name) + " after another workstation's " + name);
            const int number = Create(writer.Of);
            // Both workstations open the voucher; the first saves (or cancels) first.
            const Save first = meanwhile(a, number);
            const Save second = writer.Loads(b, number);
            first();
            const auto before = Everything();
            try {
                second();
                ADD_FAILURE() << "the older copy was saved";
            } catch (const PostingRefused& refused) {
                EXPECT_EQ(refused.Message(), kChangedElsewhereMessage);
            }
            EXPECT_EQ(Everything(), before);
            // Opened again, the change is there and the save goes through.
            EXPECT_NO_THROW(writer.Loads(b, number)());
        }
    }
}

// A change committed while the disbursement loads, between its fingerprint and the values it
// shows, refuses the save of what was shown.
TEST_F(ConcurrentEdits, AChangeWhileTheDisbursementLoadsRefusesItsSave)
{
    const int number = Create(Kind::Disbursement);
    const Save meanwhile = DisbursementEdit(a, number);
    LoanDisbursement shown = LoadLoan(b, Shown(LoanOf(b, number)), meanwhile);
    shown.Amount = Rs(800);
    const auto before = Everything();
    try {
        PostDisbursement(b, shown);
        ADD_FAILURE() << "the change made meanwhile was overwritten";
    } catch (const PostingRefused& refused) {
        EXPECT_EQ(refused.Message(), kChangedElsewhereMessage);
    }
    EXPECT_EQ(Everything(), before);
}

TEST_F(ConcurrentEdits, AVoucherNobodyChangedSavesAsBefore)
{
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.Name);
        const int number = Create(writer.Of);
        const Save save = writer.Loads(b, number);
        const auto before = Everything();
        EXPECT_NO_THROW(save());
        EXPECT_NE(Everything(), before);
    }
}

TEST_F(ConcurrentEdits, AnUpdateGivesTheFingerprintOfWhatItWrote)
{
    // The inventory window keeps a voucher loaded after saving it with the search frame open,
    // and the order window keeps its order: their next save goes through.
    const int voucherNo = Create(Kind::Inventory);
    InventoryVoucher v = Inventory::LoadVoucher(b.MainConnection(), b, voucherNo)->Voucher;
    v.LoadedRows = PostInventoryVoucher(b, v).Rows;
    EXPECT_EQ(v.LoadedRows, ReadRowsFingerprint(b.MainConnection(), StoredRows::VoucherLines,
                                                b.CurrentFyear, voucherNo));
    v.Remarks = "Saved twice";
    EXPECT_TRUE(PostInventoryVoucher(b, v).Replaced);

    const int orderNo = Create(Kind::Order);
    PurchaseOrder order = *LoadPurchaseOrder(b.MainConnection(), b.CurrentFyear, orderNo);
    order.LoadedRows = SavePurchaseOrder(b, order).Rows;
    order.Remarks = "Saved twice";
    EXPECT_EQ(SavePurchaseOrder(b, order).OrderNo, orderNo);
}
