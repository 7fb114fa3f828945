// Voucher numbering on both engines: the year's next number, class serials by value, per
// branch and merged, and the two date questions.
#include "vouchers/Numbering.h"

#include "admin/windows/OptionsWindow.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/SerialGapCheck.h"
#include "vouchers/VoucherSearch.h"
#include "vouchers/VoucherTextSearch.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

// With only the opening voucher in the book, the year's next voucher number is 2, the next PO
// number is 1 and class A's serial starts at 1. FormatSerial pads a serial to four digits but
// leaves a longer value whole, so 12345 stays "12345".
TEST(Numbering, AnEmptyYearStartsAtTwoAndSerialOne)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    BookBuilder book(office);
    book.OpeningVoucher({{1, 100, 0}, {2, 0, 100}}); // the opening rows never count
    EXPECT_EQ(GetNextVoucherNo(s), 2);
    EXPECT_EQ(GetNextPONo(s), 1);
    EXPECT_EQ(GetNextVno(s, 'A'), 1);
    EXPECT_EQ(FormatSerial(GetNextVno(s, 'A')), "0001");
    EXPECT_EQ(FormatSerial(12345), "12345");
    // Another year's vouchers do not count either.
    book.Voucher({.VoucherNo = 40, .Vno = "0040", .Fyear = 7}, {{1, 5, 0}, {2, 0, 5}});
    // Voucher 40 with serial "0040" sits in year 7, yet the next voucher number stays 2 and the A
    // serial stays 1, so both counts look only at the session's year.
    EXPECT_EQ(GetNextVoucherNo(s), 2);
    EXPECT_EQ(GetNextVno(s, 'A'), 1);
}

// Serials count per class but voucher numbers run across all classes. Class A's highest serial is
// 5, so it gets 6. Class B's highest is 2, so it gets 3. The highest voucher number of either
// class is 3, so the next is 4.
TEST(Numbering, ClassesCountApartAndVoucherNumbersAcrossThem)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    BookBuilder book(office);
    book.Voucher({.VoucherNo = 2, .Vno = "0005"}, {{1, 5, 0}, {2, 0, 5}});
    book.Voucher({.VoucherNo = 3, .Vno = "0002", .Class = "B", .Type = "Journal-B"},
                 {{1, 5, 0}, {2, 0, 5}});
    EXPECT_EQ(GetNextVno(s, 'A'), 6);
    EXPECT_EQ(GetNextVno(s, 'B'), 3);
    EXPECT_EQ(GetNextVoucherNo(s), 4);
}

// Branch 2 holds "0003", so it gets 4, and branch 1 holds "0007", so it gets 8. Once the branches
// are merged, branch 2 also gets 8, the maximum over both.
TEST(Numbering, BranchesCountTheirOwnSerialsUnlessMerged)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    BookBuilder book(office);
    book.Branch("Second office"); // branch 2
    book.Voucher({.VoucherNo = 2, .Vno = "0007", .Branch = 1}, {{1, 5, 0}, {2, 0, 5}});
    book.Voucher({.VoucherNo = 3, .Vno = "0003", .Branch = 2}, {{1, 5, 0}, {2, 0, 5}});
    s.CurrentBranchId = 2;
    EXPECT_EQ(GetNextVno(s, 'A'), 4);
    s.CurrentBranchId = 1;
    EXPECT_EQ(GetNextVno(s, 'A'), 8);
    s.OptionMergeAllBranches = true;
    s.CurrentBranchId = 2;
    EXPECT_EQ(GetNextVno(s, 'A'), 8);
}

// Each case is traced by value: "10000" beats the text-larger "12" and "abc", giving 10001. Texts
// with no number add nothing, so a class holding only those starts at 1. "100x" counts as 100
// while " 500" does not reach 500, so the last case gives 101.
TEST(Numbering, TheSerialMaximumIsTakenByValue)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    book.Branch("Second office"); // branch 2
    struct Case {
        QStringList serials;
        qint64 next;
    };
    // Past "9999", beside loan receipts' serials without zeros, and texts with no number.
    const std::vector<Case> cases = {
        {{"0009", "10000", "12", "abc"}, 10001},
        {{"0009", "12", "abc", "-"}, 13},
        {{"abc", "-"}, 1},
        {{"0099", "100x", " 500"}, 101},
    };
    for (const Case& c : cases) {
        // Master is emptied each round so one case's serials cannot raise the next case's maximum.
        RunSql(db, "DELETE FROM Master");
        int number = 2;
        for (const QString& serial : c.serials)
            book.Line({.VoucherNo = number++, .Vno = serial, .Code = 1});
        // Every line is written without another branch, so asking with branch 1 and asking with
        // std::nullopt must give the same next serial.
        EXPECT_EQ(NextClassSerial(db, 1, 'A', 1), c.next) << c.serials.join(',').toStdString();
        EXPECT_EQ(NextClassSerial(db, 1, 'A', std::nullopt), c.next);
    }
    // "7" and "0007" are one serial.
    RunSql(db, "DELETE FROM Master");
    book.Line({.VoucherNo = 5, .Vno = "7", .Code = 1});
    // The search is by value, so "0007" finds voucher 5 stored as "7". Passing 5 as the last
    // argument leaves voucher 5 out and gives 0. Branch 2 holds no such serial, which also gives
    // 0.
    EXPECT_EQ(VoucherWithSerial(db, 1, 'A', 1, SerialValue("0007"), 0), 5);
    EXPECT_EQ(VoucherWithSerial(db, 1, 'A', 1, 7, 5), 0);
    EXPECT_EQ(VoucherWithSerial(db, 1, 'A', 2, 7, 0), 0);
}

// The engine's SQL expression must read each stored text as the same number SerialValue gives in
// C++. The cases cover leading zeros, trailing letters, an empty text, a leading space, a sign, an
// exponent, a decimal point, the full fifteen digits and a letter after fourteen zeros.
TEST(Numbering, TheEnginesReadASerialsValueAsTheProgramDoes)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    const QString value = DialectOf(db).SerialValueSql("Vno");
    for (const QString serial : {"0012", "12abc", "abc", "", " 12", "-5", "12e5", "1.5",
                                 "999999999999999", "00000000000009x"}) {
        RunSql(db, "DELETE FROM Master");
        RunSql(db, "INSERT INTO Master (Index_Rec, Vno) VALUES (1, ?)", {serial});
        EXPECT_EQ(ScalarSql(db, "SELECT " + value + " FROM Master").toLongLong(),
                  SerialValue(serial))
            << serial.toStdString();
    }
    // A NULL serial reads as 0 in SQL.
    RunSql(db, "UPDATE Master SET Vno = ?", {NullText()});
    EXPECT_EQ(ScalarSql(db, "SELECT " + value + " FROM Master").toLongLong(), 0);
}

TEST(Numbering, ATypedSerialFitsWhenItAndTheSerialAfterItFitTheColumn)
{
    // A width of 15 makes the highest serial fifteen nines. A typed serial fits only when its text
    // is at most 15 characters and the serial after its value is still at most that highest. So
    // fifteen nines fails, while fifteen nines minus one passes.
    ASSERT_EQ(SerialWidth(), 15);
    EXPECT_EQ(HighestSerial(), 999999999999999);
    const struct {
        QString Typed;
        bool Fits;
    } cases[] = {
        {"0007", true},
        {" 12 ", true},
        {"", true}, // written as "0000"
        {"999999999999998", true},
        {"000000000000007", true},
        {"999999999999999", false},  // the class could number no further
        {"1000000000000000", false}, // 16 digits
        {"0000000000000007", false}, // longer than the column, though its value is small
        {"1234567890123456789012", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypedSerialFits(c.Typed), c.Fits) << c.Typed.toStdString();
        const InputCheck check = CheckTypedSerial(c.Typed, "TxtVno");
        EXPECT_EQ(check.Passed(), c.Fits);
        if (!c.Fits) {
            // The refusal names the trimmed text and the width, so " 12 " would be reported
            // without its spaces.
            EXPECT_EQ(check.Message, kSerialTooLongMessage.arg(c.Typed.trimmed(), "15"));
            EXPECT_EQ(check.Box, "TxtVno");
        }
    }
}

// A serial typed into a serial box is digits: any other text is refused, naming it ("12abc" was
// written as 0012, "abc" as 0000); an empty box types no serial.
TEST(Numbering, ATypedSerialIsDigits)
{
    for (const QString typed : {"12abc", "abc", "1,234", "-5", "12.0"}) {
        const InputCheck check = CheckTypedSerial(typed, "TxtVno");
        EXPECT_EQ(check.Message, kBadSerialMessage.arg(typed)) << typed.toStdString();
        EXPECT_EQ(check.Box, "TxtVno");
    }
    // Blank boxes and digits with surrounding spaces pass.
    for (const QString typed : {"", " ", "0012", " 7 "})
        EXPECT_TRUE(CheckTypedSerial(typed, "TxtVno").Passed()) << typed.toStdString();
}

// Each case checks that the stored serial text survives listing and searching unchanged, while the
// values are read from at most the first eighteen characters. So "1234567890123456789012" counts
// as 123456789012345678, and twenty-two characters led by zeros count as 0.
TEST(Numbering, BooksHoldingSerialsAtOrBeyondTheColumnNumberListAndSearchAlike)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    const QString account = ScalarSql(db, "SELECT Name FROM Acc WHERE Accode = 1").toString();
    // -1 is no real serial, so it can mark the cases where the next serial must be refused.
    const qint64 full = -1; // the class has no serial left
    const struct {
        const char* Name;
        QStringList Serials; // vouchers 2, 3, ... of class A in that order
        bool SqliteOnly;     // PostgreSQL refuses a text longer than the column
        std::vector<qint64> Values;
        qint64 Next;
        QStringList Found; // the journal search's entries, by voucher number
    } cases[] = {
        {"the last serial that fits",
         {"0003", "999999999999999"},
         false,
         {3, 999999999999999},
         full,
         {"A00003", "A999999999999999"}},
        {"zeros before a small value",
         {"000000000000012", "0005"},
         false,
         {5, 12},
         13,
         {"A00012", "A00005"}},
        {"beyond the column, by hand",
         {"0003", "1234567890123456789012"},
         true,
         {3, 123456789012345678},
         full,
         {"A00003", "A123456789012345678"}},
        {"zeros beyond eighteen digits",
         {"0000000000000000000012", "0005"},
         true,
         {0, 5},
         6,
         {"A00000", "A00005"}},
    };
    for (const auto& c : cases) {
        if (c.SqliteOnly && office.engine() != "sqlite")
            continue;
        SCOPED_TRACE(c.Name);
        RunSql(db, "DELETE FROM Master");
        int number = 2;
        for (const QString& serial : c.Serials)
            book.Line({.VoucherNo = number++, .Vno = serial, .Code = 1, .Particular = "over"});

        // Values come back in ascending order, not voucher order: "000000000000012" on voucher 2
        // and "0005" on voucher 3 give {5, 12}.
        EXPECT_EQ(ClassSerialValues(db, SerialScopeOf(s), 'A'), c.Values);
        QStringList listed;
        // Column 1 of each listed line is the serial as stored.
        for (const QStringList& line : SerialListLines(db, SerialScopeOf(s), 'A'))
            listed << line.at(1);
        for (const QString& serial : c.Serials)
            EXPECT_TRUE(listed.contains(serial)) << serial.toStdString();
        QStringList found;
        // The account-name search shows class letter plus value padded to five digits, so
        // "000000000000012" appears as "A00012".
        for (const FoundVoucher& v : LoadVno(db, s, SearchField::AcName, account))
            found << v.Text;
        EXPECT_EQ(found, c.Found);
        QStringList lines;
        for (const FoundVoucherLine& line : SearchVoucherLines(db, 1, "over"))
            lines << line.Vno;
        // The text search on the particular "over" must return one line per voucher, each with its
        // stored serial.
        EXPECT_EQ(lines.size(), c.Serials.size());
        for (const QString& serial : c.Serials)
            EXPECT_TRUE(lines.contains(serial)) << serial.toStdString();

        if (c.Next == full) {
            try {
                // When the class's highest value leaves no fitting successor, NextSerialToWrite
                // throws PostingRefused instead of returning a serial.
                NextSerialToWrite(db, 1, 'A', 1);
                ADD_FAILURE() << "a serial that does not fit was given";
            } catch (const PostingRefused& e) {
                // The message names class A, voucher 3 (which holds the last serial), that serial
                // with its class letter, and the width 15.
                EXPECT_EQ(e.Message(),
                          kClassFullMessage.arg("A", "3", "A" + c.Serials.last(), "15"));
            }
        } else {
            EXPECT_EQ(NextSerialToWrite(db, 1, 'A', 1), FormatSerial(c.Next));
        }
        // Class B has no lines, so its first serial is "0001" whatever class A holds.
        EXPECT_EQ(NextSerialToWrite(db, 1, 'B', 1), "0001");
    }
}

TEST(Numbering, VoucherYearAndDateRange)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    const QString later = QString::fromUtf8("2081\u00F709\u00F715");
    // With no vouchers yet, both ends of the range are the working date.
    EXPECT_EQ(GetMasterDateRange(s).First, s.WorkingDate);
    EXPECT_EQ(GetMasterDateRange(s).Last, s.WorkingDate);
    BookBuilder book(office);
    book.Voucher({.VoucherNo = 4, .Date = later, .Fyear = 3}, {{1, 5, 0}, {2, 0, 5}});
    book.Voucher({.VoucherNo = 2}, {{1, 5, 0}, {2, 0, 5}});
    // The year is found only when both voucher number and date match. Voucher 4 on kBookDate does
    // not exist, so the lookup gives 0.
    EXPECT_EQ(GetVoucherFyear(s.MainConnection(), 4, later), 3);
    EXPECT_EQ(GetVoucherFyear(s.MainConnection(), 4, kBookDate), 0);
    // With a working date of "x", both ends of the range come from the vouchers' dates: kBookDate
    // first, the later date last.
    s.WorkingDate = "x";
    EXPECT_EQ(GetMasterDateRange(s).First, kBookDate);
    EXPECT_EQ(GetMasterDateRange(s).Last, later);
}

TEST(Numbering, TheMergeOptionAppliedInTheOptionsWindowCountsAtOnce)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    RecordingPrompt prompt;
    BookBuilder book(office);
    book.Branch("Second office"); // branch 2
    book.Voucher({.VoucherNo = 2, .Vno = "0003", .Branch = 1}, {{1, 5, 0}, {2, 0, 5}});
    book.Voucher({.VoucherNo = 3, .Vno = "0007", .Branch = 2}, {{1, 5, 0}, {2, 0, 5}});
    ASSERT_EQ(s.CurrentBranchId, 1);
    // Unmerged, branch 1 sees only its own "0003".
    EXPECT_EQ(GetNextVno(s, 'A'), 4);

    OptionsWindow options(s);
    options.LoadWindow();
    // Clicking Check6 and then Apply makes the session count across branches at once, reaching
    // branch 2's "0007". Clicking both again restores the per-branch count of 4.
    options.Check6->click(); // merge all branches
    options.cmdApply->click();
    EXPECT_EQ(GetNextVno(s, 'A'), 8);
    options.Check6->click();
    options.cmdApply->click();
    EXPECT_EQ(GetNextVno(s, 'A'), 4);
}
