// The rules by which every loan view and report reads a loan's lines: what was lent and what
// was repaid, whichever voucher wrote it; every day's interest charged once; the lines in the
// order their vouchers were saved, whatever edits them since; and all a loan still owes after
// its last instalment overdue. Each case is seen through every view and report
// (tests/loans/LoanViews.h) against the same loan entered otherwise on an account of its own,
// or against a hand count.
#include "loans/LoanInvestmentLedger.h"
#include "loans/LoanRunFixture.h"
#include "vouchers/LoanReceiptCancel.h"
#include "vouchers/PostingRefused.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using LoanRule = LoanRunFixture;

// The cells of every row of a report, joined by "|".
QStringList Rows(const Report& report)
{
    QStringList rows;
    for (int r = 0; r < report.RowCount(); ++r)
        rows << report.RowsOrNone().Cells(r).join('|');
    return rows;
}

} // namespace

// A debit above 0 by a disbursement, the opening or a journal voucher of any type pays a loan
// out; a credit above 0 repays it. 12,000 at 12 % lent on 2079÷01÷15: a top-up of 2,000 on
// 2079÷03÷01 by a voucher of the journal (payment, fund or other payment type), 2,000 repaid by
// a receipt voucher of the journal, a second loan of 6,000 at 15 % lent by a journal voucher
// after the first was repaid in full, and a loan lent by a fund voucher after the opening
// balances were applied over the account (a line of no amount): every view and report reads as
// the same loan paid out and repaid by the loan windows on an account of its own.
TEST_F(LoanRule, EveryVoucherThatLendsOrRepaysCounts)
{
    const auto firstLoan = [&](int loan) {
        SaveTerms(loan, 12000, 12, "2079÷01÷15", 12);
        PayOut(loan, "2079÷01÷15", 12000);
    };
    const auto repaid = [&](int loan) {
        firstLoan(loan);
        Receive(loan, "2079÷02÷15", 12000, 122, "2079÷02÷15");
        SaveTerms(loan, 6000, 15, "2079÷06÷01", 6);
    };
    const auto secondLoan = [&](int loan) {
        SaveTerms(loan, 6000, 15, "2079÷06÷01", 6);
        PayOut(loan, "2079÷06÷01", 6000);
    };
    struct Case {
        std::string why;
        std::function<void(int)> lived, fresh;
        QString from;
        QStringList dates;
    };
    std::vector<Case> cases;
    for (const QString type : {"Journal-B", "Journal-E", "Journal-F"}) {
        const auto topUp = [&, type](bool byJournal) {
            return [&, type, byJournal](int loan) {
                firstLoan(loan);
                Receive(loan, "2079÷02÷15", 1000, 122, "2079÷02÷15");
                byJournal ? PayByVoucher(loan, "2079÷03÷01", 2000, type)
                          : PayOut(loan, "2079÷03÷01", 2000);
            };
        };
        cases.push_back({"a top-up by " + type.toStdString(),
                         topUp(true),
                         topUp(false),
                         "2079÷01÷01",
                         {"2079÷03÷20", "2079÷05÷10"}});
        cases.push_back({"lent again by " + type.toStdString(),
                         [&, type](int loan) {
                             repaid(loan);
                             PayByVoucher(loan, "2079÷06÷01", 6000, type);
                         },
                         secondLoan,
                         "2079÷06÷01",
                         {"2079÷06÷21", "2079÷08÷05"}});
    }
    cases.push_back({"repaid by a receipt voucher of the journal",
                     [&](int loan) {
                         firstLoan(loan);
                         Credit(loan, "2079÷03÷15", 2000);
                     },
                     [&](int loan) {
                         firstLoan(loan);
                         Receive(loan, "2079÷03÷15", 2000, 0, NoDate);
                     },
                     "2079÷01÷01",
                     {"2079÷03÷20", "2079÷05÷10"}});
    cases.push_back({"lent by a fund voucher after the opening balances were applied",
                     [&](int loan) {
                         book.Opening(loan, "2079÷01÷01", 0, NoDate);
                         SaveTerms(loan, 12000, 12, "2079÷01÷15", 12);
                         PayByVoucher(loan, "2079÷01÷15", 12000, "Journal-E");
                     },
                     firstLoan,
                     "2079÷01÷01",
                     {"2079÷03÷20"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const int lived = book.Loan(++code);
        c.lived(lived);
        const int fresh = book.Loan(++code);
        c.fresh(fresh);
        for (const QString& date : c.dates) {
            SCOPED_TRACE(date.toStdString());
            EXPECT_EQ(ViewsText(Views(lived, date)), ViewsText(Views(fresh, date)));
            EXPECT_EQ(ViewsText(LoanReportViews(office.session(), lived, c.from, date)),
                      ViewsText(LoanReportViews(office.session(), fresh, c.from, date)));
        }
    }

    // The top-up by hand, on 2079÷05÷10: 14,000 lent, 1,000 repaid, 13,000 owed; the interest
    // paid to 2079÷02÷15, 11,000 owes the 17 days up to 2079÷03÷01 and 13,000 the 72 after.
    const int loan = book.Loan(++code);
    cases.front().lived(loan);
    const QString asOf = "2079÷05÷10";
    const LoanDues dues = ComputeDues(office.session(), loan, asOf, asOf, VoucherMode::New);
    EXPECT_EQ(dues.TotalLoan, Rs(14000));
    EXPECT_EQ(dues.Due, Rs(13000));
    EXPECT_EQ(InterestShown(loan, asOf), Shown(Interest(11000 * 17 + 13000 * 72, 12)));
    const QStringList reports = LoanReportViews(office.session(), loan, "2079÷01÷01", asOf);
    EXPECT_EQ(reports.filter("closing").value(0), "statement's closing balance: 13,000.00");
    EXPECT_EQ(reports.filter("disbursement").value(0),
              "disbursement and collection: 14000.00|1000.00|13000.00");
}

// A loan of 12,000 and a top-up of 6,000 by a payment voucher, repaid in full with 18,000 on
// 2079÷02÷10, lent again (8,000) by a fund voucher on 2079÷02÷20, 1,000 of it repaid by a receipt
// voucher of the journal on 2079÷03÷01, and 500 more owed by a sale charged to the loan on
// 2079÷03÷05 (a stock voucher's debit lends nothing). Over 2079÷01÷01 to 2079÷03÷31 the
// disbursement and collection report shows each loan apart: the first paid out 18,000, received
// 18,000 and collected in full; the second paid out 8,000, received 1,000, 7,500 remaining, what
// the member owes; the statement closes at 7,500; the investment ledger lends 26,000.
TEST_F(LoanRule, ALoanRepaidAndLentAgainInTheReports)
{
    const int loan = book.Loan(++code);
    SaveTerms(loan, 12000, 12, "2079÷01÷15", 12);
    PayOut(loan, "2079÷01÷15", 12000);
    PayByVoucher(loan, "2079÷01÷25", 6000, "Journal-F");
    PostedReceipt(loan, "2079÷02÷10", 18000, 150, "2079÷02÷10");
    PayByVoucher(loan, "2079÷02÷20", 8000, "Journal-E");
    Credit(loan, "2079÷03÷01", 1000);
    book.Builder().Voucher({.VoucherNo = ++voucherNo,
                            .Type = "Sales",
                            .Status = "SP",
                            .Date = "2079÷03÷05",
                            .Fyear = year},
                           {{loan, 500, 0}, {LoanBook::kCash, 0, 500}});
    const QString from = "2079÷01÷01", to = "2079÷03÷31";

    Report report;
    BuildLoanDR(office.Db(), {from, to}, report);
    const QString group = "ÞÞ|" + LoansGivenSubLedgerName;
    const QString member = QString::number(loan) + "|Member " + QString::number(loan) + "|";
    const QStringList rows = Rows(report);
    EXPECT_EQ(rows.mid(2, 3),
              (QStringList{group + " -3 hgf_|26000.00|19000.00|7500.00",
                           member + "18000.00|18000.00|0.00", member + "8000.00|1000.00|7500.00"}));
    EXPECT_EQ(rows[6], " |hDdf C)f k|jfx ?=|26000.00|19000.00|7500.00");
    EXPECT_EQ(rows.mid(11, 2), (QStringList{group + " -1 hgf_|18000.00|18000.00|0.00",
                                            member + "18000.00|18000.00|0.00"}));
    EXPECT_EQ(rows[16], " |km/s -nufgL==;+sng_|8000.00|37000.00|0.00");

    EXPECT_EQ(LoanReportViews(office.session(), loan, from, to),
              (QStringList{"statement: 2079÷01÷15|12,000.00| | | | | |12,000.00",
                           "statement: 2079÷01÷25|6,000.00| | | | | |18,000.00",
                           "statement: 2079÷02÷10| |18,150.00|16|150.00|0.00|18,000.00|0.00",
                           "statement: 2079÷02÷20|8,000.00| | | | | |8,000.00",
                           "statement: 2079÷03÷01| |1,000.00|12|0.00|0.00|1,000.00|7,000.00",
                           "statement: 2079÷03÷05|500.00| | | | | |7,500.00",
                           "statement's closing balance: 7,500.00",
                           "disbursement and collection: 18000.00|18000.00|0.00",
                           "disbursement and collection: 8000.00|1000.00|7500.00",
                           "disbursement and collection: 18000.00|18000.00|0.00"}));

    Report ledger;
    BuildLoanInvLedger(office.Db(), {from, to, InvestmentPeriod::Daily}, ledger);
    EXPECT_EQ(Rows(ledger).mid(0, 3), (QStringList{"1|2079÷01÷15|12000.00", "2|2079÷01÷25|6000.00",
                                                   "3|2079÷02÷20|8000.00"}));
    EXPECT_EQ(Rows(ledger).value(4), " |hDdf /sd|26000.00");
}

// Every day's interest on every rupee is charged once, in every view. 12,000 at 12 % lent on
// 2079÷01÷15, 1,000 repaid on 2079÷02÷15 with the interest to that day:
// - a top-up of 3,000 dated 2079÷04÷01 entered after a receipt of 2079÷04÷21 (1,000 and the
//   interest to that day) is charged its own 20 days up to it: on 2079÷05÷10, 13,000 for 20
//   days and 3,000 for 20 (105.21);
// - the interest paid ahead to 2079÷04÷10 on 2079÷02÷15, a top-up of 3,000 on 2079÷04÷01 and a
//   receipt of 2079÷04÷05 that took the top-up's 4 days (and 1,000): on 2079÷04÷21 the top-up
//   owes only its 5 days after that receipt and 13,000 the 11 after 2079÷04÷10 (51.95), on
//   2079÷04÷08 its 3 days (2.96);
// - the receipt carrying no paid-up-to date (older books) settled up to its own date: on
//   2079÷03÷15, 11,000 for 31 days (112.11), as the same receipt carrying its date.
TEST_F(LoanRule, EveryDaysInterestIsChargedOnce)
{
    const auto lent = [&](int loan, const QString& paidUpto) {
        SaveTerms(loan, 12000, 12, "2079÷01÷15", 12);
        PayOut(loan, "2079÷01÷15", 12000);
        Receive(loan, "2079÷02÷15", 1000, 122, paidUpto);
    };
    const auto tookTheTopUpsDays = [&](int loan) {
        lent(loan, "2079÷04÷10");
        PayOut(loan, "2079÷04÷01", 3000);
        Receive(loan, "2079÷04÷05", 1000, 4, "2079÷04÷05");
    };
    const struct {
        const char* why;
        std::function<void(int)> books;
        QString date;
        double rupeeDays;
        qsizetype views; // those that show it: with no principal overdue, the first two
    } cases[] = {
        {"a top-up entered after a receipt dated later",
         [&](int loan) {
             lent(loan, "2079÷02÷15");
             Receive(loan, "2079÷04÷21", 1000, 300, "2079÷04÷21");
             PayOut(loan, "2079÷04÷01", 3000);
         },
         "2079÷05÷10", 13000 * 20 + 3000 * 20, 6},
        {"a receipt that took the top-up's days, its date before the one paid ahead to",
         tookTheTopUpsDays, "2079÷04÷21", 3000 * 5 + 13000 * 11, 6},
        {"the same on the day before the interest paid ahead runs out", tookTheTopUpsDays,
         "2079÷04÷08", 3000 * 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const int loan = book.Loan(++code);
        c.books(loan);
        EXPECT_EQ(InterestShown(loan, c.date).mid(0, c.views),
                  Shown(Interest(c.rupeeDays, 12)).mid(0, c.views))
            << "interest due, receipt's proposal, ageing report, loan dues, overdue lists";
    }

    // Older books: the receipt's lines carry no paid-up-to date.
    const int undated = book.Loan(++code);
    SaveTerms(undated, 12000, 12, "2079÷01÷15", 12);
    PayOut(undated, "2079÷01÷15", 12000);
    ReceiveUndated(undated, "2079÷02÷15", 1000, 122);
    const int dated = book.Loan(++code);
    lent(dated, "2079÷02÷15");
    for (const QString date : {"2079÷02÷15", "2079÷03÷15"}) {
        SCOPED_TRACE(date.toStdString());
        EXPECT_EQ(ViewsText(Views(undated, date)), ViewsText(Views(dated, date)));
    }
    EXPECT_EQ(ComputeDues(office.session(), undated, "2079÷02÷15", "2079÷02÷15", VoucherMode::New)
                  .InterestDays,
              0);
    EXPECT_EQ(InterestShown(undated, "2079÷03÷15"), Shown(Interest(11000 * 31, 12)));
}

// A loan receipt is cancelled, or deleted in the receipt window, only once every receipt of the
// loan saved after it is gone: receipts of 2079÷02÷20 and 2079÷03÷20, the second counting its
// interest from the first's date. Cancelling or deleting the first is refused in words naming
// the second, with nothing written; a receipt of another loan saved later is no hindrance.
// Cancelled in turn, latest first, the loan reads as lent without them.
TEST_F(LoanRule, AReceiptGoesOnlyAfterTheLaterOnes)
{
    const int loan = book.Loan(++code);
    SaveTerms(loan, 12000, 12, "2079÷01÷15", 12);
    PayOut(loan, "2079÷01÷15", 12000);
    const int first = Receive(loan, "2079÷02÷20", 1000, 120, "2079÷02÷20");
    const int second = Receive(loan, "2079÷03÷20", 1000, 100, "2079÷03÷20");
    const int other = book.Loan(++code);
    PayOut(other, "2079÷01÷20", 5000);
    Receive(other, "2079÷03÷25", 500, 50, "2079÷03÷25");
    const int alone = book.Loan(++code);
    SaveTerms(alone, 12000, 12, "2079÷01÷15", 12);
    PayOut(alone, "2079÷01÷15", 12000);

    const QSqlDatabase db = office.Db();
    const auto books = [&] {
        return RowTexts(db,
                        "SELECT Index_Rec, Voucher_No, Code, Debit, Credit FROM Master ORDER BY "
                        "Index_Rec",
                        {})
               << RowTexts(db, "SELECT count(*) FROM CurVoucher", {});
    };
    const QStringList before = books();
    const QString refusal =
        kLaterLoanReceiptMessage.arg("A" + QString("%1").arg(second, 4, 10, QChar('0')))
            .arg(second)
            .arg("2079÷03÷20");
    try {
        Cancel(first);
        ADD_FAILURE() << "cancelled before the later receipt";
    } catch (const PostingRefused& refused) {
        EXPECT_EQ(refused.Message(), refusal);
    }
    try {
        DeleteReceipt(office.session(), first,
                      ReadRowsFingerprint(db, StoredRows::VoucherLines, year, first));
        ADD_FAILURE() << "deleted before the later receipt";
    } catch (const PostingRefused& refused) {
        EXPECT_EQ(refused.Message(), refusal);
    }
    EXPECT_EQ(books(), before) << "nothing written";

    Cancel(second);
    Cancel(first); // the other loan's later receipt stands
    for (const QString date : {"2079÷03÷25", "2079÷04÷20"}) {
        SCOPED_TRACE(date.toStdString());
        EXPECT_EQ(ViewsText(Views(loan, date)), ViewsText(Views(alone, date)));
    }
}

// An edit that changes no date keeps its lines' place among a day's lines, so that an edit that
// changes no figure changes no view: a loan of 12,000 repaid in full on 2079÷06÷01 and 6,000 lent
// again that day after the repayment was saved; a receipt of 2079÷02÷15 paying the interest
// ahead to 2079÷04÷10 and a top-up of 3,000 saved after it that day. Each receipt saved again
// with only its remark changed reads as before: the second loan as on an account of its own
// (on 2079÷08÷05 2,000 overdue), the top-up charged its 58 days up to 2079÷04÷10 (on 2079÷04÷21
// 3,000 for 58 days and 14,000 for 11, 107.84).
TEST_F(LoanRule, AnEditKeepsTheLinesInTheirOrder)
{
    const int alone = book.Loan(++code);
    SaveTerms(alone, 6000, 15, "2079÷06÷01", 6);
    PayOut(alone, "2079÷06÷01", 6000);
    int renewed[2] = {}, toppedUp[2] = {};
    for (const bool edited : {false, true}) {
        const int loan = renewed[edited] = book.Loan(++code);
        SaveTerms(loan, 12000, 12, "2079÷01÷15", 12);
        PayOut(loan, "2079÷01÷15", 12000);
        const int repayment = PostedReceipt(loan, "2079÷06÷01", 12000, 600, "2079÷06÷01");
        SaveTerms(loan, 6000, 15, "2079÷06÷01", 6);
        PayOut(loan, "2079÷06÷01", 6000);

        const int topped = toppedUp[edited] = book.Loan(++code);
        SaveTerms(topped, 12000, 12, "2079÷01÷15", 12);
        PayOut(topped, "2079÷01÷15", 12000);
        const int ahead = PostedReceipt(topped, "2079÷02÷15", 1000, 300, "2079÷04÷10");
        PayOut(topped, "2079÷02÷15", 3000);
        if (edited) {
            EditRemark(repayment);
            EditRemark(ahead);
        }
    }
    for (const QString date : {"2079÷06÷21", "2079÷08÷05"}) {
        SCOPED_TRACE(date.toStdString());
        EXPECT_EQ(ViewsText(Views(renewed[true], date)), ViewsText(Views(alone, date)));
        EXPECT_EQ(ViewsText(Views(renewed[false], date)), ViewsText(Views(alone, date)));
        EXPECT_EQ(ViewsText(LoanReportViews(office.session(), renewed[true], "2079÷01÷01", date)),
                  ViewsText(LoanReportViews(office.session(), renewed[false], "2079÷01÷01", date)));
    }
    EXPECT_EQ(
        ComputeDues(office.session(), renewed[true], "2079÷08÷05", "2079÷08÷05", VoucherMode::New)
            .Ageing,
        Rs(2000));
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "edited" : "as saved");
        EXPECT_EQ(InterestShown(toppedUp[edited], "2079÷04÷21"),
                  Shown(Interest(3000 * 58 + 14000 * 11, 12)));
        EXPECT_EQ(ViewsText(LoanReportViews(office.session(), toppedUp[edited], "2079÷01÷01",
                                            "2079÷04÷21")),
                  ViewsText(LoanReportViews(office.session(), toppedUp[false], "2079÷01÷01",
                                            "2079÷04÷21")));
    }
}

// After a loan's last instalment all it still owes is overdue in every view. 6,000 at 15 % in
// six instalments of 1,000 from 2079÷07÷01 to 2079÷12÷01, a top-up of 2,000 by a payment voucher
// on 2079÷07÷28, the instalments repaid on their dates but the last on 2079÷12÷20: the 2,000
// still owed after it is overdue on 2079÷12÷25, 2080÷02÷01 and 2080÷06÷01, due from
// 2079÷12÷01; on 2079÷12÷10, before the last receipt, all 3,000 owed.
TEST_F(LoanRule, AllStillOwedAfterTheLastInstalmentIsOverdue)
{
    const int loan = book.Loan(++code);
    SaveTerms(loan, 6000, 15, "2079÷06÷01", 6);
    PayOut(loan, "2079÷06÷01", 6000);
    PayByVoucher(loan, "2079÷07÷28", 2000);
    for (const QString date :
         {"2079÷07÷01", "2079÷08÷01", "2079÷09÷01", "2079÷10÷01", "2079÷11÷01", "2079÷12÷20"})
        Receive(loan, date, 1000, 50, date);
    Session& s = office.session();
    // The proposal, the ageing and its report read every line (the last receipt counts on
    // 2079÷12÷10 there); the loan dues and the overdue lists those up to the date.
    const struct {
        QString date;
        Money everyLine, upToDate;
    } cases[] = {{"2079÷12÷10", Rs(2000), Rs(3000)},
                 {"2079÷12÷25", Rs(2000), Rs(2000)},
                 {"2080÷02÷01", Rs(2000), Rs(2000)},
                 {"2080÷06÷01", Rs(2000), Rs(2000)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toStdString());
        EXPECT_EQ(ComputeDues(s, loan, c.date, c.date, VoucherMode::New).Ageing, c.everyLine)
            << "the receipt's proposal";
        LoanState state;
        EXPECT_EQ(GetAgeingLoan(s, loan, c.date, 15, state), c.everyLine);
        EXPECT_EQ(AgeingReportLine(s, loan, c.date, AgeingMode::All).value(6),
                  c.everyLine.ToText("0.00"))
            << "the ageing report's receivable";
        const std::optional<DueLoan> due = ReadDueLoan(office.Db(), loan, {.Date = c.date});
        ASSERT_TRUE(due.has_value()) << "in the loan dues";
        EXPECT_EQ(due->Payable, c.upToDate);
        const LoanDueFigures dues = ReadLoanDues(office.Db(), {.Loan = *due, .Date = c.date});
        EXPECT_EQ(dues.Overdue, c.upToDate);
        ASSERT_FALSE(dues.Instalments.empty());
        EXPECT_EQ(dues.Instalments.back().Date, "2079÷12÷01");
        for (const bool periodic : {false, true})
            EXPECT_EQ(OverdueLine(s, loan, c.date, periodic, 0).value(6), c.upToDate.ToText("0.00"))
                << "the overdue list, periodic " << periodic;
    }
}
