// The books of a member's loans as they live, for the tests of how every loan view reads a
// loan's lines: the loan book of tests/loans/LoanBook.h in its working year, with the receipts'
// interest income account, terms saved as the set-up window saves them, and the vouchers that
// pay a loan out, repay it, are edited or are cancelled, each numbered in turn in the year.
// 2079: months 1 to 8 of 31, 31, 32, 31, 31, 31, 30 and 29 days.
#pragma once

#include "loans/LoanBook.h"
#include "loans/LoanReceiptPosting.h"
#include "loans/LoanSetup.h"
#include "loans/LoanViews.h"
#include "money/DecimalRounding.h"
#include "text/BsCalendar.h"
#include "vouchers/VoucherCancel.h"

#include <gtest/gtest.h>

inline int DaysFrom(QString first, QString second)
{
    return CountBsDays(first, second);
}

inline Money Whole(double rupees)
{
    return Money::FromRupeesChecked(RoundHalfEven(rupees, 0));
}

// Interest at the rate on the principal owed summed over the days (rupee-days).
inline double Interest(double rupeeDays, double rate)
{
    return rupeeDays * rate / 100 / 365;
}

class LoanRunFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        year = book.WorkingYear();
        book.Builder().Account(402, 40, InterestIncomeName, "PL");
        // The vouchers of 2079 below are saved into the working year, whose dates hold them
        // (a posting checks its date against the year's dates as they stand).
        RunSql(office.Db(), "UPDATE YearSetting SET Dfrom = ? WHERE Sn = ?", {"2079÷01÷01", year});
    }

    // The loan's terms saved as the set-up window saves them: a monthly loan repaying 1,000 of
    // principal a month from a month after its start.
    void SaveTerms(int code, double loan, double rate, const QString& start, double months)
    {
        LoanSetupTerms t;
        t.Code = code;
        t.Name = "Member";
        t.Loan = Rs(loan);
        t.Rate = rate;
        t.Period = months;
        t.Nop = 1;
        t.LoanType = kMonthlyLoanType;
        t.FixedBy = kFixedByPrincipal;
        t.Start = start;
        t.Payment = Rs(1000);
        t.Count = int(months);
        SaveLoanSetup(office.Db(), t);
    }
    // Vouchers of the working year, numbered in turn; each gives its number.
    int PayOut(int code, const QString& date, double amount)
    {
        book.Disburse(code, date, amount, ++voucherNo, NoDate, year);
        return voucherNo;
    }
    int Receive(int code, const QString& date, double principal, double interest,
                const QString& paidUpto)
    {
        book.Receive(code, date, principal, interest, paidUpto, ++voucherNo, year);
        return voucherNo;
    }
    // A receipt of the receipt window saved before the paid-up-to date was stored (books of
    // older copies): none of its lines carries one.
    int ReceiveUndated(int code, const QString& date, double principal, double interest)
    {
        std::vector<Posting> lines{{LoanBook::kCash, principal + interest, 0},
                                   {code, 0, principal}};
        if (interest != 0)
            lines.push_back({LoanBook::kInterest, 0, interest});
        book.Builder().Voucher(
            {.VoucherNo = ++voucherNo, .Status = "LoanR", .Date = date, .Fyear = year}, lines);
        return voucherNo;
    }
    // A receipt voucher of the journal window crediting the account, with no paid-up-to date.
    int Credit(int code, const QString& date, double amount)
    {
        book.Builder().Voucher({.VoucherNo = ++voucherNo, .Date = date, .Fyear = year},
                               {{LoanBook::kCash, amount, 0}, {code, 0, amount}});
        return voucherNo;
    }
    // Paid out by a voucher of the journal window of that type (status JV): the loan debited,
    // cash credited.
    int PayByVoucher(int code, const QString& date, double amount,
                     const QString& type = "Journal-B")
    {
        book.Builder().Voucher({.VoucherNo = ++voucherNo,
                                .Class = type.right(1),
                                .Type = type,
                                .Date = date,
                                .Fyear = year},
                               {{code, amount, 0}, {LoanBook::kCash, 0, amount}});
        return voucherNo;
    }
    // A receipt saved by the receipt window (PostReceipt), into cash.
    int PostedReceipt(int code, const QString& date, double principal, double interest,
                      const QString& paidUpto)
    {
        LoanReceiptVoucher v;
        v.Code = code;
        v.Date = date;
        v.InterestUpTo = paidUpto;
        v.ReceiptNo = "1";
        v.Principal = Rs(principal);
        v.Interest = Rs(interest);
        v.Total = v.Principal + v.Interest;
        v.Remarks = "ls:tf eÚQmfgL";
        voucherNo = PostReceipt(office.session(), v).VoucherNo;
        return voucherNo;
    }
    // The receipt loaded in the receipt window and saved again with only its remark changed.
    void EditRemark(int receipt)
    {
        const LoadedReceipt r = LoadRecord(office.session(), receipt);
        ASSERT_TRUE(r.Found);
        LoanReceiptVoucher v;
        v.Mode = VoucherMode::Edit;
        v.VoucherNo = receipt;
        v.LoadedRows = r.LoadedRows;
        v.Code = r.Code;
        v.Date = r.Date;
        v.InterestUpTo = r.InterestUpTo;
        v.ReceiptNo = r.ReceiptNo;
        v.Principal = r.Principal;
        v.Interest = r.Interest;
        v.Penalty = r.Penalty;
        v.Total = r.Total();
        v.Remarks = "paid by son";
        v.CashBank = r.CashBank;
        PostReceipt(office.session(), v);
    }
    // Cancelled as the voucher windows cancel: every amount of its lines becomes 0.
    void Cancel(int number)
    {
        CancelVoucher(office.session(), {.VoucherNo = number,
                                         .Date = "2079÷04÷30",
                                         .Vno = QString::number(number),
                                         .LoadedRows = ReadRowsFingerprint(
                                             office.Db(), StoredRows::VoucherLines, year, number)});
    }

    QStringList Views(int code, const QString& asOf)
    {
        return EveryLoanView(office.session(), code, asOf);
    }
    // The interest each view shows, rounded where it rounds: the exact interest due, the
    // receipt's proposal, the ageing report, the loan dues and both modes of the overdue list.
    QStringList InterestShown(int code, const QString& asOf)
    {
        Session& s = office.session();
        const QSqlDatabase db = office.Db();
        LoanState state;
        QStringList shown{
            QString::number(GetInterestDue(s, code, asOf, 12, state), 'f', 2),
            ComputeDues(s, code, asOf, asOf, VoucherMode::New).InterestDue.ToText("0.00")};
        shown << AgeingReportLine(s, code, asOf, AgeingMode::All).value(7);
        const std::optional<DueLoan> due = ReadDueLoan(db, code, {.Date = asOf});
        shown << (due ? ReadLoanDues(db, {.Loan = *due, .Date = asOf}).Interest.ToText("0.00")
                      : QString("(not due)"));
        for (const bool periodic : {false, true})
            shown << OverdueLine(s, code, asOf, periodic, 0).value(7);
        return shown;
    }
    // The exact interest and the whole rupees every view above shows of it.
    static QStringList Shown(double exact)
    {
        const QString whole = Whole(exact).ToText("0.00");
        return {QString::number(exact, 'f', 2), whole, whole, whole, whole, whole};
    }

    OfficeFixture office;
    LoanBook book{office};
    int year = 0;
    int voucherNo = 10;
    int code = 300;
};
