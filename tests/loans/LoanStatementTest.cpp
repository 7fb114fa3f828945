// The loan statement on the small loan book: the lines, running balance and totals against a
// reference file and figures worked out by hand, the loan without a disbursement line, the
// opening-balance loan, what each line opens, and the print's records.
#include "loans/LoanStatement.h"

#include "layout/ReportPrint.h"
#include "loans/LoanReportBook.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace LoanReportBook;

namespace {

class LoanStatementBook : public ::testing::Test {
protected:
    void SetUp() override { WriteLoanReportBook(book); }

    void StatementOf(int code, const QString& from, const QString& to)
    {
        report = {};
        BuildLoanStatement(office.Db(), {code, {from, to}}, report);
    }
    QString Row(int row) const { return report.RowsOrNone().Cells(row).join('|'); }

    OfficeFixture office;
    LoanBook book{office};
    Report report;
};

} // namespace

// The disbursement line, bold; a receipt 20 days later paying 10,000 of principal, 1,000 of
// interest and 50 of penalty in cash; one into the bank without principal (0.00 cash, the
// balance unchanged); the receipt after the ending date left out; the totals.
TEST_F(LoanStatementBook, LinesRunningBalanceAndTotals)
{
    StatementOf(kRepaid, "2081÷04÷01", "2081÷07÷30");
    ASSERT_EQ(report.RowCount(), 6);
    EXPECT_EQ(report.LineCount, 3);
    EXPECT_EQ(Row(0), "0002|2081÷04÷05|=== -/=g+= 2_|100,000.00| | | | | |100,000.00");
    EXPECT_TRUE(report.RowsOrNone().RowStyle(0).Bold);
    EXPECT_EQ(
        Row(1),
        "0003|2081÷04÷25|Journal-A -/=g+= 3_| |11,050.00|20|1,000.00|50.00|10,000.00|90,000.00");
    EXPECT_EQ(report.RowsOrNone().Cell(2, 4), "0.00");
    EXPECT_EQ(report.RowsOrNone().Cell(2, 8), "0.00");
    EXPECT_EQ(report.RowsOrNone().Cell(2, 9), "90,000.00");
    EXPECT_EQ(Row(4), " | |  hDdfM|100,000.00|11,050.00| |1,900.00|50.00|10,000.00|90,000.00");
    EXPECT_EQ(Row(3), Row(5));
    EXPECT_EQ(report.RowsOrNone().Cell(3, 2), QString(32, '='));
    EXPECT_EQ(report.Subject, "Member 201");
    EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(),
                                     "fixtures/loans/loan-statement.csv"));

    // A later ending date takes in the last receipt; the beginning date limits nothing.
    StatementOf(kRepaid, "2081÷08÷01", "2081÷08÷32");
    EXPECT_EQ(report.RowCount(), 7);
    EXPECT_EQ(report.RowsOrNone().Cell(5, 9), "85,000.00");
}

// Every pay-out stands among the receipts, by date and then as saved: a loan repaid and lent
// again, a top-up, a receipt saved after a pay-out of its day, and a cancelled pay-out and
// receipt (no amount) left out; the balance and the days run over them all.
TEST_F(LoanStatementBook, EveryPayoutAmongTheReceipts)
{
    constexpr int kAgain = 250;
    book.Loan(kAgain);
    book.Disburse(kAgain, "2081÷04÷05", 12000, 40);
    Receipt(book, kAgain, "2081÷05÷05", 41, 12000, 120, 0);
    book.Disburse(kAgain, "2081÷06÷01", 6000, 42);
    Receipt(book, kAgain, "2081÷06÷01", 43, 500, 0, 0);
    // A top-up paid by a payment voucher of the journal window.
    book.Builder().Voucher(
        {.VoucherNo = 44, .Class = "B", .Type = "Journal-B", .Date = "2081÷06÷10"},
        {{kAgain, 2000, 0}, {LoanBook::kCash, 0, 2000}});
    book.Disburse(kAgain, "2081÷06÷15", 0, 45);
    Receipt(book, kAgain, "2081÷06÷17", 48, 0, 0, 0); // cancelled: every amount 0
    Receipt(book, kAgain, "2081÷06÷20", 46, 1000, 50, 0);
    book.Disburse(kAgain, "2081÷07÷01", 3000, 47); // after the ending date
    StatementOf(kAgain, "2081÷04÷01", "2081÷06÷30");
    EXPECT_EQ(report.LineCount, 6);
    const QStringList dates = {"2081÷04÷05", "2081÷05÷05", "2081÷06÷01",
                               "2081÷06÷01", "2081÷06÷10", "2081÷06÷20"};
    const QStringList days = {" ", "32", " ", "0", " ", "10"};
    const QStringList balances = {"12,000.00", "0.00",     "6,000.00",
                                  "5,500.00",  "7,500.00", "6,500.00"};
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(report.RowsOrNone().Cell(r, 1), dates[r]);
        EXPECT_EQ(report.RowsOrNone().Cell(r, 5), days[r]);
        EXPECT_EQ(report.RowsOrNone().Cell(r, 9), balances[r]);
        EXPECT_EQ(report.RowsOrNone().RowStyle(r).Bold, days[r] == " ") << "a pay-out is bold";
    }
    // The disbursements open as the loan's, the payment voucher in the journal window.
    EXPECT_EQ(report.RowsOrNone().Target(2).Kind, TargetKind::LoanPayout);
    EXPECT_EQ(report.RowsOrNone().Target(4).Kind, TargetKind::Voucher);
    EXPECT_EQ(report.RowsOrNone().Target(4).Code, 44);
    EXPECT_EQ(Row(7), " | |  hDdfM|20,000.00|13,670.00| |170.00|0.00|13,500.00|6,500.00");
}

// A loan brought forward: its opening line is the disbursement line and counts the days; a
// loan without one starts with its first receipt, counts from the beginning date and runs
// below zero, with a loan total of 0.00; the header still names the account.
TEST_F(LoanStatementBook, OpeningLineAndLoanWithoutDisbursement)
{
    StatementOf(kOpening, "2081÷04÷01", "2081÷12÷30");
    ASSERT_EQ(report.RowCount(), 5);
    EXPECT_EQ(report.RowsOrNone().Cell(0, 3), "50,000.00");
    EXPECT_EQ(report.RowsOrNone().Target(0).Kind, TargetKind::OpeningVoucher);
    EXPECT_EQ(report.RowsOrNone().Cell(1, 5), "14");
    EXPECT_EQ(report.RowsOrNone().Cell(1, 9), "45,000.00");

    StatementOf(kNoPayout, "2081÷04÷12", "2081÷12÷30");
    ASSERT_EQ(report.RowCount(), 4);
    EXPECT_EQ(report.LineCount, 1);
    EXPECT_EQ(Row(0),
              "0006|2081÷04÷20|Journal-A -/=g+= 6_| |2,000.00|8|0.00|0.00|2,000.00|-2,000.00");
    EXPECT_EQ(report.RowsOrNone().Cell(2, 3), "0.00");
    EXPECT_EQ(report.Subject, "Member 203");
}

// What each line opens: the disbursement and the receipts their vouchers of their year, the
// closing rows nothing.
TEST_F(LoanStatementBook, LinesOpenTheirVouchers)
{
    StatementOf(kRepaid, "2081÷04÷01", "2081÷07÷30");
    const ReportRows& rows = report.RowsOrNone();
    EXPECT_EQ(rows.Target(0), (RowTarget{TargetKind::LoanPayout, 2, 1}));
    EXPECT_EQ(rows.Target(1), (RowTarget{TargetKind::LoanReceipt, 3, 1}));
    for (int closing = 3; closing < 6; ++closing)
        EXPECT_EQ(rows.Target(closing), RowTarget{}) << closing;
}

// The print takes the lines up to the first rule, ten fields, and fills the header.
TEST_F(LoanStatementBook, PrintRecordsStopBeforeTheTotals)
{
    StatementOf(kRepaid, "2081÷04÷01", "2081÷07÷30");
    const ReportPrintRecipe recipe =
        LoanStatementPrintRecipe("Member 201", kRepaid, 12.5, {"2081÷04÷01", "2081÷07÷30"});
    const ReportRecordSet records = ReportPrintRecords(report.RowsOrNone(), recipe);
    EXPECT_EQ(records.RowCount(), 3);
    EXPECT_EQ(recipe.HeaderLabels[1].second, "vftf g+= 201÷ Aofhb/ 12.50 k|ltzt");
    EXPECT_EQ(recipe.HeaderLabels[2].second, "ldltM 2081÷04÷01b]lv 2081÷07÷30 ;Dd");
}
