// The generic readers: their results, including the empty and Null cases every window relies on.
#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"

#include <gtest/gtest.h>

namespace {
// Null values typed as int and as text, so a bound parameter writes SQL NULL with a definite type:
// kNull for the numeric Stock, kNullText for text columns.
const QVariant kNull = QVariant(QMetaType::fromType<int>());
const QVariant kNullText = QVariant(QMetaType::fromType<QString>());

// An alias left as an invalid QVariant becomes a NULL text; every account gets SubCode 1 and Prate
// 2.5.
void AddAccount(const QSqlDatabase& db, int code, const QVariant& name, const QVariant& alias = {},
                const QVariant& stock = 0)
{
    RunSql(db,
           "INSERT INTO Acc (Accode, SubCode, Name, Alias, Stock, Prate) VALUES (?, 1, ?, ?, ?, ?)",
           {code, name, alias.isValid() ? alias : kNullText, stock, 2.5});
}
} // namespace

TEST(RecordHelpers, NextNumbersReadTheNumericMaximum)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    // GetNextId takes the table before the column, GetNextIdText the column before the table; the
    // text form pads to four digits ("0002", "0010").
    EXPECT_EQ(GetNextId(db, "Master", "Index_Rec"), 1);
    EXPECT_EQ(GetNextIdText(db, "Vno", "Master"), "0002");
    // "Default" is reserved, so the helper has to quote the table name for this query to run.
    EXPECT_EQ(GetNextId(db, "Default", "DID"), 1); // a reserved table name

    BookBuilder book(office);
    book.Line({.IndexRec = 9, .Vno = "9"});
    EXPECT_EQ(GetNextId(db, "Master", "Index_Rec"), 10);
    EXPECT_EQ(GetNextIdText(db, "Index_Rec", "Master"), "0010");
    EXPECT_EQ(GetNextIdText(db, "Vno", "Master"), "0010");

    // Text serials compare as numbers: "10000" is above "9999"; other texts do not count.
    book.Line({.IndexRec = 12344, .Vno = "9999"});
    book.Line({.IndexRec = 12, .Vno = "10000"});
    book.Line({.IndexRec = 13, .Vno = "===="});
    EXPECT_EQ(GetNextIdText(db, "Vno", "Master"), "10001");
    EXPECT_EQ(GetNextId(db, "Master", "Vno"), 10001);
    // The largest Index_Rec is now 12344, so the next is "12345".
    EXPECT_EQ(GetNextIdText(db, "Index_Rec", "Master"), "12345");
}

TEST(RecordHelpers, FieldValueGivesEmptyForNoRowAndBlankForNull)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    AddAccount(db, 5, "gub vftf");
    AddAccount(db, 6, kNullText);
    // A value that is found comes back as text, a NULL as a single space, a missing row as an
    // empty string, and the number 2.5 as "2.5".
    EXPECT_EQ(GetFieldValue(db, "Acc", "Name", "Accode", 5), "gub vftf");
    EXPECT_EQ(GetFieldValue(db, "Acc", "Name", "Accode", 6), " ");
    EXPECT_EQ(GetFieldValue(db, "Acc", "Name", "Accode", 7), "");
    EXPECT_EQ(GetFieldValue(db, "Acc", "Prate", "Accode", 5), "2.5");
}

TEST(RecordHelpers, ValueTests)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    AddAccount(db, 12, "Cash ");
    AddAccount(db, 13, kNullText, {}, kNull);

    // Each call runs while the array is built; the label names the case that fails.
    struct Case {
        const char* what;
        bool result;
        bool expected;
    } cases[] = {
        {"used, quoted, exact", IsValueUsed(db, "Acc", "Name", "Cash ", true), true},
        {"used, quoted, other case", IsValueUsed(db, "Acc", "Name", "cash ", true), false},
        {"used, numeric", IsValueUsed(db, "Acc", "Accode", "12", false), true},
        {"used, numeric with decimals", IsValueUsed(db, "Acc", "Accode", "12.0", false), true},
        {"used, numeric missing", IsValueUsed(db, "Acc", "Accode", "12.5", false), false},
        {"exists, text", IsValueExist(db, "Acc", "Name", "Cash ", false), true},
        {"exists, numeric", IsValueExist(db, "Acc", "Accode", "13", true), true},
        {"exists, missing", IsValueExist(db, "Acc", "Accode", "14", true), false},
        {"scan, exact with space", ScanTableForValue(db, "Acc", "Name", "Cash "), true},
        {"scan, trimmed", ScanTableForValue(db, "Acc", "Name", "Cash"), false},
        {"scan, case", ScanTableForValue(db, "Acc", "Name", "CASH "), false},
        {"scan, number as text", ScanTableForValue(db, "Acc", "Accode", "13"), true},
        {"stock, off", IsStockFlagSet(db, "Acc", "Accode", 12), false},
        {"stock, null", IsStockFlagSet(db, "Acc", "Accode", 13), false},
        {"stock, no row", IsStockFlagSet(db, "Acc", "Accode", 99), false},
    };
    // Taken together: the quoted test compares text exactly, case and trailing space included; the
    // numeric test accepts "12.0" for 12 but not "12.5"; the scan neither trims nor folds case; a
    // stock flag of 0, NULL or no row reads as unset.
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;

    // A stock value of -1 is what sets the flag.
    RunSql(db, "UPDATE Acc SET Stock = ? WHERE Accode = ?", {-1, 12});
    EXPECT_TRUE(IsStockFlagSet(db, "Acc", "Accode", 12));
    // Both accounts have a NULL alias, and an empty text does not match NULL.
    EXPECT_FALSE(ScanTableForValue(db, "Acc", "Alias", "")); // Null never matches
}

TEST(RecordHelpers, CodesByExactNameOrByNameAndAlias)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    // Upper and lower case are different Nepali letters; "%" is a letter too.
    AddAccount(db, 21, "gub vftf", "Cash box");
    AddAccount(db, 22, "Gub vftf");
    AddAccount(db, 23, "a%b");

    // The lookup by name is exact: case counts, "%" is a literal, a text in the form of a quoted
    // condition finds nothing, and 0 means no match.
    EXPECT_EQ(GetCodeByName(db, "Acc", "Accode", "gub vftf"), 21);
    EXPECT_EQ(GetCodeByName(db, "Acc", "Accode", "Gub vftf"), 22);
    EXPECT_EQ(GetCodeByName(db, "Acc", "Accode", "GUB VFTF"), 0);
    EXPECT_EQ(GetCodeByName(db, "Acc", "Accode", "a%b"), 23);
    EXPECT_EQ(GetCodeByName(db, "Acc", "Accode", "aXb"), 0);
    EXPECT_EQ(GetCodeByName(db, "Acc", "Accode", "x' OR '1'='1"), 0);

    // An empty name gives 0 without sending a query, as the unchanged statement count shows.
    const long long before = StatementCount();
    EXPECT_EQ(GetCodeByName(db, "Acc", "Accode", ""), 0);
    EXPECT_EQ(StatementCount(), before); // no query for an empty name

    // A name and an alias joined by kAliasSeparator resolve to the account holding both; the name
    // alone also finds it.
    const QString picked = QString("gub vftf") + kAliasSeparator + "Cash box";
    EXPECT_EQ(GetCodeByNameOrAlias(db, picked, "Acc", "Accode"), 21);
    EXPECT_EQ(GetCodeByNameOrAlias(db, "gub vftf", "Acc", "Accode"), 21);
    // An account without an alias is never matched by a joined text.
    EXPECT_EQ(GetCodeByNameOrAlias(db, QString("Gub vftf") + kAliasSeparator, "Acc", "Accode"), 0);
    EXPECT_EQ(GetCodeByNameOrAlias(db, "", "Acc", "Accode"), 0);
}

TEST(RecordHelpers, DuplicateRecord)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    Session& s = office.session();
    // Adds user 1, "Ram", so the Password table holds that name.
    BookBuilder(office).User(1, "Ram", "x");
    // Records each message and icon the code asks to show, so the test can check them.
    RecordingPrompt prompt;

    // With the last argument true, any existing "Ram" is a duplicate and a critical message is
    // shown.
    EXPECT_TRUE(IsDuplicateRecord(db, s, "Password", "UName", "Ram", true));
    EXPECT_EQ(prompt.Shown, QStringList{"The Same Record Already Exists."});
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);

    // With false, the name of the record being edited is not counted against itself, but renaming
    // another user to "Ram" still is.
    s.EditedUserName = "Ram"; // editing Ram and keeping the name
    EXPECT_FALSE(IsDuplicateRecord(db, s, "Password", "UName", "Ram", false));
    s.EditedUserName = "Hari"; // editing Hari and renaming to Ram
    EXPECT_TRUE(IsDuplicateRecord(db, s, "Password", "UName", "Ram", false));
    EXPECT_FALSE(IsDuplicateRecord(db, s, "Password", "UName", "Sita", true));
    // Only the two duplicates showed a message; the false results showed none.
    EXPECT_EQ(prompt.Shown.size(), 2);
}
