// Two workstations on one loan: a receipt whose proposal another workstation's receipt made
// stale, and a second pay-out of a loan already paid out, are refused in words with nothing
// written; the refused workstation then sees what one workstation alone sees after the first
// save.
#include "loans/LoanBook.h"
#include "loans/LoanDisbursement.h"
#include "loans/LoanDues.h"
#include "loans/LoanReceiptPosting.h"
#include "text/BsCalendar.h"
#include "vouchers/PostingRefused.h"

#include <gtest/gtest.h>

namespace {

class LoanWorkstations : public ::testing::Test {
protected:
    void SetUp() override
    {
        year = book.WorkingYear();
        book.Builder().Account(402, 40, InterestIncomeName, "PL");
        book.Loan(kLoan);
        b = &office.OtherWorkstation("ws-b");
    }

    // The receipt a workstation's window proposes on the date, its principal as typed (the
    // proposal's when none), with the figures the proposal came from.
    static LoanReceiptVoucher Proposed(Session& s, const QString& date,
                                       std::optional<Money> principal = {})
    {
        const LoanDues dues = ComputeDues(s, kLoan, date, date, VoucherMode::New);
        LoanReceiptVoucher v;
        v.Code = kLoan;
        v.Date = date;
        v.InterestUpTo = date;
        v.ReceiptNo = "7";
        v.Principal = principal.value_or(dues.Principal());
        v.Interest = dues.InterestDue;
        v.Total = v.Principal + v.Interest;
        v.Remarks = "ls:tf eÚQmfgL";
        v.LoanDue = dues.Due;
        v.Seen = LoanFiguresSeen{dues.LastPaidDate, dues.Due, s.WorkingDate};
        return v;
    }
    // What the receipts charged the loan: its credits and the interest taken.
    QString Charged() const
    {
        return RowTexts(office.Db(),
                        "SELECT (SELECT coalesce(sum(Credit), 0) FROM Master WHERE Code = ?), "
                        "(SELECT coalesce(sum(Credit), 0) FROM Master WHERE Code = 402)",
                        {kLoan})
            .join(';');
    }
    int Rows() const { return ScalarSql(office.Db(), "SELECT count(*) FROM Master").toInt(); }

    static constexpr int kLoan = 301;
    OfficeFixture office;
    LoanBook book{office};
    Session& a = office.session();
    Session* b = nullptr; // another workstation, logged in to the same year
    int year = 0;
};

} // namespace

// 12,000 at 12 % lent on 2081÷04÷10: 32 days later both windows propose 126.00 of interest. An
// interest-only receipt, or the whole 12,000 repaid, saved on one workstation refuses the other's
// (which charged the interest twice, or left the loan at -12,000.00); the refused workstation's
// window then proposes as one workstation's does after the first save: no interest, and the
// whole 12,000 refused as over the outstanding.
TEST_F(LoanWorkstations, OneReceiptAtATime)
{
    const QString lent = "2081÷04÷10";
    const QString date = AddBsDays(lent, 32);
    book.Disburse(kLoan, lent, 12000, 2, NoDate, year);
    RunSql(office.Db(),
           "INSERT INTO Amortization (SN, Accode, tDate, Loan, Interest, NOP, LoanType, Period, "
           "FixedBy, Payment, TNOP, TotalInt, LDate) VALUES (1, ?, ?, 12000, 12, 1, 'Monthly', "
           "12, 'Principal', 1000, 12, 0, '2082÷04÷10')",
           {kLoan, lent});
    const struct {
        const char* why;
        std::optional<Money> principal;
        QString charged;
    } cases[] = {{"interest only", Money(), "0,126"}, {"the whole loan", Rs(12000), "12000,126"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        RunSql(office.Db(), "DELETE FROM Master WHERE Status = 'LoanR'");
        const LoanReceiptVoucher first = Proposed(a, date, c.principal);
        const LoanReceiptVoucher second = Proposed(*b, date, c.principal);
        ASSERT_EQ(first.Interest, Rs(126));
        ASSERT_EQ(second.Interest, Rs(126));
        PostReceipt(a, first);
        const int rows = Rows();
        try {
            PostReceipt(*b, second);
            ADD_FAILURE() << "the second receipt was saved";
        } catch (const LoanFiguresChanged& e) {
            EXPECT_TRUE(e.Message().startsWith("The loan changed since its dues were shown"));
        }
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(Charged(), c.charged);

        // The refused window proposes again, as the first one would after its save.
        const LoanReceiptVoucher again = Proposed(*b, date, c.principal);
        const LoanReceiptVoucher alone = Proposed(a, date, c.principal);
        EXPECT_EQ(again.Interest, Money());
        EXPECT_EQ(again.Interest, alone.Interest);
        EXPECT_EQ(again.LoanDue, alone.LoanDue);
        EXPECT_EQ(CheckReceiptAfterDate(*b, again).Message,
                  CheckReceiptAfterDate(a, alone).Message);
        if (c.principal && !c.principal->IsZero()) {
            EXPECT_EQ(CheckReceiptAfterDate(*b, again).Message, kPrincipalOverDueMessage);
        }
    }
}

// Two disbursement windows opened on a loan not yet paid out: the second save is refused in
// words, nothing written; one workstation alone opens the first pay-out for edit instead.
TEST_F(LoanWorkstations, ALoanIsPaidOutOnce)
{
    const LoanToDisburse loan{kLoan, "Member 301", Rs(12000), "2081÷05÷01"};
    LoanDisbursement first = LoadLoan(a, loan);
    LoanDisbursement second = LoadLoan(*b, loan);
    ASSERT_EQ(first.Mode, VoucherMode::New);
    ASSERT_EQ(second.Mode, VoucherMode::New);
    first.PaidBy = second.PaidBy = LoanBook::kCash;
    const int paidOut = PostDisbursement(a, first).VoucherNo;
    const int rows = Rows();
    try {
        PostDisbursement(*b, second);
        ADD_FAILURE() << "paid out twice";
    } catch (const PostingRefused& e) {
        EXPECT_EQ(e.Message(), kAlreadyPaidOutMessage.arg(paidOut));
    }
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(
        ScalarSql(office.Db(), "SELECT sum(Debit) FROM Master WHERE Code = ?", {kLoan}).toDouble(),
        12000);
    const LoanDisbursement alone = LoadLoan(a, loan);
    EXPECT_EQ(alone.Mode, VoucherMode::Edit);
    EXPECT_EQ(alone.VoucherNo, paidOut);
    EXPECT_EQ(LoadLoan(*b, loan).VoucherNo, paidOut);
}
