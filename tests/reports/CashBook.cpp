// The cash and bank books' small book.
//
// Chart: assets hold the current assets (the cash sub-ledger: the cash account "gub vftf" 1010
// and petty cash 1011; the bank sub-ledger: 1020 and 1021), the advances 1110 and the debtor
// 1210; capital 2010; income 3010; the expenditure heads 4010 (number "11") and 4011 ("12").
// The advance's number is "21", the bank's "31".
//
// Opening voucher (2080÷04÷01): cash 1000 Dr, bank 1020 500 Dr, capital 1500 Cr.
// 2080/81:  1  2080÷12÷20  bank 1020 200 Dr, income 200 Cr
//           7  2081÷03÷30  cash 300 Dr, income 300 Cr
// 2081/82:  6  2081÷04÷01  head 4011 150 Dr, bank 1021 150 Cr (cheque 778)
//           7  2081÷04÷02  head 4010 300 Dr, advance 500 Dr, bank 1020 800 Cr (cheque C-101)
//           8  2081÷04÷02  "Receipt": cash 200 Dr, advance 200 Cr (the advance settled)
//          13  2081÷04÷02  "Sales": debtor 250 Dr, income 250 Cr
//           9  2081÷04÷05  heads 4010 100 Dr and 4011 50 Dr, cash 150 Cr
//          10  2081÷04÷06  bank 1021 1000 Dr, capital 1000 Cr
//          14  2081÷04÷09  branch 2: head 4010 60 Dr, cash 60 Cr
//          11  2081÷04÷10  branch 2, "Journal-B": cash 40 Dr, income 40 Cr
//
// The bank cash book from 2081÷03÷30 to 2081÷04÷10: bank brought forward 700; nine lines, the
// two vouchers 7 on lines of their own; running balance 700, 550, -250, -250, -250, -250, 750,
// 750, 750; totals cash 540 and 210, bank 1000 and 950, heads 1210 (150 + 300 + 500 - 200 + 250
// + 150 + 60), advances given 750 (500 + 250) and settled 200, other movements 0 and 1590
// (300 + 250 + 1000 + 40).
//
// Cash and bank balances on 2081÷04÷02: cash 1300 brought forward, 200 in, 1500 left; petty
// cash nothing; bank 1020 700 brought forward, 800 out, 100 Cr left; bank 1021 150 Cr. On
// 2081÷04÷06 bank 1021 turns from 150 Cr to 850 Dr with 1000 in.
//
// Day book of 2081÷04÷02, branch 1: cash 1300 Dr brought forward; receipts 800 (bank, voucher
// 7), 200 (advance, 8) and 250 (income, 13): 1250, subtotal 2550 Dr; expenses 300 (head 4010);
// payments 500 (advance) and 250 (debtor): 750; closing cash 1500. Summary also shows the
// credit sale of 250, for information: closing 1500. Cash Only: the cash account's 200 in
// (voucher 8), closing 1500. Branch 2 on 2081÷04÷10: an overdraft of 60 brought forward, 40
// received (Journal-B), subtotal 20 Cr, closing 20 Cr; every branch: 1290 Dr brought forward,
// closing 1330.
#include "reports/CashBook.h"

#include "accounts/ChartNames.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "reports/FinalBook.h"
#include "support/BookBuilder.h"

using namespace CashBook;

QString CashDay(int month, int day, int year)
{
    return BsDay(year, month, day);
}

void WriteCashBook(OfficeFixture& office)
{
    WriteYearsAndGroups(office);
    office.session().CurrentBranchId = 1;
    BookBuilder book(office);
    book.Branch("Head office");
    book.Branch("Second office");
    const QSqlDatabase db = office.Db();
    book.Ledger(10, 1, CurrentAssetsLedgerName);
    book.SubLedger(kCashSub, 10, CashSubLedgerName);
    book.SubLedger(kBankSub, 10, BankSubLedgerName);
    book.Ledger(11, 1, LoansAdvancesLedgerName);
    book.SubLedger(111, 11, "k]ZsL lx;fa");
    book.Ledger(12, 1, DebtorsLedgerName);
    book.SubLedger(121, 12, "cf;fdL");
    book.Ledger(20, 2, CapitalAccountLedgerName);
    book.SubLedger(201, 20, "kÒ+hL");
    book.Ledger(30, 3, OtherIncomeLedgerName, "PL");
    book.SubLedger(301, 30, "cfo", "PL");
    book.Ledger(40, 4, AdminExpenseLedgerName, "PL");
    book.SubLedger(401, 40, "sfof{no vr{", "PL");
    book.Account(kCash, kCashSub, CashSubLedgerName);
    book.Account(kPettyCash, kCashSub, "vr{ gub");
    book.Account(kBank, kBankSub, "g]kfn a}+s");
    book.Account(kFarmBank, kBankSub, "s[lif a}+s");
    book.Account(kAdvance, 111, "k]ZsL");
    book.Account(kDebtor, 121, "/fd k;n");
    book.Account(kCapital, 201, "kÒ+hL");
    book.Account(kIncome, 301, "cfo", "PL");
    book.Account(kOffice, 401, "sfof{no", "PL");
    book.Account(kTravel, 401, "e|d)f", "PL");
    for (const auto& [code, number] :
         {std::pair{kOffice, "11"}, {kTravel, "12"}, {kAdvance, "21"}, {kBank, "31"}})
        RunSql(db, "UPDATE Acc SET AcNum = ? WHERE Accode = ?", {QString(number), code});

    book.OpeningVoucher({{kCash, 1000, 0}, {kBank, 500, 0}, {kCapital, 0, 1500}},
                        CashDay(4, 1, 2080));
    const auto voucher = [&](int fyear, int number, const QString& date,
                             const std::vector<Posting>& postings,
                             const QString& type = "Journal-A", int branch = 1) {
        book.Voucher({.VoucherNo = number,
                      .Type = type,
                      .Date = date,
                      .Remarks = QString("ef}r/ %1÷%2").arg(fyear).arg(number),
                      .Branch = branch,
                      .Fyear = fyear},
                     postings);
    };
    voucher(1, 1, CashDay(12, 20, 2080), {{kBank, 200, 0}, {kIncome, 0, 200}});
    voucher(1, 7, CashDay(3, 30), {{kCash, 300, 0}, {kIncome, 0, 300}});
    voucher(2, 6, CashDay(4, 1), {{kTravel, 150, 0}, {kFarmBank, 0, 150}});
    voucher(2, 7, CashDay(4, 2), {{kOffice, 300, 0}, {kAdvance, 500, 0}, {kBank, 0, 800}});
    voucher(2, 8, CashDay(4, 2), {{kCash, 200, 0}, {kAdvance, 0, 200}}, "Receipt");
    voucher(2, 13, CashDay(4, 2), {{kDebtor, 250, 0}, {kIncome, 0, 250}}, "Sales");
    voucher(2, 9, CashDay(4, 5), {{kOffice, 100, 0}, {kTravel, 50, 0}, {kCash, 0, 150}});
    voucher(2, 10, CashDay(4, 6), {{kFarmBank, 1000, 0}, {kCapital, 0, 1000}});
    voucher(2, 14, CashDay(4, 9), {{kOffice, 60, 0}, {kCash, 0, 60}}, "Journal-A", 2);
    voucher(2, 11, CashDay(4, 10), {{kCash, 40, 0}, {kIncome, 0, 40}}, "Journal-B", 2);
    for (const auto& [number, cheque] : {std::pair{6, "778"}, {7, "C-101"}})
        RunSql(db, "UPDATE Master SET ChequeNo = ? WHERE Fyear = 2 AND Voucher_No = ?",
               {QString(cheque), number});
}
