// The small book of the loan reports: the loan engine's chart (tests/loans/LoanBook.h) with the
// income accounts and the bank account that loan receipts post to, and a few loans written as
// the loan windows write them: a loan disbursed and partly repaid (one receipt into the bank,
// one without principal, one after the statement's end), a loan brought forward by its
// opening balance alone, and a loan repaid without any disbursement line.
#pragma once

#include "layout/ReportTable.h"
#include "loans/LoanBook.h"

namespace LoanReportBook {

inline constexpr int kBank = 102;
inline constexpr int kInterestIncome = 402; // "Aofh cfDbfgL"
inline constexpr int kPenaltyIncome = 403;  // "xh{gf cfDbfgL"

inline constexpr int kRepaid = 201;   // disbursed, repaid in part
inline constexpr int kOpening = 202;  // an opening balance, one receipt
inline constexpr int kNoPayout = 203; // a receipt, no disbursement line
inline constexpr int kExpired = 204;  // "12 Hari", member 12: expired ten days before kAsOf
inline constexpr int kAhead = 205;    // principal paid ahead of the schedule
inline constexpr int kHalf = 206;     // interest of exactly 12.5 on kAsOf, no schedule rows
inline constexpr int kLater = 207;    // paid out after kAsOf

// The as-on date of the ageing tests: every figure on it is worked out in the tests.
inline const QString kAsOf = QStringLiteral("2081÷08÷30");

// A receipt as the receipt window posts it: the principal line on the loan (a credit of 0.00
// when no principal is paid), interest and penalty on their income accounts, the total into
// cash or the bank.
inline void Receipt(LoanBook& book, int code, const QString& date, int voucherNo, double principal,
                    double interest, double penalty, int into = LoanBook::kCash)
{
    std::vector<Posting> lines{{code, 0, principal}};
    if (interest != 0)
        lines.push_back({kInterestIncome, 0, interest});
    if (penalty != 0)
        lines.push_back({kPenaltyIncome, 0, penalty});
    lines.push_back({into, principal + interest + penalty, 0});
    book.Builder().Voucher({.VoucherNo = voucherNo,
                            .Type = "Journal-A",
                            .Status = "LoanR",
                            .Date = date,
                            .PaidUpto = date},
                           lines);
}

// The loan's set-up row: its rate and expiry date.
inline void SetUp(LoanBook& book, int code, double rate, const QString& expiry)
{
    RunSql(book.Db(),
           "INSERT INTO Amortization (SN, Accode, tDate, Loan, Interest, NOP, LoanType, Period, "
           "FixedBy, Payment, TNOP, TotalInt, LDate) VALUES (?, ?, '2081÷04÷01', 0, ?, 1, "
           "'Monthly', 12, 'Principal', 0, 12, 0, ?)",
           {code, code, rate, expiry});
}

// An instalment of the loan's schedule.
inline void Instalment(LoanBook& book, int code, const QString& date, double principal)
{
    RunSql(book.Db(),
           "INSERT INTO AmDetails (SN, Accode, tDate, LoanAmt, Installment, Principal, "
           "Interest, Balance) VALUES (1, ?, ?, 0, ?, ?, 0, 0)",
           {code, date, principal, principal});
}

// Every row of a report, its cells joined by "|".
inline QStringList RowTexts(const Report& report)
{
    QStringList texts;
    for (int r = 0; r < report.RowCount(); ++r)
        texts << report.RowsOrNone().Cells(r).join('|');
    return texts;
}

inline void WriteLoanReportBook(LoanBook& book)
{
    BookBuilder& b = book.Builder();
    b.SubLedger(11, 10, "Bank");
    b.Account(kBank, 11, "Bank of Nepal");
    b.SubLedger(41, 40, PenaltyIncomeName, "PL");
    b.Account(kInterestIncome, 40, InterestIncomeName, "PL");
    b.Account(kPenaltyIncome, 41, PenaltyIncomeName, "PL");

    book.Loan(kRepaid);
    book.Disburse(kRepaid, "2081÷04÷05", 100000, 2);
    Receipt(book, kRepaid, "2081÷04÷25", 3, 10000, 1000, 50);
    Receipt(book, kRepaid, "2081÷05÷10", 5, 0, 900, 0, kBank);
    Receipt(book, kRepaid, "2081÷08÷10", 7, 5000, 700, 0);

    book.Loan(kOpening);
    book.Opening(kOpening, "2081÷04÷01", 50000, NoDate);
    Receipt(book, kOpening, "2081÷04÷15", 4, 5000, 400, 0);

    book.Loan(kNoPayout);
    Receipt(book, kNoPayout, "2081÷04÷20", 6, 2000, 0, 0);

    // Set-up rows and schedules (the loan without a disbursement has none).
    SetUp(book, kRepaid, 12, "2082÷04÷05");
    for (const char* date : {"2081÷05÷05", "2081÷06÷05", "2081÷07÷05", "2081÷08÷05", "2081÷09÷05"})
        Instalment(book, kRepaid, QString::fromUtf8(date), 10000);
    SetUp(book, kOpening, 10, "2081÷06÷01");
    Instalment(book, kOpening, "2081÷05÷01", 25000);
    Instalment(book, kOpening, "2081÷06÷01", 25000);

    b.Account(kExpired, LoanBook::kLoansSubLedger, "12 Hari");
    RunSql(book.Db(), "UPDATE Acc SET MemID = 12, Phone = '9841000001' WHERE Accode = ?",
           {kExpired});
    book.Disburse(kExpired, "2081÷08÷01", 20000, 8);
    SetUp(book, kExpired, 15, "2081÷08÷20");
    Instalment(book, kExpired, "2081÷08÷15", 20000);

    book.Loan(kAhead);
    book.Disburse(kAhead, "2081÷08÷01", 12000, 9);
    Receipt(book, kAhead, "2081÷08÷05", 10, 5000, 0, 0);
    SetUp(book, kAhead, 12, "2082÷08÷01");
    Instalment(book, kAhead, "2081÷08÷15", 1000);
    Instalment(book, kAhead, "2081÷09÷15", 11000); // the rest, after kAsOf

    book.Loan(kHalf);
    book.Disburse(kHalf, "2081÷08÷05", 1825, 11);
    SetUp(book, kHalf, 10, "2082÷08÷05");

    book.Loan(kLater);
    book.Disburse(kLater, "2081÷09÷01", 3000, 12);
    SetUp(book, kLater, 12, "2082÷09÷01");
}

} // namespace LoanReportBook
