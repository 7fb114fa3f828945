// The sweep's office: the journal and inventory vouchers and the purchase order posted as their
// windows post them, the loan and the bill pad written as the loan and bill windows write them.
#include "shell/SweepBook.h"

#include "accounts/ChartNames.h"
#include "admin/VendorListing.h"
#include "bills/BillBook.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "inventory/InventoryPosting.h"
#include "inventory/PurchaseOrders.h"
#include "inventory/UnitsAndStores.h"
#include "loans/InterestDue.h"
#include "support/BookBuilder.h"
#include "vouchers/AccountPicker.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/VoucherKinds.h"

namespace {

// Every journal and inventory voucher, the purchase order, the loan set-up and the disbursement
// carry this day. kLaterDay is the loan receipt's day and becomes the working date at the end.
const QString kDay = QStringLiteral("2081÷04÷10");
const QString kLaterDay = QStringLiteral("2081÷04÷20");

// Table and column are placed into the query text with arg, and only the name is bound as a
// parameter, so the callers' table and column names must be spelt exactly.
int CodeOf(const QSqlDatabase& db, const QString& table, const QString& column, const QString& name)
{
    return ScalarSql(db, QString("SELECT %1 FROM %2 WHERE Name = ?").arg(column, table), {name})
        .toInt();
}

// Converts a rupee amount through the checked factory, as the journal lines and the order amount
// use it.
Money Rs(double rupees)
{
    return Money::FromRupeesChecked(rupees);
}

} // namespace

// Every reference goes to Latin. A class letter other than A, B or C also puts it in
// UnspelledReferences, so the loan's 'B' and 'A' vouchers land only in Latin.
void SweepBook::Reference(QChar classLetter, const QString& serial)
{
    const QString reference = VoucherRef(classLetter, serial);
    Latin << reference;
    if (!QStringLiteral("ABC").contains(classLetter))
        UnspelledReferences << reference;
}

SweepBook WriteSweepBook(OfficeFixture& office)
{
    Session& session = office.session();
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    SweepBook s;

    // The accounts, each in a built-in sub-ledger or in one of their own: the supplier's under
    // the creditors, the item's a stock sub-ledger.
    auto subLedger = [&](const QString& ledger, const QString& name, bool stock) {
        // Creates a sub-ledger with the next free SubCode under the ledger found by name. It
        // returns the name so the call can be passed straight to account as its parent.
        book.SubLedger(GetNextId(db, "SubLedger", "SubCode"), CodeOf(db, "Ledger", "LCode", ledger),
                       name, "BS", stock);
        return name;
    };
    // Takes the next free Accode and files the account under the sub-ledger looked up by name. It
    // records the name as legacy text and returns the new code.
    auto account = [&](const QString& under, const QString& name, const QString& type) {
        const int code = GetNextId(db, "Acc", "Accode");
        book.Account(code, CodeOf(db, "SubLedger", "SubCode", under), name, type);
        s.Legacy << name;
        return code;
    };
    const int cash = account(CashSubLedgerName, CashSubLedgerName, "BS");
    // Holds the sub-ledger's code, not the cash account's, because the ledger-details preparation
    // hands a sub-ledger to the accounts summary.
    s.CashSubLedger = CodeOf(db, "SubLedger", "SubCode", CashSubLedgerName);
    s.BankName = QStringLiteral("g]kfn a}+s");
    s.Bank = account(BankSubLedgerName, s.BankName, "BS");
    s.Income = account(InterestIncomeName, "sldzg cfDbfgL", "PL");
    s.Expense = account(SalarySubLedgerName, "sd{rf/L tnj", "PL");
    s.SupplierName = QStringLiteral("xl/ 6]*;{");
    s.Supplier = account(subLedger(CreditorsLedgerName, "cGo zfxÚx?", false), s.SupplierName, "BS");
    s.LoanName = QStringLiteral("/fd axfb'/ yfkf");
    s.Loan = account(LoansGivenSubLedgerName, s.LoanName, "BS");
    // removeAll on the next line drops every copy account just appended, so this fixed name is not
    // among the legacy texts checked.
    const int interest = account(InterestIncomeName, kLoanInterestAccountName, "PL");
    s.Legacy.removeAll(kLoanInterestAccountName);
    const QString unit = QStringLiteral("lsnf]");
    s.Item = account(subLedger(StockLedgerName, "df}Hbft ;fdfg", true), "rfdn", "BS");
    // Marks the item as stock with one unit serving as both big and small unit, each counted 1, so
    // quantities convert one to one.
    RunSql(db,
           "UPDATE Acc SET Stock = 1, Unit = ?, BigUnit = ?, SmallUnit = ?, BigUnitNo = 1, "
           "SmallUnitNo = 1 WHERE Accode = ?",
           {unit, unit, unit, s.Item});
    s.Legacy << unit;

    // Debits 50000 + 25000 equal the supplier's 75000 credit. The opening voucher is not added to
    // Vouchers.
    book.OpeningVoucher({{cash, 50000, 0}, {s.Bank, 25000, 0}, {s.Supplier, 0, 75000}});

    // A voucher of each journal type.
    const QString narration = QStringLiteral("sfof{nosf] nflu vr{");
    s.Legacy << narration;
    // Both lines carry the same amount, so each voucher balances, and every line takes the
    // narration as its particular. The posted class letter and serial become a reference, and the
    // number and type are appended to Vouchers.
    auto journal = [&](const QString& type, int debit, int credit, double amount,
                       const QString& cheque = {}, const QString& paidTo = {}) {
        JournalVoucher v;
        v.Vtype = type;
        v.Date = kDay;
        v.Remarks = narration;
        v.PaidTo = paidTo;
        v.ChequeNo = cheque;
        v.BranchId = session.CurrentBranchId;
        v.Lines.resize(2);
        v.Lines[0].Code = debit;
        v.Lines[0].Debit = Rs(amount);
        v.Lines[1].Code = credit;
        v.Lines[1].Credit = Rs(amount);
        for (JournalLine& line : v.Lines)
            line.Particular = narration;
        const SavedVoucher saved = PostJournalVoucher(session, v);
        s.Reference(saved.ClassLetter, saved.Vno);
        s.Vouchers.emplace_back(saved.VoucherNo, type);
    };
    // Posted first, so Vouchers.front() is this receipt, the voucher the bill pad is received by
    // further down. Its 1500.50 amount carries paise.
    journal(kReceiptType, cash, s.Income, 1500.50);
    // The only voucher with a cheque number and payee, for the cheque list. The payee is added to
    // Legacy after the last journal.
    journal(kPaymentType, s.Expense, s.Bank, 700, "100234", "xl/ k|;fb");
    journal(kDepositType, s.Bank, cash, 1000);
    journal("Journal-E", s.Expense, cash, 250);
    journal("Journal-F", cash, s.Supplier, 300);
    s.Legacy << "xl/ k|;fb";

    // A voucher of each inventory type: the item in or out, the supplier or cash against it.
    auto inventory = [&](const QString& type, bool in, int against, double qty, double rate) {
        // The amount is qty × rate, e.g. 10 × 100 = 1000 for the purchase. An inward line debits
        // the item and credits the other account, and an outward line does the reverse.
        const Money amount = Money::FromRupeesChecked(qty * rate);
        InventoryVoucher v;
        v.Vtype = type;
        v.Date = kDay;
        v.Remarks = narration;
        v.ReferenceName = s.SupplierName; // the supplier's reference statement lists it
        v.Lines.resize(2);
        InventoryLine& item = v.Lines[0];
        item.SN = 1;
        item.Code = s.Item;
        item.Particulars = "rfdn" + (in ? kDebitMark : kCreditMark);
        item.Unit = unit;
        item.Qty = qty;
        item.Rate = rate;
        (in ? item.Debit : item.Credit) = amount;
        InventoryLine& other = v.Lines[1];
        other.SN = 2;
        other.Code = against;
        (in ? other.Credit : other.Debit) = amount;
        const SavedVoucher saved = PostInventoryVoucher(session, v);
        s.Reference(saved.ClassLetter, saved.Vno);
        s.Vouchers.emplace_back(saved.VoucherNo, type);
    };
    // The item's stock ends at 10 − 4 − 1 + 1 + 2 = 8 units.
    inventory("Purchase", true, s.Supplier, 10, 100);
    inventory("Sales", false, cash, 4, 150);
    inventory("Purchase Return", false, s.Supplier, 1, 100);
    inventory("Sales Return", true, cash, 1, 150);
    inventory("Stock Journal", true, s.Expense, 2, 100);

    // One line of 5 at 100 = 500. The order number is kept so the PO window can choose it from its
    // voucher list.
    s.PurchaseOrderNo = SavePurchaseOrder(session, {.Date = kDay,
                                                    .SupplierCode = s.Supplier,
                                                    .Remarks = narration,
                                                    .Lines = {{.Code = s.Item,
                                                               .Item = "rfdn",
                                                               .Description = "===",
                                                               .Unit = unit,
                                                               .Qty = 5,
                                                               .Rate = 100,
                                                               .Amount = Rs(500)}}})
                            .OrderNo;

    // The loan: its terms and schedule, the disbursement (class B) and a receipt (class A).
    RunSql(db,
           "INSERT INTO Amortization (SN, Accode, tDate, Loan, Interest, NOP, LoanType, Period, "
           "FixedBy, Payment, TNOP, TotalInt, LDate) VALUES (?, ?, ?, 20000, 12, 12, 'Monthly', "
           "12, 'Principal', 1666.67, 12, 1300, ?)",
           {s.Loan, s.Loan, kDay, QStringLiteral("2082÷04÷10")});
    // The first installment: interest 20000 × 12% ÷ 12 = 200, plus principal 1666.67, gives
    // 1866.67, leaving 20000 − 1666.67 = 18333.33.
    RunSql(db,
           "INSERT INTO AmDetails (SN, Accode, tDate, LoanAmt, Installment, Principal, Interest, "
           "Balance) VALUES (1, ?, ?, 20000, 1866.67, 1666.67, 200, 18333.33)",
           {s.Loan, QStringLiteral("2081÷05÷10")});
    // The loan windows' vouchers: the loan and its receipt, paid up to their dates.
    auto loanVoucher = [&](QChar classLetter, const QString& vno, const QString& type,
                           const QString& status, const QString& date,
                           const std::vector<Posting>& lines) {
        // Writes the voucher directly with the next free Voucher_No and the given class and
        // serial, paid up to its own date. It records it in Vouchers and the references, then
        // returns its number.
        const int number = GetNextId(db, "Master", "Voucher_No");
        book.Voucher({.VoucherNo = number,
                      .Vno = vno,
                      .Class = classLetter,
                      .Type = type,
                      .Status = status,
                      .Date = date,
                      .Remarks = s.LoanName,
                      .Fyear = session.CurrentFyear,
                      .PaidUpto = date},
                     lines);
        s.Vouchers.emplace_back(number, type);
        s.Reference(classLetter, vno);
        return number;
    };
    // Disbursement: the loan is debited and cash credited with the full 20000.
    loanVoucher('B', "0101", kPaymentType, kLoanStatus, kDay,
                {{s.Loan, 20000, 0}, {cash, 0, 20000}});
    // Cash 1266.67 splits into 1200 principal and 66.67 interest, so the receipt balances.
    s.LoanReceiptNo = loanVoucher('A', "101", kReceiptType, kLoanReceiptStatus, kLaterDay,
                                  {{cash, 1266.67, 0}, {s.Loan, 0, 1200}, {interest, 0, 66.67}});

    // A bill type of the income's sub-ledger with a pad registered, issued to a counter, and
    // received by the receipt voucher.
    const int incomeSub = CodeOf(db, "SubLedger", "SubCode", InterestIncomeName);
    billbook::Type(db, 1, "/l;b", 50, incomeSub);
    // Links the income sub-ledger to the income account, whose code is passed as text.
    billbook::Mapping(db, incomeSub, "/l;b", QString::number(s.Income));
    billbook::Counter(db, 1, "sfplG^/");
    billbook::Pad(db, 1, 1, 101, 150, 1, session.CurrentFyear, true, kDay);
    billbook::Issued(db, 1, 1, 1, 1, 101, 150, kDay, session.CurrentFyear);
    // The receipt voucher is recorded as receiving bill numbers 101 to 110 of the pad's 101 to 150
    // run. ExtractBill's search for 105 falls inside it.
    billbook::Received(db, s.Vouchers.front().first, s.Income, 101, 110, "0", kDay,
                       session.CurrentFyear);

    // A unit and a store of the stock lists, and a vendor of the year with an objective.
    AddStockListName(db, StockList::Units, unit);
    AddStockListName(db, StockList::Stores, "d'Vo e)*f/");
    RunSql(db, "INSERT INTO CustomerOB (SN, Name) VALUES (1, ?)", {QStringLiteral("cfk'lt{")});
    Vendor vendor;
    vendor.Fyear = session.CurrentFyear;
    // The vendor takes the supplier's legacy name for the current year, so the year's vendor list
    // shows one entry.
    vendor.Name = "xl/ 6]*;{";
    vendor.Address = ";fgf]7Ld";
    vendor.ListID = 1;
    AddVendor(db, vendor);
    s.Legacy << "d'Vo e)*f/"
             << "cfk'lt{"
             << ";fgf]7Ld";
    s.Legacy << "/l;b"
             << "sfplG^/";

    // Set last, so the working date is not before any voucher, the loan receipt included.
    session.WorkingDate = kLaterDay;
    return s;
}
