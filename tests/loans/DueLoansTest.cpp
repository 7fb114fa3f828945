// The loan dues on the small loan book as of kAsOf: the list of loans due (member order,
// "Selected date only"), a loan's overdue instalments with the first one reduced by what was
// paid, the interest, the penalty's rate by k and its start
// date, the reminder text.
#include "loans/DueLoans.h"
#include "loans/LoanDues.h"
#include "loans/windows/LoansWindows.h"
#include "loans/windows/PaymentScheduleWindow.h"

#include "db/Session.h"
#include "layout/ReportTexts.h"
#include "loans/LoanReportBook.h"
#include "support/RecordingPrompt.h"
#include "support/ReferenceFile.h"
#include "support/WindowHarness.h"
#include "widgets/DateBox.h"
#include "widgets/ReportPreviewWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include <gtest/gtest.h>

using namespace LoanReportBook;

namespace {

class LoanDuesBook : public ::testing::Test {
protected:
    void SetUp() override { WriteLoanReportBook(book); }

    const DueLoan* Loan(const std::vector<DueLoan>& loans, int code) const
    {
        for (const DueLoan& loan : loans)
            if (loan.Code == code)
                return &loan;
        return nullptr;
    }

    OfficeFixture office;
    LoanBook book{office};
    const std::array<double, 4> rates{10, 20, 30, 40};
};

} // namespace

TEST_F(LoanDuesBook, LoansDue)
{
    const std::vector<DueLoan> loans = ReadDueLoans(office.Db(), {.Date = kAsOf});
    ASSERT_EQ(loans.size(), 3u);
    EXPECT_EQ(loans[0].Code, kRepaid);
    EXPECT_EQ(loans[1].Code, kOpening);
    EXPECT_EQ(loans[2].Code, kExpired); // member 12 after the loans of no member number
    EXPECT_EQ(loans[0].Payable, Rs(25000));
    EXPECT_EQ(loans[2].PaidUpto, "2081÷08÷01"); // never repaid: the loan date

    Report report;
    BuildDueLoans(office.Db(), {.Date = kAsOf}, report);
    EXPECT_EQ(report.RowsOrNone().Cells(2).join('|'),
              "204|0204|0003|12 Hari|2081÷08÷01|0.00|20000.00|0.00|2081÷08÷01|2081÷08÷01|"
              "20000.00|20000.00|2081÷08÷15|9841000001");
    EXPECT_TRUE(report.Columns[1].Hidden);
    EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(),
                                     "fixtures/loans/dues-list.csv"));

    // One loan read again by the code its row names, as the list shows it; a loan that owes
    // nothing due (paid ahead, or paid out later) is none.
    const std::optional<DueLoan> hari = ReadDueLoan(office.Db(), kExpired, {.Date = kAsOf});
    ASSERT_TRUE(hari.has_value());
    EXPECT_EQ(QStringList({hari->Name, hari->PaidUpto, AmountText(hari->Payable), hari->Mobile}),
              QStringList({loans[2].Name, loans[2].PaidUpto, AmountText(loans[2].Payable),
                           loans[2].Mobile}));
    for (const int code : {kAhead, kLater})
        EXPECT_FALSE(ReadDueLoan(office.Db(), code, {.Date = kAsOf}).has_value()) << code;

    // Only loans with an instalment on the date; the numbers count the rows taken.
    const std::vector<DueLoan> that = ReadDueLoans(office.Db(), {"2081÷08÷05", true});
    ASSERT_EQ(that.size(), 1u);
    EXPECT_EQ(that[0].Payable, Rs(30000));
    EXPECT_TRUE(ReadDueLoans(office.Db(), {"2081÷08÷06", true}).empty());
}

// 15,000 paid covers the first instalment and half the second; interest of 20 days; the
// penalty of three instalments at the third, second and first rates, each from the last line.
TEST_F(LoanDuesBook, DuesOfALoan)
{
    const std::vector<DueLoan> loans = ReadDueLoans(office.Db(), {.Date = kAsOf});
    const auto request = [&](int code) {
        return LoanDuesRequest{
            .Loan = *Loan(loans, code), .Date = kAsOf, .PenaltyRates = rates, .DaysInYear = 365};
    };
    Report report;
    BuildLoanDues(office.Db(), request(kRepaid), report);
    const LoanDueFigures run = ReadLoanDues(office.Db(), request(kRepaid));
    const QStringList rows = RowTexts(report);
    EXPECT_EQ(rows.mid(2, 3), (QStringList{"001|2081÷06÷05|5000.00", "002|2081÷07÷05|10000.00",
                                           "003|2081÷08÷05|10000.00"}));
    EXPECT_EQ(run.Overdue, Rs(25000));
    EXPECT_EQ(run.Interest, Rs(559));
    EXPECT_EQ(run.Penalty, Rs(247)); // 90000 / 365 = 246.58
    EXPECT_EQ(rows[7], " |AofhM 12 k|=|559.00");
    EXPECT_EQ(rows[10], " |sÒn hDdfM |25806.00");
    EXPECT_EQ(rows.last(), "M|Aofh ;Ddsf]M|2081÷08÷10");
    EXPECT_EQ(report.Note, "DEAR SIR/MADAM\r\nYOU ARE REQUESTED TO PAY AMOUNT IMMEDIATELY AS "
                           "\r\nLOAN: 25000.00\r\nINTEREST: 559.00\r\nPENALTY: 247.00\r\n-");
    EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(),
                                     "fixtures/loans/dues-201.csv"));

    // Never repaid: the 29 days after the loan date; the penalty from the due date.
    const LoanDueFigures hari = ReadLoanDues(office.Db(), request(kExpired));
    EXPECT_EQ(hari.Interest, Rs(238)); // 29 x 20000 x 15% / 365 = 238.36
    EXPECT_EQ(hari.Penalty, Rs(82));   // 20000 x 10% x 15 / 365 = 82.19
}

// A member who paid ahead is owed nothing for the days already paid: no interest while the
// interest is paid up to the date or beyond, and no penalty for days after the date, in the
// dues, their printed details and the receipt window's proposal. Two loans of 36500 at 10 %,
// each with an instalment of 10000 overdue since 2081÷07÷01: one paid interest on 2081÷08÷20
// up to 2081÷09÷15, the other on 2081÷09÷05, after the date. The first still owes the penalty
// from its payment to the date: 10000 x 10 % x 10 / 365 = 27.40. The dues read the lines up to
// the date only, so the second owes there the 89 days from its pay-out, 890.00, and the penalty
// from the due date, 10000 x 10 % x 59 / 365 = 161.64; the receipt window, which reads every
// line, proposes no interest for it.
TEST_F(LoanDuesBook, NothingIsDueForDaysPaidAhead)
{
    constexpr int kPaidAhead = 208, kPaidLater = 209;
    for (const int code : {kPaidAhead, kPaidLater}) {
        book.Loan(code);
        book.Disburse(code, "2081÷06÷01", 36500, code);
        book.SetUp(code, 36500, 10, "2081÷06÷01", 10000);
        Instalment(book, code, "2081÷07÷01", 10000);
        Instalment(book, code, "2081÷10÷01", 26500); // the rest, after the date
    }
    book.Receive(kPaidAhead, "2081÷08÷20", 0, 100, "2081÷09÷15", 300);
    book.Receive(kPaidLater, "2081÷09÷05", 0, 100, "2081÷09÷05", 301);

    const std::vector<DueLoan> loans = ReadDueLoans(office.Db(), {.Date = kAsOf});
    const struct {
        int code;
        QString interest, penalty;
    } cases[] = {{kPaidAhead, "0.00", "27.00"}, {kPaidLater, "890.00", "162.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const DueLoan* loan = Loan(loans, c.code);
        ASSERT_NE(loan, nullptr);
        const LoanDuesRequest request{
            .Loan = *loan, .Date = kAsOf, .PenaltyRates = rates, .DaysInYear = 365};
        Report report;
        BuildLoanDues(office.Db(), request, report);
        const LoanDueFigures run = ReadLoanDues(office.Db(), request);
        EXPECT_EQ(AmountText(run.Interest), c.interest);
        EXPECT_EQ(AmountText(run.Penalty), c.penalty);
        const QStringList rows = RowTexts(report);
        EXPECT_EQ(rows[5], " |AofhM 10 k|=|" + c.interest);
        EXPECT_EQ(rows[6], " |xh{gfM |" + c.penalty);
        EXPECT_EQ(LoanDueDetails(*loan, report.RowsOrNone()).Cells[3].split("\r\n").mid(4, 3),
                  QStringList({"10000.00", c.interest, c.penalty}));

        for (const VoucherMode mode : {VoucherMode::New, VoucherMode::Edit}) {
            const LoanDues dues = ComputeDues(office.session(), c.code, kAsOf, kAsOf, mode);
            EXPECT_EQ(dues.InterestDue, Money());
            EXPECT_EQ(dues.InterestDays, 0);
            EXPECT_EQ(dues.ProposedTotal(), dues.Ageing);
        }
    }
}

// The rate by k, oldest first from the number of overdue instalments down to 1, and a start
// on or after the date counting no day.
TEST(LoanDuesPenalty, RateByKAndStartDate)
{
    const std::array<double, 4> rates{1, 2, 3, 4};
    std::vector<OverdueInstalment> five;
    for (int day = 1; day <= 5; ++day)
        five.push_back({QString("2081÷08÷0%1").arg(day), Rs(3650)});
    // 3650 x rate% x days / 365 = rate x days / 10, days 10, 9, 8, 7, 6 to the 11th.
    struct Case {
        const char* why;
        std::vector<OverdueInstalment> instalments;
        QString lastLine;
        QString date;
        double penalty;
    };
    const Case cases[] = {
        {"five: 4, 4, 3, 2, 1", five, "", "2081÷08÷11", (40 + 36 + 24 + 14 + 6) / 10.0},
        {"one: the first rate", {five[0]}, "", "2081÷08÷11", 1.0},
        {"a last line after the due date starts there", {five[0]}, "2081÷08÷06", "2081÷08÷11", 0.5},
        {"a start after the date counts no day", {five[4]}, "2081÷08÷15", "2081÷08÷11", 0.0},
        {"a start on the date counts no day", {five[4]}, "2081÷08÷11", "2081÷08÷11", 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DuePenalty(c.instalments, c.lastLine, c.date, rates, 365), c.penalty, 1e-9)
            << c.why;
}

// The window: "Print Details" refuses without a clicked loan; a click shows the loan's mobile
// number and dues, which the preview prints as one record; the send buttons stay disabled.
TEST_F(LoanDuesBook, Window)
{
    RecordingPrompt prompt;
    WindowHarness windows{office.session(), RegisterLoansCommands};
    office.session().PenaltyRate1 = 10;
    auto* w = windows.Open<PaymentScheduleWindow>(Command::LoanDues, "PaymentSchedule");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CmdPrintDetails_Click(), nullptr);
    EXPECT_EQ(prompt.Shown, QStringList{kLoanNotSelected});

    w->TxtDate->SetDate(kAsOf);
    w->CmdShow_Click();
    EXPECT_EQ(w->Shown().RowCount(), 3);
    w->ListView1_ItemClick(2);
    EXPECT_EQ(w->TxtMobile->text(), "9841000001");
    EXPECT_EQ(w->Dues().RowsOrNone().Cells(2).join('|'), "001|2081÷08÷15|20000.00");
    EXPECT_TRUE(w->Reminder().contains("PENALTY: 82.00"));
    EXPECT_FALSE(w->CmdSend->isEnabled());

    ReportPreviewWindow* preview = w->CmdPrintDetails_Click();
    EXPECT_NE(preview, nullptr);
    if (preview)
        preview->close();
    const ReportRow details =
        LoanDueDetails(ReadDueLoans(office.Db(), {.Date = kAsOf})[2], w->Dues().RowsOrNone());
    EXPECT_TRUE(details.Cells[1].startsWith("M 0012\r\nM Hari\r\nM 9841000001\r\n"));
    EXPECT_TRUE(details.Cells[2].startsWith("ltg{Úkg{] ls:tf\r\n======   "));
}

// Every figure a click shows or prints comes from the date the window names at the click: the
// list shown on 2081÷08÷20, its date then set to 2081÷09÷05 and Hari's loan clicked without Show
// gives the dues, the reminder and the print (headed 09÷05) of 09÷05, as the same click after
// Show does, and not the interest to 08÷20 beside the penalty to 09÷05. A loan clicked on a
// date it owes nothing due shows no dues and says so.
TEST_F(LoanDuesBook, AClickTakesEveryFigureFromTheDateTheWindowNames)
{
    RecordingPrompt prompt;
    WindowHarness windows{office.session(), RegisterLoansCommands};
    office.session().PenaltyRate1 = 10;
    auto* w = windows.Open<PaymentScheduleWindow>(Command::LoanDues, "PaymentSchedule");
    ASSERT_NE(w, nullptr);
    const auto hariRow = [&] {
        for (int r = 0; r < w->Shown().RowCount(); ++r)
            if (w->Shown().RowsOrNone().Cell(r, 0) == QString::number(kExpired))
                return r;
        return -1;
    };
    // What a click shows and prints.
    const auto clicked = [&] {
        QStringList shown = RowTexts(w->Dues());
        shown << w->Reminder();
        ReportPreviewWindow* preview = w->CmdPrintDetails_Click();
        if (!preview)
            return shown;
        for (const char* item : {"LblDate", "Text2", "Text3", "Text4"})
            shown << PlacedText(preview->Report(), item);
        preview->close();
        return shown;
    };
    const QString date = "2081÷09÷05";
    w->TxtDate->SetDate("2081÷08÷20");
    w->CmdShow_Click();
    ASSERT_GE(hariRow(), 0);
    w->TxtDate->SetDate(date);
    w->ListView1_ItemClick(hariRow());
    const QStringList unshown = clicked();
    w->CmdShow_Click();
    ASSERT_GE(hariRow(), 0);
    w->ListView1_ItemClick(hariRow());
    EXPECT_EQ(unshown, clicked());

    const std::optional<DueLoan> hari = ReadDueLoan(office.Db(), kExpired, {.Date = date});
    ASSERT_TRUE(hari.has_value());
    const QString interest = AmountText(DueInterest(*hari, 15, 365));
    EXPECT_TRUE(unshown.contains(" |AofhM 15 k|=|" + interest)) << unshown.join('\n').toStdString();
    EXPECT_TRUE(w->Reminder().contains("INTEREST: " + interest));
    EXPECT_TRUE(unshown.contains("ldltM " + date));

    // A date on which the loan owes nothing due: no dues, nothing to print.
    w->TxtDate->SetDate("2081÷05÷01");
    prompt.Shown.clear();
    w->ListView1_ItemClick(hariRow());
    EXPECT_EQ(prompt.Shown,
              QStringList{kNothingDueMessage.arg(LegacyInMessage("12 Hari"), "2081÷05÷01")});
    EXPECT_EQ(w->Dues().RowCount(), 0);
    EXPECT_EQ(w->TxtMobile->text(), "");
    EXPECT_EQ(w->CmdPrintDetails_Click(), nullptr);
}

// However small the frame, the dues of a loan show their columns whole, the amounts at the right
// edge included: the list of loans gives way.
TEST_F(LoanDuesBook, TheDuesShowTheirColumnsWholeAtTheFramesLeastSize)
{
    RecordingPrompt prompt;
    WindowHarness windows{office.session(), RegisterLoansCommands};
    windows.frame.resize(windows.frame.minimumSizeHint());
    auto* w = windows.Open<PaymentScheduleWindow>(Command::LoanDues, "PaymentSchedule");
    ASSERT_NE(w, nullptr);
    w->TxtDate->SetDate(kAsOf);
    w->CmdShow_Click();
    w->ListView1_ItemClick(2);
    ASSERT_GT(w->ListView2->model()->rowCount(), 10);
    QApplication::processEvents(); // the layout and the scroll bars of the rows shown
    EXPECT_TRUE(ColumnsFit(w->ListView2));
    EXPECT_TRUE(w->rect().contains(w->ListView2->geometry()));

    // The loan's other details (its date, last line and interest paid up to) stand in the amount
    // column, whole and written as the instalments' dates above them are drawn.
    const QAbstractItemModel* dues = w->ListView2->model();
    const int last = dues->rowCount() - 1;
    for (int r = last - 2; r <= last; ++r) {
        const QModelIndex cell = dues->index(r, 2);
        const QString stored = w->Dues().RowsOrNone().Cell(r, 2);
        const QString shown = cell.data().toString();
        EXPECT_EQ(shown, PrintedDate(stored)) << r;
        const QFontMetrics metrics(cell.data(Qt::FontRole).value<QFont>());
        const int margins =
            2 * (w->ListView2->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        EXPECT_LE(metrics.horizontalAdvance(shown) + margins, w->ListView2->columnWidth(2))
            << shown.toStdString();
    }
}
