// A voucher stays with the branch it was entered in: a head-office purchase, loan disbursement
// and loan receipt saved again unchanged while the ward is applied leave each branch's day book
// and vouchers as they were; a class that changes (a purchase made a stock journal) takes the
// next serial of the voucher's own branch, or of all branches when they are merged.
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "inventory/InventoryPosting.h"
#include "loans/LoanBook.h"
#include "loans/LoanDisbursement.h"
#include "loans/LoanReceiptPosting.h"
#include "reports/DayBook.h"
#include "vouchers/RowsFingerprint.h"

#include <gtest/gtest.h>

namespace {

constexpr int kHead = 1, kWard = 2;
constexpr int kRice = 601, kLoan = 301;
const QString kDay = QStringLiteral("2081÷05÷01");

class VoucherBranch : public ::testing::Test {
protected:
    VoucherBranch()
    {
        year = book.WorkingYear();
        BookBuilder& b = book.Builder();
        EXPECT_EQ(b.Branch("Ward"), kWard);
        b.Ledger(60, 1, StockLedgerName);
        b.SubLedger(60, 60, "goods");
        b.Account(kRice, 60, "rice");
        RunSql(Db(), "UPDATE Acc SET Stock = 1 WHERE Accode = ?", {kRice});
        b.Account(402, 40, InterestIncomeName, "PL");
        b.Account(403, 40, PenaltyIncomeName, "PL");
        book.Loan(kLoan);
        // The cash each branch opens with.
        b.Voucher({.VoucherNo = 2, .Date = "2081÷04÷01", .Branch = kHead, .Fyear = year},
                  {{LoanBook::kCash, 10000, 0}, {LoanBook::kElsewhere, 0, 10000}});
        b.Voucher({.VoucherNo = 3, .Date = "2081÷04÷01", .Branch = kWard, .Fyear = year},
                  {{LoanBook::kCash, 1000, 0}, {LoanBook::kElsewhere, 0, 1000}});
    }
    QSqlDatabase Db() const { return office.Db(); }
    Session& S() { return office.session(); }

    // Rice bought for cash.
    InventoryVoucher Purchase(double amount, const QString& vtype = "Purchase") const
    {
        InventoryVoucher v;
        v.Vtype = vtype;
        v.Date = kDay;
        v.Lines = {
            {.SN = 1,
             .Code = kRice,
             .Particulars = "rice *]=",
             .Unit = "Sack",
             .Qty = 10,
             .Rate = amount / 10,
             .Debit = Rs(amount)},
            {.SN = 2, .Code = LoanBook::kCash, .Particulars = "cash qm]=", .Credit = Rs(amount)}};
        return v;
    }
    RowsFingerprint Loaded(int voucherNo) const
    {
        return ReadRowsFingerprint(Db(), StoredRows::VoucherLines, year, voucherNo);
    }
    // The voucher posted, made ready to save again as its window would load it.
    InventoryVoucher Reloaded(InventoryVoucher v, const SavedVoucher& posted) const
    {
        v.Mode = VoucherMode::Edit;
        v.VoucherNo = posted.VoucherNo;
        v.Vno = posted.Vno;
        v.LoadedRows = Loaded(posted.VoucherNo);
        return v;
    }
    // Each branch's day book (every row and the closing cash) and every voucher's branch and
    // class serial.
    QStringList Books() const
    {
        QStringList books;
        for (const int branch : {kHead, kWard}) {
            Report day;
            BuildDayBook(Db(), {kDay, branch, false, DayBookMode::Details}, day);
            for (int row = 0; row < day.RowCount(); ++row)
                books << QString::number(branch) + ": " + day.RowsOrNone().Cells(row).join('|');
            books << QString::number(branch) + " closes " + DayBookClosingText(day);
        }
        books << RowTexts(Db(),
                          "SELECT DISTINCT Voucher_No, Bid, VC, Vno FROM Master WHERE Fyear = ? "
                          "ORDER BY Voucher_No, Bid",
                          {year});
        return books;
    }

    OfficeFixture office;
    LoanBook book{office};
    int year = 0;
};

} // namespace

TEST_F(VoucherBranch, AVoucherSavedAgainFromAnotherBranchStaysInItsOwn)
{
    const SavedVoucher headPurchase = PostInventoryVoucher(S(), Purchase(1000));
    LoanDisbursement payout = LoadLoan(S(), {kLoan, "Member 301", Rs(2000), kDay});
    payout.PaidBy = LoanBook::kCash;
    PostDisbursement(S(), payout);
    LoanReceiptVoucher receipt;
    receipt.Code = kLoan;
    receipt.Date = receipt.InterestUpTo = kDay;
    receipt.ReceiptNo = "1";
    receipt.Principal = receipt.Total = Rs(500);
    receipt.Remarks = "ls:tf eÚQmfgL";
    receipt.LoanDue = Rs(2000);
    const SavedVoucher headReceipt = PostReceipt(S(), receipt);
    S().CurrentBranchId = kWard;
    const SavedVoucher wardPurchase = PostInventoryVoucher(S(), Purchase(100));
    const SavedVoucher wardJournal = PostInventoryVoucher(S(), Purchase(50, kStockJournalType));
    EXPECT_EQ(headPurchase.Vno, "0001");
    EXPECT_EQ(wardPurchase.Vno, "0001") << "serials are counted per branch";
    EXPECT_EQ(wardJournal.Vno, "0001");
    const QStringList before = Books();
    ASSERT_TRUE(before.contains("1 closes 7500.00")) << before.join('\n').toStdString();
    ASSERT_TRUE(before.contains("2 closes 850.00")) << before.join('\n').toStdString();

    // The head office's vouchers saved again, unchanged, while the ward is applied.
    EXPECT_TRUE(PostInventoryVoucher(S(), Reloaded(Purchase(1000), headPurchase)).Replaced);
    const LoanDisbursement stored = LoadLoan(S(), {kLoan, "Member 301", Rs(2000), kDay});
    ASSERT_EQ(stored.Mode, VoucherMode::Edit);
    PostDisbursement(S(), stored);
    receipt.Mode = VoucherMode::Edit;
    receipt.VoucherNo = headReceipt.VoucherNo;
    receipt.LoadedRows = Loaded(headReceipt.VoucherNo);
    PostReceipt(S(), receipt);
    EXPECT_EQ(Books(), before);

    // A purchase made a stock journal: the next stock-journal serial of its own branch ...
    const SavedVoucher madeJournal =
        PostInventoryVoucher(S(), Reloaded(Purchase(1000, kStockJournalType), headPurchase));
    EXPECT_EQ(madeJournal.Vno, "0001");
    // ... or of every branch when they are merged.
    S().OptionMergeAllBranches = true;
    S().CurrentBranchId = kHead;
    const SavedVoucher mergedJournal =
        PostInventoryVoucher(S(), Reloaded(Purchase(100, kStockJournalType), wardPurchase));
    EXPECT_EQ(mergedJournal.Vno, "0002");
    EXPECT_EQ(RowTexts(Db(),
                       "SELECT DISTINCT Voucher_No, Bid, VC, Vno FROM Master WHERE Voucher_No IN "
                       "(?, ?) AND Fyear = ? ORDER BY Voucher_No",
                       {headPurchase.VoucherNo, wardPurchase.VoucherNo, year}),
              QStringList({QString::number(headPurchase.VoucherNo) + ",1,S,0001",
                           QString::number(wardPurchase.VoucherNo) + ",2,S,0002"}));
}
