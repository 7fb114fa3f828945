// The receipts and payments on both engines: the account as a reference file on the small
// trading book with figures worked out by hand, the same with or without the period flag, the
// totals agreeing for balanced vouchers of the year and for the opening-balance voucher
// wherever it is dated (the office's first day among them); the older form and its ledger
// balance.
#include "reports/ReceiptsPayments.h"

#include "accounts/ChartNames.h"
#include "reports/FinalBook.h"
#include "reports/StockBook.h"
#include "support/BookBuilder.h"
#include "support/ReferenceFile.h"
#include "support/RowLookups.h"

#include <gtest/gtest.h>

namespace {

const QString kYearStart = BsDay(2081, 4, 1), kYearEnd = BsDay(2082, 3, 32);
const QString kOpening = QStringLiteral(";Ú? df}Hbft -gub tyf a}+s_");
const QString kClosing = QStringLiteral("clGtd df}Hbft -gub tyf a}+s_");

Report YearAccount(OfficeFixture& office, bool periodic)
{
    Report report;
    BuildRP1(
        office.Db(),
        {.Period = {.Fyear = office.session().CurrentFyear, .Periodic = periodic, .EndDate = {}},
         .FromDate = kYearStart,
         .ToDate = kYearEnd},
        report);
    return report;
}

} // namespace

// By hand (StockBook.cpp): brought forward, the cash of the opening voucher and of the earlier
// year, 1000 - 100 = 900 (the bank has nothing yet); received, the income 237 and the sale 120;
// paid, the expenses 50 + 15, the freight 5 and the purchase 60; carried forward, cash 827 and
// bank 300. Each side comes to 1257. The cash moved into the bank is on neither side.
TEST(ReceiptsPayments, AccountOfTheYear)
{
    OfficeFixture office;
    WriteStockBook(office);
    const Report report = YearAccount(office, false);
    EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(),
                                     "fixtures/reports/rp-year.csv"));
    EXPECT_EQ(CellOf(report, kOpening, 3), "900.00");
    EXPECT_EQ(CellOf(report, OtherIncomeLedgerName, 3), "237.00");
    EXPECT_EQ(CellOf(report, StockLedgerName, 3), "120.00"); // the first: receipts
    EXPECT_EQ(CellOf(report, AdminExpenseLedgerName, 3), "65.00");
    EXPECT_EQ(CellOf(report, "  Freight sub", 2), "5.00");
    EXPECT_EQ(CellOf(report, kClosing, 3), "1127.00");
    EXPECT_EQ(CellOf(report, "  " + BankSubLedgerName, 2), "300.00");
    EXPECT_EQ(TotalsOf(report, 3), QStringList({"1257.00", "1257.00"}));
    EXPECT_EQ(report.TotalDr, report.TotalCr);
    // Sub-ledger rows lead to the accounts summary; ledger and cash rows offer nothing.
    const ReportRow* line = FindRow(report, "  " + OtherIncomeLedgerName + " sub");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Cells.at(0), "0031");
    EXPECT_EQ(line->Kind, ReportRowKind::SubLedger);
    EXPECT_EQ(line->Target, SubLedgerTarget(31));
    EXPECT_EQ(FindRow(report, "  " + CashSubLedgerName)->Kind, ReportRowKind::Plain);
    EXPECT_EQ(FindRow(report, OtherIncomeLedgerName)->Kind, ReportRowKind::Group);
    // The blank row after the cash brought forward has a fifth cell.
    EXPECT_EQ(RowsOf(report)[4].Cells, QStringList(5, " "));

    const Report periodic = YearAccount(office, true);
    EXPECT_EQ(ReportCsv(periodic.Headings(), periodic.RowsOrNone()),
              ReportCsv(report.Headings(), report.RowsOrNone()));
}

// The opening-balance voucher's cash and bank are brought forward whatever its date, so the two
// totals agree wherever it stands: on the From date, inside the range or after the To date.
// Beside the book's own 900 brought forward and 1257 on each side (StockBook.cpp), the bank's
// 40 of the voucher.
TEST(ReceiptsPayments, OpeningVoucherBroughtForwardWhateverItsDate)
{
    const std::pair<const char*, QString> cases[] = {{"on the From date", kYearStart},
                                                     {"inside the range", BsDay(2081, 5, 20)},
                                                     {"after the To date", BsDay(2082, 4, 1)}};
    for (const auto& [name, date] : cases) {
        SCOPED_TRACE(name);
        OfficeFixture office;
        WriteStockBook(office);
        BookBuilder(office).OpeningVoucher(
            {{StockBook::kBankAccount, 40, 0}, {StockBook::kCapitalAccount, 0, 40}}, date);
        const Report report = YearAccount(office, false);
        EXPECT_EQ(CellOf(report, kOpening, 3), "940.00");
        EXPECT_EQ(TotalsOf(report, 3), QStringList({"1297.00", "1297.00"}));
        EXPECT_EQ(report.TotalDr, report.TotalCr);
    }
}

// An office on its first day: nothing but the opening balances, applied today; the report of
// today brings their cash and bank forward and carries them forward alike.
TEST(ReceiptsPayments, FirstDayOfAnOffice)
{
    OfficeFixture office;
    WriteYearsAndGroups(office);
    BookBuilder book(office);
    book.Ledger(10, 1, CashLedgerName);
    book.SubLedger(11, 10, CashSubLedgerName);
    book.SubLedger(12, 10, BankSubLedgerName);
    book.Account(110, 11, CashSubLedgerName);
    book.Account(120, 12, BankSubLedgerName);
    book.Ledger(20, 2, CapitalAccountLedgerName);
    book.SubLedger(21, 20, CapitalAccountLedgerName + " sub");
    book.Account(210, 21, CapitalAccountLedgerName + " account");
    const QString today = BsDay(2081, 4, 15);
    book.OpeningVoucher({{110, 55000.50, 0}, {120, 4999.50, 0}, {210, 0, 60000}}, today);
    Report report;
    BuildRP1(office.Db(),
             {.Period = {.Fyear = office.session().CurrentFyear, .Periodic = false, .EndDate = {}},
              .FromDate = today,
              .ToDate = today},
             report);
    EXPECT_EQ(CellOf(report, kOpening, 3), "60000.00");
    EXPECT_EQ(CellOf(report, "  " + CashSubLedgerName, 2), "55000.50");
    EXPECT_EQ(CellOf(report, kClosing, 3), "60000.00");
    EXPECT_EQ(TotalsOf(report, 3), QStringList({"60000.00", "60000.00"}));
}

// The older form: the sub-ledgers "gub lx;fa vftf" and the like as cash and bank, no fiscal
// year, net amounts, five cells a row; without the period flag every row from the From date
// on. GetlBalRP gives a ledger's net credit outside those sub-ledgers.
TEST(ReceiptsPayments, OlderFormAndLedgerBalance)
{
    OfficeFixture office;
    WriteYearsAndGroups(office);
    BookBuilder book(office);
    book.Ledger(10, 1, CashLedgerName);
    book.SubLedger(11, 10, CashAccountsSubLedgerName);
    book.Account(110, 11, "Cash");
    book.Ledger(30, 3, OtherIncomeLedgerName, "PL");
    book.SubLedger(31, 30, "Fees", "PL");
    book.Account(310, 31, "Fees account", "PL");
    book.Ledger(40, 4, AdminExpenseLedgerName, "PL");
    book.SubLedger(41, 40, "Rent", "PL");
    book.Account(410, 41, "Rent account", "PL");
    book.OpeningVoucher({{110, 500, 0}, {310, 0, 500}}, BsDay(2080, 4, 1)); // before the range
    book.Voucher({.VoucherNo = 1, .Date = BsDay(2081, 5, 1), .Fyear = 2},
                 {{110, 300, 0}, {310, 0, 300}});
    book.Voucher({.VoucherNo = 2, .Date = BsDay(2081, 5, 2), .Fyear = 2},
                 {{410, 120, 0}, {110, 0, 120}});
    book.Voucher({.VoucherNo = 3, .Date = BsDay(2081, 5, 3), .Fyear = 2},
                 {{310, 20, 0}, {110, 0, 20}});
    book.Voucher({.VoucherNo = 4, .Date = BsDay(2082, 5, 1), .Fyear = 3},
                 {{110, 50, 0}, {310, 0, 50}});
    const QSqlDatabase db = office.Db();
    const auto build = [&](bool periodic) {
        Report report;
        BuildRP(db,
                {.Period = {.Periodic = periodic, .EndDate = {}},
                 .FromDate = kYearStart,
                 .ToDate = kYearEnd},
                report);
        return report;
    };
    const Report periodic = build(true);
    EXPECT_TRUE(MatchesReferenceFile(periodic.Headings(), periodic.RowsOrNone(),
                                     "fixtures/reports/rp-older-periodic.csv"));
    // Received net 300 - 20 of fees on top of 500 brought forward; paid 120 of rent, 660 left.
    // The name is the third cell; the cash rows show the sub-ledger's code before it. The last
    // row of the name is taken: the cash carried forward.
    const auto row = [&](const QString& name) {
        QStringList cells;
        for (const ReportRow& r : RowsOf(periodic))
            if (r.Cells.value(2) == name)
                cells = r.Cells;
        return cells;
    };
    EXPECT_EQ(row(OtherIncomeLedgerName),
              QStringList({" ", " ", OtherIncomeLedgerName, " ", "280.00"}));
    EXPECT_EQ(row("  Fees"), QStringList({"0031", " ", "  Fees", "280.00", " "}));
    EXPECT_EQ(row("  " + CashAccountsSubLedgerName),
              QStringList({" ", "11", "  " + CashAccountsSubLedgerName, "660.00", " "}));
    EXPECT_EQ(TotalsOf(periodic, 4), QStringList({"780.00", "780.00"}));
    // Without the flag the fees of the year after count too, the cash only up to the To date.
    EXPECT_EQ(TotalsOf(build(false), 4), QStringList({"830.00", "780.00"}));

    EXPECT_EQ(GetlBalRP(db, 30, true, kYearEnd, kYearStart), Money::FromPaisa(28000));
    EXPECT_EQ(GetlBalRP(db, 30, false, kYearEnd, kYearStart), Money::FromPaisa(33000));
    EXPECT_EQ(GetlBalRP(db, 10, false, kYearEnd, kYearStart), std::nullopt);
}
