// The check of class serials for holes over a table of serial sets, its cap on listed lines,
// and the list of every serial with the opening voucher's.
#include "vouchers/SerialGapCheck.h"

#include "db/Session.h"
#include "db/Sql.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "vouchers/JournalBook.h"
#include "vouchers/windows/SerialGapCheckWindow.h"
#include "vouchers/windows/VouchersWindows.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// A serial of one line: its text, class, year and branch.
struct Serial {
    QString Vno;
    // Each serial defaults to class A in this year and the main branch; cases override these only
    // to fall outside the checked scope.
    QString Class = "A";
    int Fyear = JournalBook::kThisYear;
    int Branch = JournalBook::kMainBranch;
};

void WriteSerials(OfficeFixture& office, JournalBook& book, const std::vector<Serial>& serials)
{
    // Master is emptied first, so each case sees only its own serials; each serial becomes one
    // cash line on its own voucher, numbered from 2.
    RunSql(office.Db(), "DELETE FROM Master");
    int voucherNo = 2;
    for (const Serial& s : serials)
        book.Builder().Line({.VoucherNo = voucherNo++,
                             .Vno = s.Vno,
                             .Class = s.Class,
                             .Code = JournalBook::kCash,
                             .Branch = s.Branch,
                             .Fyear = s.Fyear});
}

// The "Missing" references of the check's lines, and its summary text.
struct CheckResult {
    QStringList Missing;
    QString Summary;
    // The defaulted comparison checks both the missing list and the summary.
    bool operator==(const CheckResult&) const = default;
};

CheckResult Check(OfficeFixture& office, QChar letter = 'A', int maxListed = kMaxListedHoles)
{
    // The scope comes from the session, so its year, branch and merge option decide which serials
    // are read.
    const auto values = ClassSerialValues(office.Db(), SerialScopeOf(office.session()), letter);
    const QList<QStringList> lines = SerialCheckLines(FindSerialHoles(values), letter, maxListed);
    CheckResult result;
    // The last two lines are always the separator and the summary, so the loop stops before them;
    // the helper assumes both are present.
    for (qsizetype i = 0; i + 2 < lines.size(); ++i) {
        // Each listed hole is numbered from 1; an unnumbered line, such as the capped "more not
        // listed" line, is also accepted.
        EXPECT_EQ(lines[i][0], lines[i][0].isEmpty() ? "" : QString::number(i + 1));
        result.Missing << lines[i][1];
    }
    EXPECT_EQ(lines[lines.size() - 2],
              (QStringList{"-----", "---------------------------------------------", "--------"}));
    EXPECT_EQ(lines.back()[0], "");
    EXPECT_EQ(lines.back()[2], " ");
    result.Summary = lines.back()[1];
    return result;
}

TEST(SerialGapCheck, ReportsEveryHoleOfTheYearAndBranch)
{
    OfficeFixture office;
    JournalBook book(office);
    const struct {
        const char* Name;
        std::vector<Serial> Serials;
        CheckResult Expected;
    } cases[] = {
        {"holes",
         {{"0001"}, {"0002"}, {"0005"}, {"0006"}},
         {{"A0003", "A0004"}, " 2 Error(s) Found."}},
        {"no holes", {{"0001"}, {"0002"}, {"0003"}}, {{}, " 0 Error(s) Found."}},
        {"out of text order",
         {{"0002"}, {"9"}, {"0010"}, {"12"}},
         {{"A0001", "A0003", "A0004", "A0005", "A0006", "A0007", "A0008", "A0011"},
          " 8 Error(s) Found."}},
        {"without a number",
         {{"abc"}, {"0000"}, {"x1"}, {"0002"}},
         {{"A0001"}, " 1 Error(s) Found."}},
        {"equal value",
         {{"0007"}, {"7"}, {"0005"}, {"0008"}},
         {{"A0001", "A0002", "A0003", "A0004", "A0006"}, " 5 Error(s) Found."}},
        {"five digits",
         {{"0001"}, {"00004"}, {"10002"}},
         {{"A0002", "A0003"}, " 9999 Error(s) Found."}},
        {"empty class", {{"0001", "B"}}, {{}, " 0 Error(s) Found."}},
        {"other year, branch and class",
         {{"0001"},
          {"0004"},
          {"0002", "A", JournalBook::kNextYear},
          {"0003", "A", JournalBook::kThisYear, JournalBook::kOtherBranch},
          {"0002", "B"}},
         {{"A0002", "A0003"}, " 2 Error(s) Found."}},
    };
    // Worked cases: {2, 9, 10, 12} misses 1, 3 through 8 and 11, eight in all, so holes count from
    // 1 whatever the text order; "0007" and "7" are one value; "five digits" misses 2, 3 and 5
    // through 10001, giving 2 + 9997 = 9999, formatted as A plus four digits.
    for (const auto& c : cases) {
        WriteSerials(office, book, c.Serials);
        CheckResult found = Check(office);
        if (QString(c.Name) == "five digits") // 10000 holes: only the first two are compared
            found.Missing = found.Missing.mid(0, 2);
        EXPECT_EQ(found, c.Expected) << c.Name;
    }

    // With the merge option the branches count as one, as the journal numbers them.
    WriteSerials(
        office, book,
        {{"0001"}, {"0003"}, {"0002", "A", JournalBook::kThisYear, JournalBook::kOtherBranch}});
    // Without merging, the other branch's 0002 is out of scope, so it shows as a hole.
    EXPECT_EQ(Check(office).Missing, QStringList{"A0002"});
    office.session().OptionMergeAllBranches = true;
    EXPECT_EQ(Check(office), (CheckResult{{}, " 0 Error(s) Found."}));
}

TEST(SerialGapCheck, ListsHolesUpToTheCapAndCountsTheRest)
{
    OfficeFixture office;
    JournalBook book(office);
    WriteSerials(office, book, {{"0001"}, {"0005"}, {"12345"}});
    // Values 1, 5 and 12345 leave 2, 3, 4 and 6 through 12344 missing, 3 + 12339 = 12342; with a
    // cap of 4, the remaining 12342 - 4 = 12338 are only counted.
    EXPECT_EQ(Check(office, 'A', 4),
              (CheckResult{{"A0002", "A0003", "A0004", "A0006", "12338 more not listed"},
                           " 12342 Error(s) Found."}));
}

TEST(SerialGapCheck, ShowAllListsTheSerialsOfTheScopeWithTheOpeningSerial)
{
    OfficeFixture office;
    JournalBook book(office);
    book.Builder().OpeningVoucher({{JournalBook::kCash, 100, 0}, {JournalBook::kFees, 0, 100}});
    book.Builder().Line({.VoucherNo = 2, .Vno = "0002", .Code = JournalBook::kCash});
    book.Builder().Line({.VoucherNo = 3, .Vno = "7", .Code = JournalBook::kCash});
    book.Builder().Line({.VoucherNo = 4, .Vno = "0007", .Code = JournalBook::kCash});
    book.Builder().Line({.VoucherNo = 5, .Vno = "0001", .Code = JournalBook::kCash});
    book.Builder().Line({.VoucherNo = 6,
                         .Vno = "0003",
                         .Code = JournalBook::kCash,
                         .Fyear = JournalBook::kNextYear});
    book.Builder().Line({.VoucherNo = 7,
                         .Vno = "0004",
                         .Code = JournalBook::kCash,
                         .Branch = JournalBook::kOtherBranch});
    const QList<QStringList> lines =
        SerialListLines(office.Db(), SerialScopeOf(office.session()), 'A');
    // The list sorts by text, so "0007" comes before "7" and both appear; the opening voucher's
    // "00000" is listed, while the next-year and other-branch serials are not.
    EXPECT_EQ(lines, (QList<QStringList>{
                         {"1", "00000", "Checked"},
                         {"2", "0001", "Checked"},
                         {"3", "0002", "Checked"},
                         {"4", "0007", "Checked"},
                         {"5", "7", "Checked"},
                         {"-----", "---------------------------------------------", "--------"},
                         {"", " 5 Record(s) Found.", " "}}));
    // A class with no serials still ends with the separator and a zero summary.
    EXPECT_EQ(SerialListLines(office.Db(), SerialScopeOf(office.session()), 'B').back(),
              (QStringList{"", " 0 Record(s) Found.", " "}));
}

TEST(SerialGapCheckWindow, ChecksTheChosenClass)
{
    OfficeFixture office;
    JournalBook book(office);
    WriteSerials(office, book, {{"0001"}, {"0003"}, {"0002", "B"}});
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterVouchersCommands);
    auto* w = windows.Open<SerialGapCheckWindow>(Command::VoucherNoCheck, "VoucherChecked");
    ASSERT_NE(w, nullptr);
    w->CmdShow->click();
    // Three rows: the one hole A0002, then the separator and the summary.
    ASSERT_EQ(w->ListView1->model()->rowCount(), 3);
    EXPECT_EQ(w->Shown().RowsOrNone().Cell(0, 1), "A0002");
    w->Option2->setChecked(true);
    w->CmdShow->click();
    ASSERT_EQ(w->ListView1->model()->rowCount(), 3);
    // Class B holds only 0002, so B0001 is its hole.
    EXPECT_EQ(w->Shown().RowsOrNone().Cell(0, 1), "B0001");
    w->CmdShowAll->click();
    // For class B the full list has one serial plus the two closing rows.
    EXPECT_EQ(w->ListView1->model()->rowCount(), 3);
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

} // namespace
