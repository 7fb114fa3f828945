// A loan's figures over the lines each choice reads: up to a date, every line, or the vouchers
// saved before one; for one loan as in the list of every loan account.
#include "loans/LoanFigures.h"

#include "loans/LoanBook.h"
#include "loans/LoanSetup.h"

#include <gtest/gtest.h>

// 12000 paid out on 2079÷01÷01 (voucher 2, fyear 1); receipts of 500 + 100 interest on
// 2079÷03÷20 paying up to 2079÷03÷20 (voucher 3) and on 2079÷04÷15 up to 2079÷04÷15
// (voucher 4); then one dated 2079÷04÷10, up to 2079÷04÷10, entered late (voucher 5).
TEST(LoanFigures, TheLinesChosen)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    book.SetUp(loan, 12000, 12, "2079÷01÷01", 1000);
    book.Disburse(loan, "2079÷01÷01", 12000, 2);
    book.Receive(loan, "2079÷03÷20", 500, 100, "2079÷03÷20", 3);
    book.Receive(loan, "2079÷04÷15", 500, 100, "2079÷04÷15", 4);
    book.Receive(loan, "2079÷04÷10", 500, 100, "2079÷04÷10", 5);
    const int other = book.Loan(302); // no line at all
    ASSERT_FALSE(RebuildAllSchedules(office.Db()));
    const QString asOf = "2079÷04÷10";

    const struct {
        const char* why;
        LoanLines lines;
        Money repaid;
        QString lastLine, paidUpto;
        int days; // owed up to the date
    } cases[] = {
        {"up to the date", LoanLines::UpToDate, Rs(1000), asOf, asOf, 0},
        {"every line", LoanLines::Every, Rs(1500), "2079÷04÷15", "2079÷04÷15", 0},
        {"saved before the late receipt", LoanLines::SavedBefore, Rs(1000), "2079÷04÷15",
         "2079÷04÷15", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const LoanFiguresRequest request{.Lines = c.lines,
                                         .Date = asOf,
                                         .WorkingDate = LoanBook::kWorkingDate,
                                         .Before = {1, 5}};
        const auto every = ReadLoanFigures(office.Db(), request);
        ASSERT_EQ(every.size(), 2u) << "every loan account, with lines or not";
        LoanFiguresRequest one = request;
        one.Code = loan;
        for (const LoanFigures& f : {every.at(loan), ReadLoanFigure(office.Db(), one)}) {
            EXPECT_EQ(f.Debits, Rs(12000));
            EXPECT_EQ(f.PaidOut, Rs(12000));
            EXPECT_EQ(f.Repaid, c.repaid);
            EXPECT_EQ(f.FirstLine, "2079÷01÷01");
            EXPECT_EQ(f.LastLine, c.lastLine);
            EXPECT_EQ(f.Start, "2079÷01÷01");
            EXPECT_EQ(f.PaidUpto, c.paidUpto);
            EXPECT_EQ(f.DaysOwed(asOf).Days, c.days);
            EXPECT_EQ(f.Scheduled, Rs(3000)) << "three instalments up to the date";
            EXPECT_EQ(f.AnnualRate(), 12);
        }
        const LoanFigures& none = every.at(other);
        EXPECT_EQ(none.Debits, Money());
        EXPECT_EQ(none.FirstLine, "");
        EXPECT_EQ(none.Start, LoanBook::kWorkingDate);
        EXPECT_FALSE(none.Scheduled.has_value());
        EXPECT_EQ(none.AnnualRate(), 0);
    }
    // Up to a date before the receipts: the days from the loan's start.
    const LoanFigures early = ReadLoanFigure(
        office.Db(), {.Lines = LoanLines::UpToDate, .Date = "2079÷03÷01", .Code = loan});
    EXPECT_EQ(early.PaidUpto, NoDate);
    EXPECT_EQ(early.DaysOwed("2079÷03÷01").PaidUpTo, "2079÷01÷01");
}

namespace {

// Every figure a loan's reading gives, line by line, to compare two readings.
QStringList Described(const LoanFigures& f)
{
    const auto amount = [](Money m) { return m.ToText("0.00"); };
    QStringList shown{QString::number(f.Code),
                      amount(f.Debits),
                      amount(f.Repaid),
                      amount(f.PaidOut),
                      amount(f.Carried),
                      "first " + f.FirstLine,
                      "last " + f.LastLine,
                      "start " + f.Start,
                      "paid " + f.LastPayment,
                      "up to " + f.PaidUpto,
                      "own " + f.OwnPaidUpto,
                      "scheduled " + (f.Scheduled ? amount(*f.Scheduled) : QString("none")),
                      "instalment " + f.LastInstalment.value_or("none"),
                      f.SetUp ? "set up at " + f.Rate.toString() + " to " + f.Expiry : "no set-up"};
    for (const LoanLine& line : f.Run)
        shown << QString("%1 #%2 %3%4%5%6%7 %8")
                     .arg(line.Date)
                     .arg(line.IndexRec)
                     .arg(amount(line.Change), line.PayOut ? " pays out" : "",
                          line.Dates ? " dates" : "", line.Repays ? " repays" : "",
                          line.MayDate ? " searched" : "", line.PaidUpto);
    return shown;
}

} // namespace

// The list of every loan account read at once gives each loan what it reads alone, whichever
// lines are chosen: two loans dated only on their vouchers' interest lines, receipts entered
// out of order, an interest-only receipt that stands and one cancelled (every amount 0), a loan
// lent again after it was repaid, one opened with a line of no amount, and one with no line.
TEST(LoanFigures, EveryLoanReadAtOnceAsAlone)
{
    OfficeFixture office;
    LoanBook book(office);
    BookBuilder& b = book.Builder();
    const int lateReceipt = book.Loan(301);
    book.SetUp(lateReceipt, 12000, 12, "2079÷01÷01", 1000);
    book.Disburse(lateReceipt, "2079÷01÷01", 12000, 2);
    book.Receive(lateReceipt, "2079÷03÷20", 500, 100, "2079÷03÷20", 3);
    book.Receive(lateReceipt, "2079÷04÷15", 500, 100, "2079÷04÷15", 4);
    book.Receive(lateReceipt, "2079÷04÷10", 500, 100, "2079÷04÷10", 5);
    // Paid up to a date written on the interest account's line of the voucher only.
    int voucher = 5;
    const auto datedOnInterestLine = [&](int loan, const QString& date) {
        book.Disburse(loan, "2079÷01÷05", 20000, ++voucher);
        ++voucher;
        b.Line({.RecNo = 1,
                .VoucherNo = voucher,
                .Date = date,
                .Code = LoanBook::kCash,
                .Debit = 150});
        b.Line({.RecNo = 2, .VoucherNo = voucher, .Date = date, .Code = loan, .Credit = 100});
        b.Line({.RecNo = 3,
                .VoucherNo = voucher,
                .Date = date,
                .Code = LoanBook::kInterest,
                .Credit = 50,
                .PaidUpto = date});
    };
    const int interestLine = book.Loan(302);
    datedOnInterestLine(interestLine, "2079÷02÷10");
    datedOnInterestLine(book.Loan(303), "2079÷03÷02");
    const int interestOnly = book.Loan(304);
    book.Disburse(interestOnly, "2079÷01÷10", 8000, ++voucher);
    book.Receive(interestOnly, "2079÷02÷12", 0, 80, "2079÷02÷12", ++voucher);
    ++voucher; // an interest-only receipt cancelled: every line at 0
    for (const auto& [recNo, code] : {std::pair(1, LoanBook::kCash), std::pair(2, interestOnly),
                                      std::pair(3, LoanBook::kInterest)})
        b.Line({.RecNo = recNo,
                .VoucherNo = voucher,
                .Status = "LoanR",
                .Date = "2079÷03÷12",
                .Code = code,
                .PaidUpto = "2079÷03÷12"});
    const int lentAgain = book.Loan(305);
    book.Disburse(lentAgain, "2079÷01÷03", 5000, ++voucher);
    book.Receive(lentAgain, "2079÷02÷03", 5000, 50, "2079÷02÷03", ++voucher);
    book.Disburse(lentAgain, "2079÷03÷03", 7000, ++voucher);
    const int zeroOpening = book.Loan(306);
    book.Opening(zeroOpening, "2079÷01÷01", 0, std::nullopt);
    book.Disburse(zeroOpening, "2079÷01÷07", 3000, ++voucher, std::nullopt);
    book.Loan(307); // no line at all
    ASSERT_FALSE(RebuildAllSchedules(office.Db()));

    for (const LoanLines lines : {LoanLines::Every, LoanLines::UpToDate, LoanLines::SavedBefore}) {
        SCOPED_TRACE(int(lines));
        const LoanFiguresRequest request{.Lines = lines,
                                         .Date = "2079÷04÷12",
                                         .WorkingDate = LoanBook::kWorkingDate,
                                         .Before = {1, 5}};
        const auto every = ReadLoanFigures(office.Db(), request);
        ASSERT_EQ(every.size(), 7u);
        for (const auto& [code, figures] : every) {
            LoanFiguresRequest one = request;
            one.Code = code;
            EXPECT_EQ(Described(figures), Described(ReadLoanFigure(office.Db(), one)));
        }
    }
    const auto every = ReadLoanFigures(
        office.Db(), {.Lines = LoanLines::Every, .WorkingDate = LoanBook::kWorkingDate});
    EXPECT_EQ(every.at(interestLine).PaidUpto, "2079÷02÷10");
    EXPECT_EQ(every.at(303).PaidUpto, "2079÷03÷02");
    EXPECT_EQ(every.at(interestOnly).LastPayment, "2079÷02÷12");
    EXPECT_EQ(every.at(interestOnly).LastLine, "2079÷02÷12");
    EXPECT_EQ(every.at(lentAgain).Start, "2079÷03÷03");
    EXPECT_EQ(every.at(zeroOpening).Start, "2079÷01÷07");
}
