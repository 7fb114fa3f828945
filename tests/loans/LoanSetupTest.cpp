// The set-up window's reads and writes: the terms loaded (or the opening line of a loan not set
// up), Save writing terms, schedule and expiry together or not at all, and the rebuild of every
// stored schedule, stopping at a loan that fails.
#include "loans/LoanSetup.h"
#include "core/Prompt.h"
#include "loans/LoanBook.h"
#include "loans/LoanRefused.h"
#include "loans/TypedFigureBoxes.h"
#include "loans/windows/AmortizationWindow.h"
#include "loans/windows/LoansWindows.h"
#include "money/DecimalRounding.h"
#include "support/RecordingPrompt.h"
#include "support/TypedKeyByKey.h"
#include "support/WindowHarness.h"
#include "text/TextMatch.h"
#include "widgets/PopupLookupList.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <optional>

#include <functional>
#include <utility>
#include <vector>

namespace {

LoanSetupTerms Monthly(int code, double loan, double payment, const QString& start)
{
    LoanSetupTerms t;
    t.Code = code;
    t.Name = "Member";
    t.Loan = Rs(loan);
    t.Rate = 12;
    t.Period = 12;
    t.Nop = 1;
    t.LoanType = kMonthlyLoanType;
    t.FixedBy = kFixedByPrincipal;
    t.Start = start;
    t.Payment = Rs(payment);
    t.Count = 3;
    t.TotalInterest = Rs(60);
    return t;
}

// The stored schedule as "SN date balance" and the terms' amount, payment and expiry.
QString Stored(const QSqlDatabase& db, int code)
{
    QStringList parts;
    for (const SqlRow& r : RowsSql(db,
                                   "SELECT Loan, Payment, LDate, TNOP FROM Amortization WHERE "
                                   "Accode = ?",
                                   {code}))
        parts << QString("%1/%2/%3/%4")
                     .arg(r.at(0).toDouble())
                     .arg(r.at(1).toDouble())
                     .arg(r.at(2).toString())
                     .arg(r.at(3).toInt());
    for (const SqlRow& r : RowsSql(db,
                                   "SELECT SN, tDate, Balance FROM AmDetails WHERE Accode = ? "
                                   "ORDER BY SN",
                                   {code}))
        parts << QString("%1 %2 %3")
                     .arg(r.at(0).toInt())
                     .arg(r.at(1).toString())
                     .arg(r.at(2).toDouble());
    return parts.join(" | ");
}

// The set-up window with the loan account "12 Ram", which has no terms, picked by its number.
struct RamSetupWindow {
    RamSetupWindow() : book(office), windows(office.session(), RegisterLoansCommands)
    {
        book.Builder().Account(301, LoanBook::kLoansSubLedger, "12 Ram");
        w = windows.Open<AmortizationWindow>(Command::LoanIssue, "Amortization");
        if (!w)
            return;
        w->NameTyped("12");
        w->NameEntered();
    }

    OfficeFixture office;
    LoanBook book;
    RecordingPrompt prompt;
    WindowHarness windows;
    AmortizationWindow* w = nullptr;
};

} // namespace

TEST(LoanSetup, LoadsTheStoredTermsOrTheOpeningLine)
{
    OfficeFixture office;
    LoanBook book(office);
    const int setUp = book.Loan(301);
    book.SetUp(setUp, 12000, 12.5, "2081÷04÷15", 1000, "Kista", "Yearly", 4);
    const int opening = book.Loan(302);
    book.Opening(opening, "2080÷01÷10", 7000, NoDate);
    // Voucher 1 of a year is no opening line: the type tells.
    book.Disburse(opening, "2081÷05÷01", 900, 1);
    const int none = book.Loan(303);

    LoanSetupTerms shown;
    shown.Loan = Rs(20000);
    shown.Start = "2081÷06÷10";
    shown.Rate = 9;

    const LoadedLoanSetup stored = LoadLData(office.session(), setUp, shown);
    EXPECT_TRUE(stored.Stored);
    EXPECT_EQ(stored.Terms.Loan, Rs(12000));
    EXPECT_EQ(stored.Terms.Rate, 12.5);
    EXPECT_EQ(stored.Terms.Payment, Rs(1000));
    EXPECT_EQ(stored.Terms.LoanType, "Yearly");
    EXPECT_EQ(stored.Terms.FixedBy, "Kista");
    EXPECT_EQ(stored.Terms.Nop, 4);
    EXPECT_EQ(stored.Terms.Start, "2081÷04÷15");

    const LoadedLoanSetup fromOpening = LoadLData(office.session(), opening, shown);
    EXPECT_FALSE(fromOpening.Stored);
    EXPECT_EQ(fromOpening.Terms.Loan, Rs(7000));
    EXPECT_EQ(fromOpening.Terms.Start, "2080÷01÷10");
    EXPECT_EQ(fromOpening.Terms.Rate, 0);
    EXPECT_EQ(fromOpening.Terms.Period, 0);
    EXPECT_EQ(fromOpening.Terms.LoanType, "Monthly");
    EXPECT_EQ(fromOpening.Terms.Nop, 1) << "as leaving the type box on Monthly sets it";
    EXPECT_EQ(fromOpening.Terms.FixedBy, "Principal");

    const LoadedLoanSetup keeps = LoadLData(office.session(), none, shown);
    EXPECT_EQ(keeps.Terms.Loan, Rs(20000)) << "no opening line: the amount shown stays";
    EXPECT_EQ(keeps.Terms.Start, "2081÷06÷10");
    EXPECT_EQ(keeps.Terms.Rate, 0);
}

TEST(LoanSetup, SaveWritesTermsScheduleAndExpiryTogether)
{
    OfficeFixture office;
    LoanBook book(office);
    const int loan = book.Loan(301);
    const QSqlDatabase db = office.Db();

    SaveLoanSetup(db, Monthly(loan, 3000, 1000, "2081÷04÷01"));
    EXPECT_EQ(Stored(db, loan), "3000/1000/2081÷07÷01/3 | 1 2081÷05÷01 2000 | "
                                "2 2081÷06÷01 1000 | 3 2081÷07÷01 0");
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Amortization").toInt(), 1);

    // Saved again: the row is updated and the schedule replaced.
    SaveLoanSetup(db, Monthly(loan, 2000, 1000, "2081÷05÷01"));
    EXPECT_EQ(Stored(db, loan), "2000/1000/2081÷07÷01/3 | 1 2081÷06÷01 1000 | 2 2081÷07÷01 0");
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Amortization").toInt(), 1);

    // Terms the schedule refuses write nothing, though the terms would come first.
    const QString before = Stored(db, loan);
    EXPECT_THROW(SaveLoanSetup(db, Monthly(loan, 9000, 0, "2081÷05÷01")), LoanRefused);
    EXPECT_EQ(Stored(db, loan), before);

    // A failure after the terms were written leaves the old terms.
    ExecSql(db, "DROP TABLE AmDetails");
    EXPECT_ANY_THROW(SaveLoanSetup(db, Monthly(loan, 5000, 1000, "2081÷05÷01")));
    EXPECT_EQ(ScalarSql(db, "SELECT Loan FROM Amortization WHERE Accode = ?", {loan}).toDouble(),
              2000);
}

// Terms that give no schedule are refused at Save, whether the loan has terms stored or not,
// and nothing is written: a rate of 100 or below 0, a negative period (with the negative
// payment and count that Process would propose for it), an instalment that never covers the
// interest.
TEST(LoanSetup, TermsThatGiveNoScheduleWriteNothing)
{
    OfficeFixture office;
    LoanBook book(office);
    const QSqlDatabase db = office.Db();
    const int stored = book.Loan(301);
    const int fresh = book.Loan(302);
    SaveLoanSetup(db, Monthly(stored, 3000, 1000, "2081÷04÷01"));
    const QString before = Stored(db, stored);
    const struct {
        const char* why;
        void (*change)(LoanSetupTerms&);
        QString message;
    } cases[] = {
        {"rate 100", [](LoanSetupTerms& t) { t.Rate = 100; },
         "Enter valid interest rate for the loan."},
        {"rate -5", [](LoanSetupTerms& t) { t.Rate = -5; },
         "Enter valid interest rate for the loan."},
        {"period -12",
         [](LoanSetupTerms& t) {
             t.FixedBy = kFixedByInstalment;
             t.Period = -12;
             const PaymentProposal p = ProposePayment(t);
             t.Payment = p.Payment;
             t.Count = p.Count;
         },
         "Enter Loan Payment period."},
        {"an instalment below a month's interest of 30",
         [](LoanSetupTerms& t) {
             t.FixedBy = kFixedByInstalment;
             t.Payment = Rs(30);
         },
         kNoInstalmentMessage},
    };
    for (const auto& c : cases)
        for (const int code : {stored, fresh}) {
            SCOPED_TRACE(std::string(c.why) + " on loan " + std::to_string(code));
            LoanSetupTerms t = Monthly(code, 3000, 1000, "2081÷05÷01");
            c.change(t);
            try {
                SaveLoanSetup(db, t);
                ADD_FAILURE() << "saved";
            } catch (const LoanRefused& refused) {
                EXPECT_EQ(refused.Message(), c.message);
            }
            EXPECT_EQ(Stored(db, stored), before);
            EXPECT_EQ(Stored(db, fresh), "");
        }
}

TEST(LoanSetup, RebuildStopsAtTheLoanThatFailsAndKeepsThoseBefore)
{
    OfficeFixture office;
    LoanBook book(office);
    const QSqlDatabase db = office.Db();
    for (int code : {301, 302, 303}) {
        book.Loan(code);
        SaveLoanSetup(db, Monthly(code, 3000, 1000, "2081÷04÷01"));
    }
    // The terms change under the stored schedules; 302's payment is lost.
    RunSql(db, "UPDATE Amortization SET Loan = 2000, tDate = ?", {"2081÷06÷01"});
    RunSql(db, "UPDATE Amortization SET Payment = NULL WHERE Accode = 302");
    const QString old303 = Stored(db, 303);

    const std::optional<RebuildFailure> failure = RebuildAllSchedules(db);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Code, 302);
    EXPECT_EQ(failure->Description, "Invalid use of Null");
    EXPECT_EQ(Stored(db, 301), "2000/1000/2081÷08÷01/3 | 1 2081÷07÷01 1000 | 2 2081÷08÷01 0");
    EXPECT_EQ(Stored(db, 303), old303) << "the loans after the failure are not reached";

    RunSql(db, "UPDATE Amortization SET Payment = 1000 WHERE Accode = 302");
    EXPECT_FALSE(RebuildAllSchedules(db));
    EXPECT_EQ(Stored(db, 303), "2000/1000/2081÷08÷01/3 | 1 2081÷07÷01 1000 | 2 2081÷08÷01 0");
}

// The rate box tells a refused rate and keeps none of it: Save then refuses the terms.
TEST(LoanSetupWindow, TheRateBoxKeepsNoRefusedRate)
{
    OfficeFixture office;
    LoanBook book(office);
    book.Builder().Account(301, LoanBook::kLoansSubLedger, "12 Ram");
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterLoansCommands);
    auto* w = windows.Open<AmortizationWindow>(Command::LoanIssue, "Amortization");
    ASSERT_TRUE(w);
    w->NameTyped("12");
    w->NameEntered();
    w->txtYear->setText("12");
    w->txtNOPPY->setEditText("1");
    w->txtKista->setText("1000.00");
    w->txtRate->setText("100");
    w->RateLeft();
    EXPECT_EQ(prompt.Shown, QStringList{kInvalidRateMessage});
    EXPECT_EQ(w->txtRate->text(), "0.00");
    w->SaveClicked();
    EXPECT_EQ(prompt.Shown.last(), "Enter Enterest rate per annum.");
    EXPECT_EQ(ScalarSql(office.Db(), "SELECT count(*) FROM Amortization").toInt(), 0);
}

// Every box of typed figures reads a pasted text by the one grammar, whether it was left before
// Save or not: a figure is saved as its value, unless the box's own rule refuses it (a rate
// above 36, a 0); any other text is refused on leaving and by Save, naming the box, and nothing
// is written (it was read as 0, and the payments a year as 12).
TEST(LoanSetupWindow, EveryBoxReadsATypedFigureOneWay)
{
    RamSetupWindow setup;
    AmortizationWindow* w = setup.w;
    ASSERT_TRUE(w);
    const QSqlDatabase db = setup.office.Db();
    RecordingPrompt& prompt = setup.prompt;
    const auto leave = [](QLineEdit* box) { return [box] { emit box->editingFinished(); }; };
    // Each box, what its refusals call it, its column, how it is left, and what Save says of a 0.
    const struct {
        QLineEdit* box;
        QString what;
        QString column;
        std::function<void()> left;
        QString zero;
    } boxes[] = {
        {w->txtLoan, "loan amount", "Loan", leave(w->txtLoan), "Enter Loan Amount."},
        {w->txtRate, "interest rate", "Interest", [w] { w->RateLeft(); },
         "Enter Enterest rate per annum."},
        {w->txtYear, "loan period", "Period", leave(w->txtYear), "Enter Loan."},
        {w->txtKista, "Kista amount", "Payment", leave(w->txtKista), kFixedPrincipalMessage},
    };
    // Pasted, or typed key by key with a comma, a second point or a sign into the loan amount and
    // the period ("12,5" was a loan of 125).
    setup.windows.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&setup.windows.frame));
    std::vector<std::pair<TypedFigureCase, bool>> cases;
    for (const TypedFigureCase& c : kTypedFigureCases)
        cases.push_back({c, false});
    for (const TypedFigureCase& c : kTypedCommaCases)
        cases.push_back({c, true});
    for (const auto& b : boxes)
        for (const auto& [c, byKeys] : cases)
            for (const bool left : {false, true}) {
                if (byKeys && b.box != w->txtLoan && b.box != w->txtYear)
                    continue;
                const QString typed = QString::fromUtf8(c.Text);
                SCOPED_TRACE(
                    (b.what + " \"" + typed + (left ? "\" left" : "\" not left")).toStdString());
                RunSql(db, "DELETE FROM Amortization");
                w->txtLoan->setText("1000.00");
                w->txtRate->setText("12.00");
                w->txtYear->setText("1");
                w->txtKista->setText("1000.00");
                const QString reading = c.Number;
                const double value = IsRefused(c.Number) ? 0 : reading.toDouble();
                // One instalment whatever the amount: the loan and the Kista amount alike.
                if (value != 0 && b.box == w->txtLoan)
                    w->txtKista->setText(reading);
                if (value != 0 && b.box == w->txtKista)
                    w->txtLoan->setText(reading);
                prompt.Shown.clear();
                if (byKeys) {
                    TypeKeyByKeyAndLeave(b.box, typed, Leaving::NotLeft, nullptr);
                    EXPECT_EQ(b.box->text(), typed) << "every key reached the box";
                } else {
                    Paste(b.box, typed);
                }
                if (left)
                    b.left();
                const QStringList leftMessages = prompt.Shown;
                prompt.Shown.clear();
                w->SaveClicked();
                const auto stored =
                    RowsSql(db, "SELECT " + b.column + " FROM Amortization WHERE Accode = 301");
                if (IsRefused(c.Number)) {
                    ExpectRefused(b.box, b.what, typed, prompt.Shown, left, leftMessages);
                    EXPECT_TRUE(stored.empty());
                    continue;
                }
                // The box's own rules: no 0, no rate above 36 (kept out of the box on leaving).
                QString refusal = value == 0 ? b.zero : QString();
                const bool highRate = b.box == w->txtRate && value > kHighestLoanRate;
                if (highRate)
                    refusal = left ? b.zero : "Enter valid interest rate for the loan.";
                EXPECT_EQ(leftMessages,
                          highRate && left ? QStringList{kInvalidRateMessage} : QStringList());
                if (!refusal.isEmpty()) {
                    EXPECT_EQ(prompt.Shown, QStringList{refusal});
                    EXPECT_TRUE(stored.empty());
                    continue;
                }
                EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
                ASSERT_EQ(stored.size(), 1u);
                // The period goes to a column of whole numbers.
                const double saved = b.box == w->txtYear ? RoundHalfEven(value, 0) : value;
                EXPECT_EQ(stored[0].at(0).toDouble(), saved);
            }

    // The payments a year: a number other than the list's becomes 12; a text that is no number
    // is refused (it became 12); Process refuses what it reads in turn.
    w->txtNOPPY->setEnabled(true);
    for (const auto& [typed, shown] : {std::pair<QString, QString>{"06", "6"},
                                       {"5", "12"},
                                       {"1,0000", ""},
                                       {"12abc", ""},
                                       {"-4", ""}}) {
        SCOPED_TRACE(typed.toStdString());
        prompt.Shown.clear();
        Paste(w->txtNOPPY->lineEdit(), typed);
        emit w->txtNOPPY->lineEdit()->editingFinished();
        if (shown.isEmpty()) {
            ASSERT_EQ(prompt.Shown.size(), 1);
            EXPECT_TRUE(prompt.Shown[0].startsWith(RefusalOf("number of payments a year", typed)));
            EXPECT_EQ(w->txtNOPPY->currentText(), typed);
        } else {
            EXPECT_TRUE(prompt.Shown.isEmpty());
            EXPECT_EQ(w->txtNOPPY->currentText(), shown);
        }
    }
    prompt.Shown.clear();
    w->txtNOPPY->setEditText("1");
    Paste(w->txtLoan, "1,00,00");
    w->ProcessClicked();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].startsWith(RefusalOf("loan amount", "1,00,00")));
}

// The period and the payments a year go to int columns: a figure past them is refused naming
// the box, on leaving and by Save, and nothing is written (a period of 2147483648 was saved as
// -2147483648, a payments a year of 99999999999 refused as "must be 1 or more"); terms whose
// number of payments is past the column are refused too. The rate is saved as leaving its box
// shows it, to two decimals, whether it was left or not (12.345 was saved when not left).
TEST(LoanSetupWindow, TheTermsAreSavedWithinTheirColumnsAsTheBoxesShowThem)
{
    RamSetupWindow setup;
    AmortizationWindow* w = setup.w;
    ASSERT_TRUE(w);
    const QSqlDatabase db = setup.office.Db();
    RecordingPrompt& prompt = setup.prompt;
    QLineEdit* perYear = w->txtNOPPY->lineEdit();
    const QString periodMost = "A loan period may not be above 2147483647.";
    const QString perYearMost = "A number of payments a year may not be above 2147483647.";
    const struct {
        QLineEdit* box;
        QString typed;
        QString refusal; // empty: saved
        QString shownLeft = {};
    } cases[] = {
        {w->txtYear, "2147483648", periodMost},
        {w->txtYear, "99999999999", periodMost},
        {w->txtYear, "2147483647.5", periodMost},
        {w->txtYear, "200000000", kTooManyPaymentsMessage}, // 12 a year
        {perYear, "99999999999", perYearMost},
        {perYear, "2147483648", perYearMost},
        {w->txtRate, "12.345", {}, "12.35"},
        {w->txtRate, "12.344", {}, "12.34"},
    };
    for (const auto& c : cases)
        for (const bool left : {false, true}) {
            SCOPED_TRACE((c.box->objectName() + " " + c.typed + (left ? " left" : " not left"))
                             .toStdString());
            RunSql(db, "DELETE FROM Amortization");
            w->cmbLT->setCurrentText(kYearlyLoanType);
            emit w->cmbLT->activated(w->cmbLT->currentIndex()); // opens the payments a year
            w->cmbFixed->setCurrentText(kFixedByPrincipal);
            w->txtLoan->setText("120000.00");
            w->txtRate->setText("12.00");
            w->txtYear->setText("1");
            w->txtNOPPY->setEditText("12");
            w->txtKista->setText("10000.00");
            w->txtNKista->setText("12");
            Paste(c.box, c.typed);
            c.box->setFocus();
            prompt.Shown.clear();
            if (left && c.box == w->txtRate)
                w->RateLeft();
            else if (left)
                emit c.box->editingFinished();
            const QStringList leftMessages = prompt.Shown;
            prompt.Shown.clear();
            w->SaveClicked();
            const auto stored =
                RowsSql(db, "SELECT Period, NOP, Interest FROM Amortization WHERE Accode = 301");
            if (!c.refusal.isEmpty()) {
                EXPECT_EQ(prompt.Shown, QStringList{c.refusal});
                const bool refusedOnLeaving = left && c.refusal != kTooManyPaymentsMessage;
                EXPECT_EQ(leftMessages, refusedOnLeaving ? QStringList{c.refusal} : QStringList());
                EXPECT_TRUE(stored.empty());
                continue;
            }
            EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
            if (left) {
                EXPECT_EQ(c.box->text(), c.shownLeft);
            }
            ASSERT_EQ(stored.size(), 1u);
            EXPECT_DOUBLE_EQ(stored[0].at(2).toDouble(), c.shownLeft.toDouble());
        }
}

TEST(LoanSetupWindow, PicksALoanByMemberNumberProcessesAndSaves)
{
    OfficeFixture office;
    LoanBook book(office);
    book.Builder().Account(301, LoanBook::kLoansSubLedger, "12 Ram");
    book.Builder().Account(302, LoanBook::kLoansSubLedger, "Ram Kumar");
    book.Opening(301, "2081÷04÷01", 120000, NoDate);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterLoansCommands);
    auto* w = windows.Open<AmortizationWindow>(Command::LoanIssue, "Amortization");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Loan Amortization");
    EXPECT_FALSE(w->CmdSave->isEnabled());

    w->NameTyped("12");
    EXPECT_EQ(ListTexts(w->LstName), QStringList{"12 Ram"});
    w->NameEntered();
    EXPECT_EQ(w->TxtName->text(), "12 Ram");
    EXPECT_EQ(w->LblCode->text(), "301");
    EXPECT_EQ(w->txtLoan->text(), "120000.00") << "the opening line's amount";
    EXPECT_EQ(w->cmbFixed->currentText(), "Principal");
    EXPECT_FALSE(w->CmdDisbursement->isEnabled());

    w->txtRate->setText("12.00");
    w->txtYear->setText("12");
    w->txtNOPPY->setEditText("1");
    w->cmbFixed->setCurrentText("Kista");
    w->ProcessClicked();
    EXPECT_EQ(w->txtKista->text(), "10662.00");
    EXPECT_EQ(w->txtNKista->text(), "12");
    ASSERT_TRUE(w->CmdSave->isEnabled());
    w->ShowClicked();
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 15) << "12 instalments, rules and totals";
    EXPECT_TRUE(ColumnsFit(w->ListView1)) << "the window is wide enough for the schedule";
    w->SaveClicked();
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('\n').toStdString();
    EXPECT_EQ(windows.frame.statusBar()->currentMessage(),
              "Loan terms and repayment schedule saved.");
    EXPECT_FALSE(w->CmdSave->isEnabled());
    EXPECT_TRUE(w->CmdDisbursement->isEnabled());
    EXPECT_EQ(ScalarSql(office.Db(), "SELECT count(*) FROM AmDetails WHERE Accode = 301").toInt(),
              12);

    // A name that finds no loan account is refused in words naming the box and leaves none
    // chosen (never the list's first account): Save then refuses.
    w->TxtName->setText("zzz");
    w->NameTyped("zzz");
    w->NameLeft();
    EXPECT_EQ(w->LblCode->text(), "000");
    w->SaveClicked();
    EXPECT_EQ(prompt.Shown, QStringList({NotListedMessage("loan account", LegacyInMessage("zzz")),
                                         "Select Account Name from the list."}));

    // The receipt window's Schedule button hands the account over.
    w->CloseWindow();
    office.session().ScheduleAccountName = "12 Ram";
    w = windows.Open<AmortizationWindow>(Command::LoanIssue, "Amortization");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->LblCode->text(), "301");
    EXPECT_EQ(w->txtKista->text(), "10662.00");
    EXPECT_TRUE(w->CmdAgeing->isEnabled());
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 15);
}

// A fresh window and a loan without stored terms show a monthly loan with the one payment a
// year that leaving the type box sets, the box closed, so that Process works the payment out at
// once (it refused "Select number of payment per year." behind an empty closed box); a loan
// with stored terms shows its own.
TEST(LoanSetupWindow, ThePaymentsAYearAgreeWithTheLoanTypeShown)
{
    OfficeFixture office;
    LoanBook book(office);
    book.Builder().Account(301, LoanBook::kLoansSubLedger, "12 Ram");
    book.Opening(301, "2081÷04÷01", 12000, NoDate);
    book.Builder().Account(302, LoanBook::kLoansSubLedger, "13 Sita");
    book.SetUp(302, 24000, 12, "2081÷04÷01", 6000, "Kista", "Yearly", 4);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterLoansCommands);
    auto* w = windows.Open<AmortizationWindow>(Command::LoanIssue, "Amortization");
    ASSERT_TRUE(w);
    const auto shows = [&](const QString& type, const QString& perYear, bool open) {
        EXPECT_EQ(w->cmbLT->currentText(), type);
        EXPECT_EQ(w->txtNOPPY->currentText(), perYear);
        EXPECT_EQ(w->txtNOPPY->isEnabled(), open);
        EXPECT_EQ(w->lblLPP->text(), PaymentsCaption(type));
    };
    {
        SCOPED_TRACE("fresh");
        shows("Monthly", "1", false);
    }
    const auto choose = [&](const QString& typed) {
        w->NameTyped(typed);
        w->NameEntered();
    };
    choose("12");
    {
        SCOPED_TRACE("without terms");
        shows("Monthly", "1", false);
    }
    w->txtRate->setText("12.00");
    w->txtYear->setText("12");
    w->ProcessClicked();
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('\n').toStdString();
    EXPECT_EQ(w->txtKista->text(), "1000.00");
    EXPECT_EQ(w->txtNKista->text(), "12");

    choose("13");
    {
        SCOPED_TRACE("stored");
        shows("Yearly", "4", true);
    }
    choose("12");
    {
        SCOPED_TRACE("without terms after stored ones");
        shows("Monthly", "1", false);
    }

    // Loaded as the window opens, from the receipt window's Schedule button.
    w->CloseWindow();
    office.session().ScheduleAccountName = "12 Ram";
    w = windows.Open<AmortizationWindow>(Command::LoanIssue, "Amortization");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->LblCode->text(), "301");
    SCOPED_TRACE("opened with a loan without terms");
    shows("Monthly", "1", false);
}

// The payments a year are typed in an editable list, which keeps the focus while its box is
// typed in: Enter there refuses a figure past the column at once, as leaving does (the list was
// taken for the window's frame and the refusal waited for the save).
TEST(LoanSetupWindow, EnterInThePaymentsAYearRefusesAFigurePastItsColumn)
{
    RamSetupWindow setup;
    AmortizationWindow* w = setup.w;
    ASSERT_TRUE(w);
    setup.windows.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&setup.windows.frame));
    w->cmbLT->setCurrentText(kYearlyLoanType);
    emit w->cmbLT->activated(w->cmbLT->currentIndex());
    QLineEdit* perYear = w->txtNOPPY->lineEdit();
    w->txtNOPPY->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w->txtNOPPY);
    perYear->selectAll();
    QTest::keyClicks(perYear, "99999999999");
    setup.prompt.Shown.clear();
    QTest::keyClick(perYear, Qt::Key_Return);
    EXPECT_EQ(setup.prompt.Shown,
              QStringList{"A number of payments a year may not be above 2147483647."});
    EXPECT_EQ(perYear->text(), "99999999999");
}

// Stored terms opened and saved again, each box passed through: every figure is written as it
// was stored (a rate of 12.125 was shown 12.13 and saved so, with a schedule of that rate).
TEST(LoanSetupWindow, StoredTermsOpenedAndSavedAgainKeepEveryFigure)
{
    RamSetupWindow s;
    const QSqlDatabase db = s.office.Db();
    LoanSetupTerms terms = Monthly(301, 1234567.89, 123456.78, "2081÷04÷01");
    terms.Name = "12 Ram";
    terms.Rate = 12.125;
    terms.Count = 10;
    // The total interest as the window's listing works it out from the terms.
    terms.TotalInterest = TotalInterest(SetupSchedule(terms, ListedScheduleType(terms.LoanType)));
    SaveLoanSetup(db, terms);
    const QString figures = "SELECT Loan, Interest, NOP, Period, Payment, TNOP, TotalInt, LDate "
                            "FROM Amortization WHERE Accode = 301";
    const QString schedule = "SELECT SN, tDate, LoanAmt, Installment, Principal, Interest, "
                             "Balance FROM AmDetails WHERE Accode = 301 ORDER BY SN";
    const std::vector<SqlRow> before = RowsSql(db, figures);
    const std::vector<SqlRow> scheduled = RowsSql(db, schedule);
    ASSERT_EQ(scheduled.size(), 10u);
    AmortizationWindow& w = *s.w;
    // Passed through, or the rate touched and put back (it was saved as 12.13).
    for (const std::optional<PutBack> touch : kPassedOrPutBack) {
        SCOPED_TRACE(touch ? PutBackName(*touch) : "passed through");
        w.NameTyped("12");
        w.NameEntered();
        EXPECT_EQ(w.txtRate->text(), "12.125");
        EXPECT_EQ(w.txtLoan->text(), "1234567.89");
        for (QLineEdit* box : {w.txtLoan, w.txtYear, w.txtKista})
            emit box->editingFinished(); // passed through
        if (touch)
            PutBackKeys(w.txtRate, *touch);
        w.RateLeft();
        EXPECT_EQ(w.txtRate->text(), "12.125");
        s.prompt.Shown.clear();
        w.SaveClicked();
        EXPECT_TRUE(s.prompt.Shown.isEmpty()) << s.prompt.Shown.join('|').toStdString();
        EXPECT_EQ(RowsSql(db, figures), before);
        EXPECT_EQ(RowsSql(db, schedule), scheduled);
    }
}
