// A merge moves everything that names its source with the lines: their reference account and
// care-of, the orders' item and supplier, the store transfers, the bills and their mapping, a
// loan's set-up and schedule. Each case against the same books built under the target from the
// start; a loan whose terms cannot follow, and bills the target cannot take, are refused in
// words with nothing written.
#include "accounts/AccountLookups.h"
#include "accounts/ChartEditing.h"
#include "accounts/ChartNames.h"
#include "accounts/MergeTransactions.h"
#include "bills/BillLedger.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "layout/ReportTable.h"
#include "loans/LoanBook.h"
#include "loans/LoanSetup.h"
#include "loans/LoanViews.h"
#include "reports/ReferenceStatement.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/RowsFingerprint.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QString Day(int month, int day)
{
    return QString("2081\u00F7%1\u00F7%2")
        .arg(month, 2, 10, QChar('0'))
        .arg(day, 2, 10, QChar('0'));
}

int LedgerNamed(const QSqlDatabase& db, const QString& name)
{
    return ScalarSql(db, "SELECT Lcode FROM Ledger WHERE Name = ?", {name}).toInt();
}

int SubLedgerNamed(const QSqlDatabase& db, const QString& name)
{
    return ScalarSql(db, "SELECT SubCode FROM SubLedger WHERE Name = ?", {name}).toInt();
}

QString Rows(const QSqlDatabase& db, const QString& sql)
{
    QStringList rows;
    for (const SqlRow& r : RowsSql(db, sql)) {
        QStringList cells;
        for (const QVariant& v : r)
            cells << (v.isNull() ? QString("-") : v.toString());
        rows << cells.join(' ');
    }
    return rows.join('\n');
}

QString Merge(OfficeFixture& office, int source, int target)
{
    const QSqlDatabase db = office.Db();
    return MergePostings(
               office.session(), source, target, GetAccountName(db, target),
               ScalarSql(db, "SELECT SubCode FROM Acc WHERE Accode = ?", {target}).toInt(), nullptr,
               office.session().CurrentFyear)
        .Refusal;
}

// Parties Hari and Ram (debtors), the till, and items X and Y with an order and a transfer.
constexpr int kHari = 801, kRam = 802, kTill = 803, kX = 811, kY = 812;

void PartyChart(OfficeFixture& office)
{
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    book.SubLedger(80, LedgerNamed(db, DebtorsLedgerName), "members");
    book.SubLedger(81, LedgerNamed(db, StockLedgerName), "goods", "BS", true);
    book.Account(kHari, 80, "Hari");
    book.Account(kRam, 80, "Ram");
    book.Account(kTill, SubLedgerNamed(db, CashSubLedgerName), "till");
    book.Account(kX, 81, "X");
    book.Account(kY, 81, "Y");
    RunSql(db, "UPDATE Acc SET Stock = 1 WHERE SubCode = 81");
}

// The party's three vouchers, the party their Account Of (and the till line's care-of on the
// third), its order of the item and the item's store transfer.
void PartyBooks(OfficeFixture& office, int party, int item)
{
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    book.Voucher(
        {
            .VoucherNo = 2,
            .Date = Day(4, 5),
        },
        {{party, 500, 0}, {kTill, 0, 500}});
    book.Voucher(
        {
            .VoucherNo = 3,
            .Date = Day(4, 9),
        },
        {{kTill, 700, 0}, {party, 0, 700}});
    book.Voucher(
        {
            .VoucherNo = 4,
            .Date = Day(4, 20),
        },
        {{party, 700, 0}, {kTill, 0, 700}});
    RunSql(db, "UPDATE Master SET aCode = ?", {party});
    RunSql(db, "UPDATE Master SET CareOf = ? WHERE Voucher_No = 4 AND Code = ?", {party, kTill});
    RunSql(db,
           "INSERT INTO PO (SN, PNo, Date, Code, Qty, Unit, Rate, Amount, Fyear, SID) "
           "VALUES (1, 1, ?, ?, 5, '===', 20, 100, 1, ?)",
           {Day(4, 2), item, party});
    RunSql(db, "INSERT INTO TranStores (Code, Sqty, Rqty, Unit) VALUES (?, 3, 1, '===')", {item});
}

QString ReferenceViews(OfficeFixture& office, int party)
{
    const StatementDates dates{Day(4, 1), Day(12, 30)};
    QString text;
    for (const ReferenceMode mode : {ReferenceMode::Summary, ReferenceMode::Details}) {
        Report report;
        BuildReferenceStatement(office.Db(), {mode, party, dates}, report);
        text += ReportCsv(report.Headings(), report.RowsOrNone());
    }
    return text;
}

} // namespace

// Hari, the Account Of of his own three vouchers (six lines, 1,900.00 a side) and the care-of of
// one line, the supplier of an order of item X, which a store transfer holds, merged into Ram
// and X into Y: Ram's reference statement listed no line, and once the emptied Hari and X were
// deleted the order and the transfer named nothing. Every row reads as the books built under
// Ram and Y, and the emptied accounts, named by nothing, can go.
TEST(MergeFollows, TheReferenceCareOfOrdersAndTransfersFollowTheLines)
{
    OfficeFixture changed(OfficeFixture::Contents::WorkingOffice);
    PartyChart(changed);
    PartyBooks(changed, kHari, kX);
    EXPECT_EQ(Merge(changed, kHari, kRam), "");
    EXPECT_EQ(Merge(changed, kX, kY), "");

    OfficeFixture final(OfficeFixture::Contents::WorkingOffice);
    PartyChart(final);
    PartyBooks(final, kRam, kY);

    for (const char* sql :
         {"SELECT Voucher_No, Rec_No, Code, aCode, CareOf, Debit, Credit FROM Master ORDER BY "
          "Voucher_No, Rec_No",
          "SELECT PNo, Code, SID, Qty, Amount FROM PO ORDER BY SN",
          "SELECT Code, Sqty, Rqty FROM TranStores ORDER BY Code"})
        EXPECT_EQ(Rows(changed.Db(), sql), Rows(final.Db(), sql)) << sql;
    const QString statement = ReferenceViews(changed, kRam);
    EXPECT_TRUE(statement.contains("1,900.00")) << statement.toStdString();
    EXPECT_EQ(statement, ReferenceViews(final, kRam));
    for (const int emptied : {kHari, kX}) {
        QString words;
        EXPECT_EQ(DeleteChartRow(changed.session(), ChartLevel::Account, emptied, &words),
                  DeleteRefusal::None)
            << words.toStdString();
    }
}

namespace {

constexpr int kMember = 601, kOther = 602;

// The set-up window's save of 20,000 at 12 %, ten monthly instalments of 2,000 from the day.
void SetUp(OfficeFixture& office, int code, const QString& start)
{
    LoanSetupTerms t;
    t.Code = code;
    t.Name = "Member";
    t.Loan = Rs(20000);
    t.Rate = 12;
    t.Period = 10;
    t.Nop = 1;
    t.LoanType = kMonthlyLoanType;
    t.FixedBy = kFixedByPrincipal;
    t.Start = start;
    t.Payment = Rs(2000);
    t.Count = 10;
    SaveLoanSetup(office.Db(), t);
}

struct LoanOffice {
    LoanOffice()
    {
        year = book.WorkingYear();
        book.Loan(kMember);
        book.Loan(kOther);
    }
    // The loan set up and paid out on 2081÷05÷15, and its first instalment received.
    void Lend(int code)
    {
        SetUp(office, code, Day(5, 15));
        book.Disburse(code, Day(5, 15), 20000, ++voucherNo, NoDate, year);
        book.Receive(code, Day(6, 15), 2000, 197, Day(6, 15), ++voucherNo, year);
    }
    OfficeFixture office;
    LoanBook book{office};
    int year = 0;
    int voucherNo = 10;
};

} // namespace

// A running loan's account with its set-up merged into a loan account with none: the receipt
// proposed no interest and no instalment, and the loan left the dues list, until deleting the
// emptied source removed the terms for good. The terms follow the lines: every loan view reads
// as the loan built on the target from the start, on two dates. Two accounts that both hold a
// loan's terms while the source still owes its loan are refused in words, nothing written.
TEST(MergeFollows, ALoansTermsFollowItsLinesToAnAccountWithoutTerms)
{
    LoanOffice changed;
    changed.Lend(kMember);
    EXPECT_EQ(Merge(changed.office, kMember, kOther), "");
    QString words;
    EXPECT_EQ(DeleteChartRow(changed.office.session(), ChartLevel::Account, kMember, &words),
              DeleteRefusal::None)
        << words.toStdString();

    LoanOffice final;
    final.Lend(kOther);
    for (const QString& asOf : {Day(6, 30), Day(9, 20)})
        EXPECT_EQ(EveryLoanView(changed.office.session(), kOther, asOf),
                  EveryLoanView(final.office.session(), kOther, asOf))
            << asOf.toStdString();

    LoanOffice both;
    both.Lend(kMember);
    both.Lend(kOther);
    const QSqlDatabase db = both.office.Db();
    const QString everything = Rows(db, "SELECT Index_Rec, Code FROM Master ORDER BY Index_Rec") +
                               Rows(db, "SELECT Accode, Loan FROM Amortization ORDER BY Accode");
    const QString refusal = Merge(both.office, kMember, kOther);
    EXPECT_TRUE(refusal.startsWith("Both " + LegacyInMessage("Member 601") + " and " +
                                   LegacyInMessage("Member 602") + " hold a loan's terms"))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.endsWith("The merge is refused; nothing was merged."));
    EXPECT_EQ(Rows(db, "SELECT Index_Rec, Code FROM Master ORDER BY Index_Rec") +
                  Rows(db, "SELECT Accode, Loan FROM Amortization ORDER BY Accode"),
              everything);
}

namespace {

constexpr int kFees = 9101, kOtherFees = 9102, kCash = 9201;

// Cash, and two fee incomes under the income group: the first with a bill rate of 10.
void BillChart(OfficeFixture& office)
{
    BookBuilder book(office);
    book.Group(901, IncomeGroupName, "PL");
    book.Ledger(9011, 901, "Test income", "PL");
    book.SubLedger(90111, 9011, "Test fees", "PL");
    book.Account(kFees, 90111, "Bill fees", "PL");
    book.Account(kOtherFees, 90111, "Other fees", "PL");
    book.Group(902, "Test assets");
    book.Ledger(9021, 902, "Test ledger");
    book.SubLedger(90211, 9021, "Test sub-ledger");
    book.Account(kCash, 90211, "Cash");
    RunSql(office.Db(), "UPDATE Acc SET BillRate = 10 WHERE Accode = ?", {kFees});
    RunSql(office.Db(),
           "INSERT INTO BillType (BillID, BillName, NOBPP, SubCode, Rate) VALUES (1, 'fees', 100, "
           "90111, 10)");
}

JournalVoucher FeeReceipt(int account)
{
    JournalVoucher v;
    v.Vtype = "Journal-A";
    v.Date = kBookDate;
    v.Remarks = "Fees received";
    v.BranchId = 1;
    v.Lines = {{.Code = kCash, .Debit = Money::FromRupeesChecked(1000), .Particular = "cash"},
               {.Code = account,
                .Credit = Money::FromRupeesChecked(1000),
                .BillNo = "1M10",
                .CBillNo = "0"}};
    return v;
}

QString ReceivedView(OfficeFixture& office)
{
    const QSqlDatabase db = office.Db();
    std::vector<int> accounts;
    for (const BillPick& p : LoadMappedAccounts(db, 1))
        accounts.push_back(p.Id);
    Report report;
    BuildBillLedger(db,
                    {.View = BillLedgerView::Received,
                     .BillId = 1,
                     .Accounts = accounts,
                     .From = kBookDate,
                     .To = Day(12, 30),
                     .Fyear = office.session().CurrentFyear},
                    report);
    return ReportCsv(report.Headings(), report.RowsOrNone());
}

} // namespace

// A receipt with bills 1-10 on a bill-mapped fee merged into an unmapped one, then saved
// unchanged: the Received view of the bill ledger lost bills 1-10 (1,000.00). The bill records
// and the mapping follow the lines, the target takes the source's bill rate, and the view reads
// as the books with the receipt under the target from the start. Bills that the target, no
// income account, could not take are refused in words.
TEST(MergeFollows, BillsAndTheirMappingFollowTheLines)
{
    OfficeFixture changed(OfficeFixture::Contents::WorkingOffice);
    BillChart(changed);
    RunSql(changed.Db(), "INSERT INTO MappingBill (Subcode, Name, MapIn) VALUES (90111, 'fees', ?)",
           {QString::number(kFees)});
    const SavedVoucher posted = PostJournalVoucher(changed.session(), FeeReceipt(kFees));
    // Into cash, no income account, its bills would be lost: refused.
    const QString refusal = Merge(changed, kFees, kCash);
    EXPECT_TRUE(refusal.startsWith("The account " + LegacyInMessage("Bill fees") +
                                   " holds bills of its receipts, which " +
                                   LegacyInMessage("Cash") + ", no income account, cannot take."))
        << refusal.toStdString();
    EXPECT_EQ(Merge(changed, kFees, kOtherFees), "");
    JournalVoucher again = FeeReceipt(kOtherFees);
    again.Mode = VoucherMode::Edit;
    again.VoucherNo = posted.VoucherNo;
    again.LoadedVno = again.TypedVno = posted.Vno;
    again.LoadedRows = ReadRowsFingerprint(changed.Db(), StoredRows::VoucherLines,
                                           changed.session().CurrentFyear, posted.VoucherNo);
    PostJournalVoucher(changed.session(), again);

    OfficeFixture final(OfficeFixture::Contents::WorkingOffice);
    BillChart(final);
    RunSql(final.Db(), "UPDATE Acc SET BillRate = 10 WHERE Accode = ?", {kOtherFees});
    RunSql(final.Db(), "INSERT INTO MappingBill (Subcode, Name, MapIn) VALUES (90111, 'fees', ?)",
           {QString::number(kOtherFees)});
    PostJournalVoucher(final.session(), FeeReceipt(kOtherFees));

    const QString view = ReceivedView(changed);
    EXPECT_TRUE(view.contains("1M10") && view.contains("1000.00")) << view.toStdString();
    EXPECT_EQ(view, ReceivedView(final));
    const char* rows = "SELECT Vno, Accode, bFrom, bTo, Fyear FROM BillRecord ORDER BY bFrom";
    EXPECT_EQ(Rows(changed.Db(), rows), Rows(final.Db(), rows));
    EXPECT_EQ(Rows(changed.Db(), "SELECT MapIn FROM MappingBill"), QString::number(kOtherFees));
}
