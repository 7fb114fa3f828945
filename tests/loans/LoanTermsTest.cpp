// A loan runs on terms of its own: one lent again through the set-up window's Disbursement saves
// the terms typed for it (once the user says so) or is refused; one rescheduled while it runs
// counts against its new schedule only what was repaid from the new start; terms that would be
// an earlier loan's are refused in words. Each case is seen through every view of the loan's
// schedule (tests/loans/LoanViews.h) against the same loan on an account of its own, and by
// hand.
#include "loans/LoanBook.h"
#include "loans/LoanDisbursement.h"
#include "loans/LoanSetup.h"
#include "loans/LoanViews.h"
#include "loans/windows/AmortizationWindow.h"
#include "loans/windows/LoanIssuedWindow.h"
#include "loans/windows/LoansWindows.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "vouchers/PostingRefused.h"
#include "widgets/DateBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class OwnTerms : public ::testing::Test {
protected:
    void SetUp() override
    {
        year = book.WorkingYear();
        book.Builder().Account(402, 40, InterestIncomeName, "PL");
    }

    // The terms as the set-up window saves them: a monthly loan at 12 % repaying `payment` of
    // principal a month from a month after its start.
    static LoanSetupTerms Terms(int code, double loan, const QString& start, double months,
                                double payment)
    {
        LoanSetupTerms t;
        t.Code = code;
        t.Name = QString("Member %1").arg(code);
        t.Loan = Rs(loan);
        t.Rate = 12;
        t.Period = months;
        t.Nop = 1;
        t.LoanType = kMonthlyLoanType;
        t.FixedBy = kFixedByPrincipal;
        t.Start = start;
        t.Payment = Rs(payment);
        t.Count = int(months);
        return t;
    }
    void SaveTerms(int code, double loan, const QString& start, double months, double payment)
    {
        SaveLoanSetup(office.Db(), Terms(code, loan, start, months, payment));
    }
    void PayOut(int code, const QString& date, double amount)
    {
        book.Disburse(code, date, amount, ++voucherNo, NoDate, year);
    }
    void Receive(int code, const QString& date, double principal, double interest)
    {
        book.Receive(code, date, principal, interest, date, ++voucherNo, year);
    }
    int Rows() const { return ScalarSql(office.Db(), "SELECT count(*) FROM Master").toInt(); }
    QString StoredTerms(int code) const
    {
        return RowTexts(office.Db(),
                        "SELECT tDate, Loan, Payment FROM Amortization WHERE Accode = ?", {code})
            .join(';');
    }
    // Every view of the loan and of its schedule.
    std::string Views(int code, const QString& asOf)
    {
        return ViewsText(EveryLoanView(office.session(), code, asOf) +
                         ScheduleViews(office.session(), code, asOf));
    }

    OfficeFixture office;
    LoanBook book{office};
    int year = 0;
    int voucherNo = 10;
};

} // namespace

// 20,000 lent on 2081÷05÷15 (ten monthly instalments of 2,000) and repaid in full on
// 2081÷07÷10; then the set-up window shows those terms, 8,000 from 2081÷08÷01 over ten months is
// typed and processed (800 a month), and lent through its Disbursement. Saying No to saving the
// terms refuses the disbursement with nothing written; Yes saves them with it. On 2081÷08÷20
// nothing is due (the first loan's schedule proposed 2,000 and the Ageing box showed -6,000
// beside its print's 2,000); on 2081÷09÷20 the instalment of 09÷01, 800, in every view, as on
// an account of its own lent the same loan.
TEST_F(OwnTerms, ALoanLentAgainThroughTheSetUpWindowRunsOnItsOwnTerms)
{
    const int reused = book.Loan(301);
    SaveTerms(reused, 20000, "2081÷05÷15", 10, 2000);
    PayOut(reused, "2081÷05÷15", 20000);
    Receive(reused, "2081÷07÷10", 20000, 360);

    RecordingPrompt prompt;
    Session& s = office.session();
    WindowHarness windows(s, RegisterLoansCommands);
    s.ScheduleAccountName = "Member 301";
    auto* setup = windows.Open<AmortizationWindow>(Command::LoanIssue, "Amortization");
    ASSERT_TRUE(setup);
    ASSERT_EQ(setup->txtLoan->text(), "20000.00") << "the first loan's terms shown";
    setup->txtLoan->setText("8000.00");
    setup->txtDate->SetDate("2081÷08÷01");
    setup->txtYear->setText("10");
    setup->ProcessClicked();
    ASSERT_EQ(setup->txtKista->text(), "800.00");
    setup->CmdDisbursement->click();
    auto* w = qobject_cast<LoanIssuedWindow*>(windows.FindWindow("LoanIssued"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Disbursement [New]");
    EXPECT_EQ(w->txtLoan->text(), "8000.00");
    w->PaidByChosen(w->TxtPaidBy->findText(CashSubLedgerName));
    const QString question =
        kSaveTermsQuestion.arg("8000.00", "2081÷08÷01", "12.00", "10", "Principal", "800.00");

    const int before = Rows();
    prompt.Answers = {false};
    w->SaveClicked();
    EXPECT_EQ(prompt.Shown, QStringList({question, kTermsNotSavedMessage}));
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(StoredTerms(reused), "2081÷05÷15,20000,2000");

    prompt.Shown.clear();
    prompt.Answers = {true};
    w->SaveClicked();
    EXPECT_EQ(prompt.Shown, QStringList{question});
    EXPECT_EQ(Rows(), before + 2);
    EXPECT_EQ(StoredTerms(reused), "2081÷08÷01,8000,800");
    EXPECT_EQ(w->windowTitle(), "Disbursement [Edit]");
    w->CloseWindow();

    const int alone = book.Loan(302);
    SaveTerms(alone, 8000, "2081÷08÷01", 10, 800);
    PayOut(alone, "2081÷08÷01", 8000);
    for (const QString asOf : {"2081÷08÷20", "2081÷09÷20"}) {
        SCOPED_TRACE(asOf.toStdString());
        EXPECT_EQ(Views(reused, asOf), Views(alone, asOf));
    }
    EXPECT_EQ(ComputeDues(s, reused, "2081÷08÷20", "2081÷08÷20", VoucherMode::New).Principal(),
              Money());
    const QStringList september = ScheduleViews(s, reused, "2081÷09÷20");
    EXPECT_EQ(september.filter("receipt's proposal: principal 800.00, instalment 800.00").size(),
              1);
    EXPECT_EQ(september.filter(QRegularExpression("^set-up's ageing: box 800.00,")).size(), 1);
    EXPECT_EQ(september
                  .filter("set-up's print: hDdf lt/]sf] ;fjf+M 0.00; efsf gf#]sf] hDdf "
                          ";fjf+M 800.00")
                  .size(),
              1);
}

// 12,000 at 12 % lent on 2079÷01÷15, 1,000 of principal a month; 1,000 repaid on 02÷15 and
// 03÷15 with the interest; then the set-up saved again as 10,000, 500 a month from 2079÷04÷01.
// Its schedule counts only what was repaid from its start: on 05÷10, 500 overdue; on 07÷10,
// 1,500; on 09÷10, 2,500, in every view of the schedule, as a loan of 10,000 lent on 04÷01 on
// those terms (the 2,000 repaid before counted against the new schedule left nothing overdue
// until 07÷01). A set-up saved again keeping its start counts every repayment: 1,500 a month
// from 01÷15, on 05÷10 4,500 due less the 2,000 repaid. A top-up and a later receipt count in
// both loans alike.
TEST_F(OwnTerms, ALoanRescheduledWhileItRunsCountsWhatWasRepaidUnderItsNewTerms)
{
    // The loan as it ran up to its rescheduling.
    const auto running = [&](int code) {
        SaveTerms(code, 12000, "2079÷01÷15", 12, 1000);
        PayOut(code, "2079÷01÷15", 12000);
        Receive(code, "2079÷02÷15", 1000, 122);
        Receive(code, "2079÷03÷15", 1000, 100);
        return code;
    };
    const int rescheduled = running(book.Loan(301));
    SaveTerms(rescheduled, 10000, "2079÷04÷01", 20, 500);
    const int alone = book.Loan(302);
    SaveTerms(alone, 10000, "2079÷04÷01", 20, 500);
    PayOut(alone, "2079÷04÷01", 10000);
    const int kept = running(book.Loan(303));
    SaveTerms(kept, 12000, "2079÷01÷15", 8, 1500);

    Session& s = office.session();
    const struct {
        QString asOf;
        QString overdue;
    } dates[] = {{"2079÷05÷10", "500.00"}, {"2079÷07÷10", "1500.00"}, {"2079÷09÷10", "2500.00"}};
    for (const auto& d : dates) {
        SCOPED_TRACE(d.asOf.toStdString());
        const QStringList views = ScheduleViews(s, rescheduled, d.asOf);
        EXPECT_EQ(ViewsText(views), ViewsText(ScheduleViews(s, alone, d.asOf)));
        EXPECT_EQ(ComputeDues(s, rescheduled, d.asOf, d.asOf, VoucherMode::New).Principal(),
                  Money::FromText(d.overdue));
        for (const char* view : {"ageing: ", "ageing report's receivable: ", "loan dues' payable: ",
                                 "overdue list, all: ", "overdue list, periodic: "})
            EXPECT_TRUE(views.contains(view + d.overdue)) << view;
        EXPECT_EQ(views.filter("set-up's ageing: box " + d.overdue + ",").size(), 1);
    }
    EXPECT_EQ(ComputeDues(s, kept, "2079÷05÷10", "2079÷05÷10", VoucherMode::New).Principal(),
              Rs(2500));

    // A top-up by a payment voucher after the rescheduling and a receipt of 06÷05 (after the
    // first date, before the others): the same in every view of both loans.
    for (const int loan : {rescheduled, alone}) {
        book.Builder().Voucher({.VoucherNo = ++voucherNo,
                                .Class = "B",
                                .Type = "Journal-B",
                                .Date = "2079÷04÷20",
                                .Fyear = year},
                               {{loan, 2000, 0}, {LoanBook::kCash, 0, 2000}});
        Receive(loan, "2079÷06÷05", 700, 0);
    }
    for (const auto& d : dates) {
        SCOPED_TRACE(d.asOf.toStdString());
        EXPECT_EQ(ViewsText(ScheduleViews(s, rescheduled, d.asOf)),
                  ViewsText(ScheduleViews(s, alone, d.asOf)));
    }
    EXPECT_EQ(ComputeDues(s, rescheduled, "2079÷07÷10", "2079÷07÷10", VoucherMode::New).Principal(),
              Rs(800));
}

// Terms that start before the last day of the account's earlier loan would be that loan's:
// saving them for a loan that runs is refused; a loan lent again is not paid out while the
// terms stored are the earlier loan's and none are given, nor with terms given that start
// before that day. Nothing is written.
TEST_F(OwnTerms, TermsOfAnEarlierLoanAreRefusedInWords)
{
    Session& s = office.session();
    const int loan = book.Loan(301);
    SaveTerms(loan, 12000, "2081÷04÷15", 12, 1000);
    PayOut(loan, "2081÷04÷15", 12000);
    Receive(loan, "2081÷05÷20", 12000, 200);
    const int before = Rows();

    // Lent again: the terms stored, or those given, start before the earlier loan's last day.
    LoanDisbursement d = LoadLoan(s, {loan, "Member 301", Rs(6000), "2081÷06÷01"});
    ASSERT_EQ(d.Mode, VoucherMode::New);
    d.PaidBy = LoanBook::kCash;
    const NewLoanTerms stored = TermsForNewLoan(s, d, std::nullopt);
    EXPECT_EQ(stored.Refusal, kTermsOfEarlierLoanMessage.arg("2081÷04÷15", "2081÷05÷20"));
    try {
        PostDisbursement(s, d);
        ADD_FAILURE() << "paid out on the earlier loan's terms";
    } catch (const PostingRefused& e) {
        EXPECT_EQ(e.Message(), stored.Refusal);
    }
    const LoanSetupTerms early = Terms(loan, 6000, "2081÷05÷01", 6, 1000);
    EXPECT_EQ(TermsForNewLoan(s, d, early).Refusal,
              kShownTermsTooEarlyMessage.arg("2081÷05÷01", "2081÷05÷20"));
    d.Terms = early;
    EXPECT_THROW(PostDisbursement(s, d), PostingRefused);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(StoredTerms(loan), "2081÷04÷15,12000,1000");

    // Lent again by a payment voucher: its terms may not start before the earlier loan's end.
    book.Builder().Voucher({.VoucherNo = ++voucherNo,
                            .Class = "B",
                            .Type = "Journal-B",
                            .Date = "2081÷06÷01",
                            .Fyear = year},
                           {{loan, 6000, 0}, {LoanBook::kCash, 0, 6000}});
    const LoanSetupTerms running = Terms(loan, 6000, "2081÷05÷01", 6, 1000);
    EXPECT_EQ(CheckSetupStart(office.Db(), running).Message,
              kStartBeforeEarlierLoanMessage.arg("2081÷05÷01", "2081÷05÷20", "2081÷06÷01"));
    EXPECT_THROW(SaveLoanSetup(office.Db(), running), LoanRefused);
    EXPECT_EQ(StoredTerms(loan), "2081÷04÷15,12000,1000");
    EXPECT_TRUE(CheckSetupStart(office.Db(), Terms(loan, 6000, "2081÷05÷20", 6, 1000)).Passed());
}

// The opening line of no amount that applying the opening balances writes is no earlier loan:
// a loan set up from 2081÷03÷20 and paid out on 2081÷04÷10, after such a line of 2081÷04÷01, runs
// on its terms (1,000 a month from 04÷20: 3,000 due on 06÷25), and its terms are the new loan's
// to the disbursement window.
TEST_F(OwnTerms, AnOpeningLineOfNoAmountIsNoEarlierLoan)
{
    Session& s = office.session();
    const int loan = book.Loan(301);
    book.Opening(loan, "2081÷04÷01", 0, NoDate);
    SaveTerms(loan, 6000, "2081÷03÷20", 6, 1000);
    LoanDisbursement d = LoadLoan(s, {loan, "Member 301", Rs(6000), "2081÷04÷10"});
    ASSERT_EQ(d.Mode, VoucherMode::New);
    const NewLoanTerms terms = TermsForNewLoan(s, d, Terms(loan, 6000, "2081÷03÷20", 6, 1000));
    EXPECT_FALSE(terms.SaveShown);
    EXPECT_EQ(terms.Refusal, "");
    PayOut(loan, "2081÷04÷10", 6000);
    EXPECT_EQ(ComputeDues(s, loan, "2081÷06÷25", "2081÷06÷25", VoucherMode::New).Principal(),
              Rs(3000));
}
