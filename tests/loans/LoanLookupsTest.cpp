// The loan look-ups on a small book: which accounts are loans, the set-up row's figures, the
// balances with their signs, the start date, the greatest paid-up-to date with its Nulls, and
// the totals that LoadLoanTotals leaves in the loan state.
#include "loans/LoanLookups.h"
#include "core/NumberedError.h"
#include "loans/LoanBook.h"

#include <gtest/gtest.h>

TEST(LoanLookups, LoanAccountsAndTheirSetUp)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    const int notSetUp = book.Loan(302);
    // Loan 302 gets no set-up row, while kElsewhere gets one but is not a loan account, so the
    // checks below show that IsLoanAccount goes by the account and not by whether a set-up row
    // exists.
    book.SetUp(loan, 12000, 12.5, "2081÷04÷15", 1066, "Kista");
    book.SetUp(LoanBook::kElsewhere, 5000, 10, "2081÷04÷15", 500);
    const QSqlDatabase db = office.Db();

    EXPECT_TRUE(IsLoanAccount(db, loan));
    EXPECT_TRUE(IsLoanAccount(db, notSetUp));
    EXPECT_FALSE(IsLoanAccount(db, LoanBook::kElsewhere)) << "set up, but not a loan account";
    EXPECT_FALSE(IsLoanAccount(db, 999));

    EXPECT_EQ(GetLoanRate(db, loan), 12.5);
    // The expiry read back is not the date passed to SetUp, so GetLoanExpiry reads a separate
    // column of the set-up row.
    EXPECT_EQ(GetLoanExpiry(db, loan), "2099÷01÷01");
    // The scheduled payment comes back as text with two decimals: 1066 reads "1066.00".
    EXPECT_EQ(GetScheduledPayment(db, loan), "1066.00");
    // With no set-up row, the rate reads 0 while the expiry and the payment read as empty strings.
    EXPECT_EQ(GetLoanRate(db, notSetUp), 0);
    EXPECT_EQ(GetLoanExpiry(db, notSetUp), "");
    EXPECT_EQ(GetScheduledPayment(db, notSetUp), "");

    // A set-up row without a rate: no scheduled payment, and no rate to take for 0.
    RunSql(db, "UPDATE Amortization SET Interest = NULL, LDate = NULL WHERE Accode = ?", {loan});
    EXPECT_EQ(GetScheduledPayment(db, loan), "");
    EXPECT_EQ(GetLoanExpiry(db, loan), "");
    // A Null rate is not read as 0, as a missing row is: GetLoanRate throws NumberedError 94.
    try {
        GetLoanRate(db, loan);
        ADD_FAILURE() << "a Null rate read as a number";
    } catch (const NumberedError& e) {
        EXPECT_EQ(e.Text(), "94: Invalid use of Null");
    }
}

TEST(LoanLookups, BalancesAndTheirSigns)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    book.Disburse(loan, "2081÷04÷10", 20000, 2);
    book.Receive(loan, "2081÷05÷10", 5000, 200, "2081÷05÷10", 3);
    const QSqlDatabase db = office.Db();

    // The balance is credits less debits: the 5000 principal credit less the 20000 debit gives
    // -15000, and the 200 of interest does not reach the loan account.
    EXPECT_EQ(GetAccountBalance(db, loan), Rs(-15000));
    EXPECT_EQ(GetAccountDebitTotal(db, loan), Rs(20000));
    EXPECT_EQ(GetBalanceText(db, loan, "2081÷06÷01"), "15000.00 Dr");
    EXPECT_EQ(GetBalanceText(db, loan, "2081÷04÷10"), "20000.00 Dr");
    // With no line up to the date the text is "0.00 Dr", whereas equal sums give "0.00 Cr" below.
    EXPECT_EQ(GetBalanceText(db, loan, "2081÷04÷09"), "0.00 Dr") << "no line up to the date";
    // Cash is debited 5200 on the receipt and credited 20000 on the disbursement, so it stands at
    // 14800 Cr.
    EXPECT_EQ(GetBalanceText(db, LoanBook::kCash, "2081÷06÷01"), "14800.00 Cr");
    EXPECT_EQ(GetAccountBalance(db, 999), Money());
    EXPECT_EQ(GetAccountDebitTotal(db, 999), Money());

    // Equal sums are "Cr".
    const int repaid = book.Loan(302);
    book.Disburse(repaid, "2081÷04÷10", 700, 4);
    book.Receive(repaid, "2081÷04÷20", 700, 0, "2081÷04÷20", 5);
    EXPECT_EQ(GetBalanceText(db, repaid, "2081÷04÷20"), "0.00 Cr");
    EXPECT_EQ(GetAccountBalance(db, repaid), Money());
}

TEST(LoanLookups, BalanceBeforeAVoucherLeavesOutThatVoucherOfThatYearOnly)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    book.Disburse(loan, "2080÷04÷10", 20000, 5, NoDate, 1);
    book.Receive(loan, "2080÷09÷01", 1000, 0, "2080÷09÷01", 7, 1);
    // Year 2 numbers its vouchers afresh: its receipt 5 and another voucher of the same date.
    book.Receive(loan, "2081÷05÷10", 4000, 0, "2081÷05÷10", 5, 2);
    book.Receive(loan, "2081÷05÷10", 500, 0, "2081÷05÷10", 6, 2);
    const QSqlDatabase db = office.Db();

    // Here the balance is debits less credits. For year 2's voucher 5: 20000 - 1000 - 500 = 18500,
    // which leaves out the 4000 receipt but keeps voucher 6 of the same date.
    EXPECT_EQ(GetBalanceBeforeVoucher(db, loan, "2081÷05÷10", 5, 2), Rs(18500));
    // Year 1's voucher 5 is the disbursement: -1000 - 4000 - 500 = -5500.
    EXPECT_EQ(GetBalanceBeforeVoucher(db, loan, "2081÷05÷10", 5, 1), Rs(-5500))
        << "the disbursement of year 1 left out, the receipt 5 of year 2 kept";
    EXPECT_EQ(GetBalanceBeforeVoucher(db, loan, "2080÷09÷01", 7, 1), Rs(20000));
    // A date before every line gives nullopt, not a zero balance.
    EXPECT_EQ(GetBalanceBeforeVoucher(db, loan, "2080÷04÷09", 7, 1), std::nullopt);
}

TEST(LoanLookups, StartDateAndGreatestPaidUpto)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    book.Opening(loan, "2081÷04÷01", 3000, std::nullopt);
    book.Disburse(loan, "2080÷12÷05", 2000, 2);
    book.Receive(loan, "2081÷05÷01", 100, 0, "2081÷04÷30", 3);
    book.Receive(loan, "2081÷04÷20", 100, 0, "2081÷04÷15", 4);
    const int nothing = book.Loan(302);
    const int noDates = book.Loan(303);
    book.Disburse(noDates, "2081÷04÷01", 2000, 5);
    const int nulls = book.Loan(304);
    book.Disburse(nulls, "2081÷04÷01", 2000, 6, std::nullopt);
    const QSqlDatabase db = office.Db();

    // The disbursement dated before the opening line gives the start date.
    EXPECT_EQ(GetLoanStartDate(office.session(), loan), "2080÷12÷05");
    // A loan with no lines falls back to the working date.
    EXPECT_EQ(GetLoanStartDate(office.session(), nothing), LoanBook::kWorkingDate);
    // The opening line's Null sorts below every date.
    EXPECT_EQ(GetMaxPaidUpto(db, loan), "2081÷04÷30");
    // No lines at all give an empty string, but lines with a NoDate or Null PaidUpto give NoDate.
    EXPECT_EQ(GetMaxPaidUpto(db, nothing), "");
    EXPECT_EQ(GetMaxPaidUpto(db, noDates), NoDate);
    EXPECT_EQ(GetMaxPaidUpto(db, nulls), NoDate);
}

TEST(LoanLookups, Totals)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    book.Opening(loan, "2081÷04÷01", 3000, NoDate);
    book.Disburse(loan, "2081÷04÷05", 2000, 2);
    book.Builder().Voucher({.VoucherNo = 3, .Date = "2081÷04÷07"},
                           {{loan, 250, 0}, {LoanBook::kCash, 0, 250}}); // a journal debit
    book.Receive(loan, "2081÷05÷01", 400, 50, "2081÷04÷30", 4);
    book.Builder().Voucher({.VoucherNo = 5, .Date = "2081÷05÷07"},
                           {{LoanBook::kCash, 60, 0}, {loan, 0, 60}}); // a journal credit
    book.Builder().Voucher(
        {.VoucherNo = 6, .Type = "Sales", .Status = "SP", .Date = "2081÷05÷08"},
        {{loan, 70, 0}, {LoanBook::kCash, 0, 70}}); // a stock voucher's debit lends nothing
    const int none = book.Loan(302);

    const LoanTotals totals = LoadLoanTotals(office.Db(), loan);
    // 3000 opening + 2000 disbursed + 250 journal debit = 5250; the stock voucher's 70 is left
    // out.
    EXPECT_EQ(totals.Disbursed, Rs(5250)) << "a journal debit pays out as a disbursement does";
    // The 400 principal and the 60 journal credit make 460; the 50 of interest is not counted.
    EXPECT_EQ(totals.Repaid, Rs(460)) << "every credit counts";

    const LoanTotals nothing = LoadLoanTotals(office.Db(), none);
    EXPECT_EQ(nothing.Disbursed, Money());
    EXPECT_EQ(nothing.Repaid, Money());
}
