// The overdue loan list on the small loan book as of kAsOf: both modes against reference files
// and figures worked out by hand, the ageing limit, the group separator, the age columns'
// limits, the mobile numbers, and the window's ticks and copy.
#include "loans/OverdueLoans.h"
#include "loans/windows/LoansWindows.h"
#include "loans/windows/OverdueLoansWindow.h"

#include "db/Dialect.h"
#include "db/Session.h"
#include "loans/LoanReportBook.h"
#include "loans/TypedFigureBoxes.h"
#include "support/RecordingPrompt.h"
#include "support/ReferenceFile.h"
#include "support/WindowHarness.h"
#include "widgets/DateBox.h"
#include "widgets/ReportModel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace LoanReportBook;

namespace {

class OverdueBook : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteLoanReportBook(book);
        RunSql(office.Db(), "INSERT INTO LocalGroup (LocalID, Name) VALUES (5, 'Tole')");
        RunSql(office.Db(), "UPDATE Acc SET GroupID = 5, Alias = 'HB' WHERE Accode = ?",
               {kExpired});
    }

    QStringList Build(bool periodic, int days)
    {
        report = {};
        BuildOverdueLoans(office.Db(), {kAsOf, periodic, days, false, 365}, report);
        count = report.LineCount;
        return RowTexts(report);
    }

    OfficeFixture office;
    LoanBook book{office};
    Report report;
    int count = 0;
};

} // namespace

// Overdue principal of the schedule less every credit up to the date; interest from the
// paid-up-to date; the loans without instalments or paid ahead left out; a separator where the
// group changes.
TEST_F(OverdueBook, AllMode)
{
    QStringList rows = Build(false, 0);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[0], "201|0|Member 201÷|2081÷08÷10|20|85000.00|25000.00|559.00|25559.00||");
    EXPECT_EQ(rows[2], "||||||||||"); // the group changes
    EXPECT_EQ(rows[3], "204|12|Hari÷HB|2081÷08÷01|29|20000.00|20000.00|238.00|20238.00|Tole|"
                       "9841000001");
    EXPECT_EQ(rows[5], " | |hDdf /sd| | |150000.00|90000.00|2498.00|92498.00| | ");
    EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(),
                                     "fixtures/loans/overdue-all.csv"));

    // At least 30 days since the interest was paid: only the loan of 138 days.
    rows = Build(false, 30);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(rows[0].startsWith("202|"));
}

// The periodic mode: the overdue principal in the column of its age, the separator naming the
// loan that follows.
TEST_F(OverdueBook, PeriodicMode)
{
    const QStringList rows = Build(true, 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(report.Columns.size(), 16u);
    EXPECT_EQ(report.RowsOrNone().Cells(0).mid(9, 5).join('|'), "25000.00|0.00|0.00|0.00|0.00");
    EXPECT_EQ(report.RowsOrNone().Cells(1).mid(9, 5).join('|'), "0.00|45000.00|0.00|0.00|0.00");
    EXPECT_EQ(report.RowsOrNone().Cell(2, 0), "204");
    EXPECT_EQ(report.RowsOrNone().Cells(5).mid(9, 5).join('|'), "45000.00|45000.00|0.00|0.00|0.00");
    EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(),
                                     "fixtures/loans/overdue-periodic.csv"));
}

// An interest posting after the last receipt counts in the balance (owed from the day after
// it: 85000 for 10 days and 85500 for 10 at 12 %, 560.55), but neither in the days of interest,
// owed from the paid-up-to date, nor in the last payment shown.
TEST_F(OverdueBook, InterestPostingKeepsTheLastActivity)
{
    book.Builder().Voucher({.VoucherNo = 20, .Status = "IntPosting", .Date = "2081÷08÷20"},
                           {{kRepaid, 500, 0}, {LoanBook::kInterest, 0, 500}});
    EXPECT_EQ(Build(false, 0).value(0),
              "201|0|Member 201÷|2081÷08÷10|20|85500.00|25000.00|561.00|25561.00||");
}

// Interest is counted from the paid-up-to date in both modes: a loan of 12000 at 12 % with
// 500 repaid on 2081÷07÷05 and its interest paid up to 2081÷07÷20 owes none on 2081÷07÷10,
// and 5 days on 11500 on 2081÷07÷25 (18.90). With an ageing limit of 5 days the periodic mode
// still lists it by the days since its last line; the other mode by the unpaid days.
TEST_F(OverdueBook, InterestCountsFromThePaidUpToDateInBothModes)
{
    constexpr int kPaidAhead = 210;
    book.Loan(kPaidAhead);
    book.Disburse(kPaidAhead, "2081÷04÷01", 12000, 30);
    LoanReportBook::SetUp(book, kPaidAhead, 12, "2082÷03÷30");
    Instalment(book, kPaidAhead, "2081÷05÷01", 1000);
    Instalment(book, kPaidAhead, "2082÷03÷30", 11000); // the rest, after the dates
    book.Receive(kPaidAhead, "2081÷07÷05", 500, 100, "2081÷07÷20", 31);
    // The loan's cells from the balance to the total, or none when it is not listed.
    const auto loanFigures = [&](const QString& date, bool periodic, int ageingDays) {
        Report run;
        BuildOverdueLoans(office.Db(), {date, periodic, ageingDays, false, 365}, run);
        for (int r = 0; r < run.RowCount(); ++r)
            if (run.RowsOrNone().Cell(r, 0) == QString::number(kPaidAhead))
                return run.RowsOrNone().Cells(r).mid(5, 4).join('|');
        return QString("(none)");
    };
    const struct {
        QString date, figures;
        bool listedByUnpaidDays;
    } cases[] = {{"2081÷07÷10", "11500.00|500.00|0.00|500.00", false},
                 {"2081÷07÷25", "11500.00|500.00|19.00|519.00", true}};
    for (const auto& c : cases)
        for (const bool periodic : {false, true}) {
            SCOPED_TRACE((c.date + (periodic ? " periodic" : " all")).toStdString());
            EXPECT_EQ(loanFigures(c.date, periodic, 0), c.figures);
            const bool listed = periodic || c.listedByUnpaidDays;
            EXPECT_EQ(loanFigures(c.date, periodic, 5), listed ? c.figures : "(none)");
        }
}

// The member group's name: the first of the group's names in the engine's order, a Null name
// shown " " (where the engine sorts Null: first on SQLite, last on PostgreSQL), nothing for a
// group without rows.
TEST_F(OverdueBook, GroupNameIsTheFirstOfItsNames)
{
    RunSql(office.Db(), "INSERT INTO LocalGroup (LocalID, Name) VALUES (6, 'Bazar'), (6, 'Ato'), "
                        "(7, NULL), (7, 'Chok'), (8, NULL)");
    const bool nullFirst = DialectOf(office.Db()).SortsNullFirst();
    const std::pair<int, QString> cases[] = {
        {5, "Tole"}, {6, "Ato"}, {7, nullFirst ? " " : "Chok"}, {8, " "}, {9, ""}};
    for (const auto& [group, shown] : cases) {
        RunSql(office.Db(), "UPDATE Acc SET GroupID = ? WHERE Accode = ?", {group, kExpired});
        Build(false, 0);
        const int last = report.RowsOrNone().CellCount(3) - 2;
        EXPECT_EQ(report.RowsOrNone().Cell(3, 0), "204") << group;
        EXPECT_EQ(report.RowsOrNone().Cell(3, last), shown) << group;
    }
}

TEST(OverdueLoans, AgeColumnLimits)
{
    const std::pair<int, int> cases[] = {{0, 9},    {92, 9},   {93, 10},  {183, 10}, {184, 11},
                                         {274, 11}, {275, 12}, {365, 12}, {366, 13}};
    for (const auto& [days, column] : cases)
        EXPECT_EQ(OverdueAgeColumn(days), column) << days;
}

TEST(OverdueLoans, MobileNumbers)
{
    ReportRowList rows;
    for (const char* phone : {"9841000001", "984100000", "01-5550000", "9801234567", "9812345678"})
        rows.Add({.Cells = {"x", phone}});
    const MobileNumbers numbers = CollectMobileNumbers(rows, 1, [](int row) { return row != 4; });
    EXPECT_EQ(numbers.Text, "9841000001,9801234567");
    EXPECT_EQ(numbers.Count, 2);
    EXPECT_EQ(MobileNumbersCopiedText(0), "0 Mobile Number(s) copied.");
}

TEST_F(OverdueBook, WindowTicksAndCopiesMobileNumbers)
{
    RecordingPrompt prompt;
    WindowHarness windows{office.session(), RegisterLoansCommands};
    auto* w = windows.Open<OverdueLoansWindow>(Command::OverdueLoans, "Aloan");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TxtDays->text(), "30");
    w->txtdate->SetDate(kAsOf);
    w->TxtDays->clear(); // an empty box lists every loan with overdue principal
    w->CmdStart_Click();
    EXPECT_EQ(w->LblRecords->text(), "3 Record(s).");
    EXPECT_TRUE(w->CmdPreview->isEnabled());

    QApplication::clipboard()->setText("kept");
    w->MnuMobile_Click();
    EXPECT_EQ(prompt.Shown.last(), "0 Mobile Number(s) copied.");
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");

    w->MnuCheck_Click();
    EXPECT_EQ(w->MnuCheck->text(), "Uncheck All");
    w->MnuMobile_Click();
    EXPECT_EQ(prompt.Shown.last(), "1 Mobile Number(s) copied.");
    EXPECT_EQ(QApplication::clipboard()->text(), "9841000001");

    w->TxtIntCalc->setCurrentText(kPeriodicType);
    w->CmdStart_Click();
    EXPECT_FALSE(w->CmdPreview->isEnabled());
}

// The ageing days box reads a pasted text by the one grammar, whether it was left before Show or
// not: a whole number lists the loans of that many days (an empty box every loan); any other
// text is refused on leaving and by Show, naming the box, and the list stays (it listed every
// loan, "12abc" and "1,000" read as 0).
TEST_F(OverdueBook, TheAgeingDaysBoxReadsATypedFigureOneWay)
{
    RecordingPrompt prompt;
    WindowHarness windows{office.session(), RegisterLoansCommands};
    auto* w = windows.Open<OverdueLoansWindow>(Command::OverdueLoans, "Aloan");
    ASSERT_NE(w, nullptr);
    w->txtdate->SetDate(kAsOf);
    for (const TypedFigureCase& c : kTypedFigureCases)
        for (const bool left : {false, true}) {
            const QString typed = QString::fromUtf8(c.Text);
            SCOPED_TRACE(("\"" + typed + (left ? "\" left" : "\" not left")).toStdString());
            w->LblRecords->setText("as before");
            prompt.Shown.clear();
            Paste(w->TxtDays, typed);
            if (left)
                emit w->TxtDays->editingFinished();
            const QStringList leftMessages = prompt.Shown;
            prompt.Shown.clear();
            w->CmdStart_Click();
            if (IsRefused(c.WholeNumber)) {
                ExpectRefused(w->TxtDays, "number of ageing days", typed, prompt.Shown, left,
                              leftMessages);
                EXPECT_EQ(w->LblRecords->text(), "as before");
                continue;
            }
            EXPECT_TRUE(leftMessages.isEmpty()) << leftMessages.join('|').toStdString();
            EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
            Build(false, int(QString(c.WholeNumber).toDouble()));
            EXPECT_EQ(w->LblRecords->text(), QString("%1 Record(s).").arg(count));
        }
}
