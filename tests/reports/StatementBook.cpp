// The account statements' small book.
//
// Before the current year: the opening voucher (cash 1000 and bank 500 against capital 1500),
// then in 2080/81 income 300 into cash, expense 50, trading 70 and the untyped account 40 out
// of cash: cash stands at 1140 Dr when 2081/82 begins.
//
// 2081/82, vouchers 1 to 14:
//   1  04÷05 Journal-A  cash 200 Dr, income 200 Cr
//   2  04÷20 Journal-F  expense 80 Dr, cash 80 Cr (cheque 12345 to "Hari")
//   3  05÷02 Sales (C)  debtor 150 Dr, income 150 Cr, reference account the debtor
//   4  05÷10 Journal-B  bank 300 Dr (counter 1), debtor 300 Cr, reference the debtor
//   5  05÷15 Journal-A  cash 80 Dr, expense 80 Cr: the expense nets to nil
//   6  06÷01 Journal-A  expense 20 Dr, bank 20 Cr (cheque 778)
//   7  06÷05 Journal-A  fund A 40 Dr, creditor 40 Cr, reference the creditor
//   8  06÷06 Journal-A  fund B 25 Dr, creditor 25 Cr, reference the creditor
//   9  07÷01 Journal-A  creditor 25 Dr, fund B 25 Cr, reference the creditor
//  10  07÷10 Journal-A  trading 15 Dr, cash 15 Cr
//  11  07÷12 Journal-A  untyped 5 Dr, cash 5 Cr
//  12  08÷01 Journal-A  cash 60 Dr, the five-digit account 60 Cr
//  13  08÷02 Journal-A  cash 0, income 0: cancelled
//  14  08÷03 Opening Balance (status OP)  fund A 10 Dr, capital 10 Cr
#include "reports/StatementBook.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "reports/FinalBook.h"
#include "support/BookBuilder.h"

using namespace StatementBook;

StatementDates ThisYear()
{
    return {BsDay(2081, 4, 1), BsDay(2082, 3, 32)};
}

StatementDates FromEarlierYear()
{
    return {BsDay(2080, 8, 15), BsDay(2082, 3, 32)};
}

void WriteStatementBook(OfficeFixture& office)
{
    WriteYearsAndGroups(office);
    BookBuilder book(office);
    const QSqlDatabase db = office.Db();
    struct Chart {
        int Lcode, Did;
        QString Ledger, Type;
        int SubCode;
        QString SubLedger;
    };
    const Chart chart[] = {
        {10, 1, CashLedgerName, "BS", kCashSub, CashSubLedgerName},
        {11, 1, "a}+s", "BS", 111, BankSubLedgerName},
        {12, 1, DebtorsLedgerName, "BS", 121, "cf;fdL"},
        {13, 1, "Jofkf/", "TR", 131, "Jofkf/ vftf"},
        {14, 1, "c?", "", 141, "c? vftf"},
        {15, 1, StockLedgerName, "BS", 151, "df}Hbft vftf"},
        {20, 2, CreditorsLedgerName, "BS", 201, "zfxÚ"},
        {21, 2, FundAccountLedgerName, "BS", kFundSub, "sf]if"},
        {22, 2, CapitalAccountLedgerName, "BS", 221, "kÒ+hL"},
        {30, 3, OtherIncomeLedgerName, "PL", 301, "cfo"},
        {40, 4, AdminExpenseLedgerName, "PL", 401, "vr{"},
    };
    for (const Chart& c : chart) {
        book.Ledger(c.Lcode, c.Did, c.Ledger, c.Type);
        book.SubLedger(c.SubCode, c.Lcode, c.SubLedger, c.Type, c.Lcode == 15);
    }
    book.Account(kCash, kCashSub, "gub");
    book.Account(kBig, kCashSub, "7fhf gub");
    book.Account(kBank, 111, "g]kfn a}+s");
    book.Account(kDebtor, 121, "/fd k;n");
    book.Account(kQuoted, 121, "xl/'s k;n");
    book.Account(kPercent, 121, "50% 5'^");
    book.Account(kTrading, 131, "Jofkf/ vftf", "TR");
    book.Account(kUntyped, 141, "c? vftf", "");
    book.Account(kStockItem, 151, "rfdn");
    RunSql(db, "UPDATE Acc SET Stock = 1 WHERE Accode = ?", {kStockItem});
    book.Account(kCreditor, 201, "zo/fd");
    book.Account(kFundA, kFundSub, "sf]if s");
    book.Account(kFundB, kFundSub, "sf]if v");
    book.Account(kCapital, 221, "kÒ+hL vftf");
    book.Account(kProfitLoss, 221, ProfitLossName);
    book.Account(kIncome, 301, "Aofh cfo", "PL");
    book.Account(kExpense, 401, "sfof{no vr{", "PL");
    RunSql(db, "INSERT INTO tblCounter (SN, Name) VALUES (1, ?)", {"sfp)^/ !"});

    book.OpeningVoucher({{kCash, 1000, 0}, {kBank, 500, 0}, {kCapital, 0, 1500}},
                        BsDay(2080, 4, 1));
    int number = 1;
    const auto voucher = [&](int fyear, const QString& date, int dr, int cr, double amount,
                             const VoucherLine& fields = {}) {
        VoucherLine line = fields;
        line.VoucherNo = ++number;
        line.Date = date;
        line.Fyear = fyear;
        line.Particular = "ljj/)f " + QString::number(number);
        book.Voucher(line, {{dr, amount, 0}, {cr, 0, amount}});
        return number;
    };
    voucher(kEarlierYear, BsDay(2080, 6, 1), kCash, kIncome, 300);
    voucher(kEarlierYear, BsDay(2080, 7, 1), kExpense, kCash, 50);
    voucher(kEarlierYear, BsDay(2080, 8, 1), kTrading, kCash, 70);
    voucher(kEarlierYear, BsDay(2080, 9, 1), kUntyped, kCash, 40);

    number = 0;
    const auto reference = [&](int voucherNo, int code) {
        RunSql(db, "UPDATE Master SET aCode = ? WHERE Voucher_No = ? AND Fyear = ?",
               {code, voucherNo, kThisYear});
    };
    const auto cheque = [&](int voucherNo, const QString& chequeNo, const QString& paidTo) {
        RunSql(db, "UPDATE Master SET ChequeNo = ?, PaidTo = ? WHERE Voucher_No = ? AND Fyear = ?",
               {chequeNo, paidTo, voucherNo, kThisYear});
    };
    voucher(kThisYear, BsDay(2081, 4, 5), kCash, kIncome, 200);
    cheque(voucher(kThisYear, BsDay(2081, 4, 20), kExpense, kCash, 80, {.Type = "Journal-F"}),
           "12345", "xl/");
    reference(voucher(kThisYear, BsDay(2081, 5, 2), kDebtor, kIncome, 150,
                      {.Class = "C", .Type = "Sales", .Status = "SP"}),
              kDebtor);
    const int receipt = voucher(kThisYear, BsDay(2081, 5, 10), kBank, kDebtor, 300,
                                {.Type = "Journal-B", .Counter = 1});
    reference(receipt, kDebtor);
    cheque(receipt, "CHQ9", "/fd");
    voucher(kThisYear, BsDay(2081, 5, 15), kCash, kExpense, 80);
    cheque(voucher(kThisYear, BsDay(2081, 6, 1), kExpense, kBank, 20), "778", "kl/of]hgf");
    reference(voucher(kThisYear, BsDay(2081, 6, 5), kFundA, kCreditor, 40), kCreditor);
    reference(voucher(kThisYear, BsDay(2081, 6, 6), kFundB, kCreditor, 25), kCreditor);
    reference(voucher(kThisYear, BsDay(2081, 7, 1), kCreditor, kFundB, 25), kCreditor);
    voucher(kThisYear, BsDay(2081, 7, 10), kTrading, kCash, 15);
    voucher(kThisYear, BsDay(2081, 7, 12), kUntyped, kCash, 5);
    voucher(kThisYear, BsDay(2081, 8, 1), kCash, kBig, 60);
    voucher(kThisYear, BsDay(2081, 8, 2), kCash, kIncome, 0);
    voucher(kThisYear, BsDay(2081, 8, 3), kFundA, kCapital, 10,
            {.Type = "Opening Balance", .Status = "OP"});
}
