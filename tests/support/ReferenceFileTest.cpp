// The reference-file helper: the CSV it writes, a missing file written and failed, a differing
// file failed at its first differing line and left as it was.
#include "support/ReferenceFile.h"

#include "layout/ReportRecordSet.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives the whole file, or empty bytes when it cannot be opened, so a missing file compares
// unequal to any non-empty expectation.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the bytes over the file; a failed open stops only this helper, so the calling test goes
// on and fails at its own checks.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The result's message as a std::string, so the tests can search it with find.
std::string Message(const ::testing::AssertionResult& r)
{
    return r.message();
}

const QStringList kHeader{"SN", "Particulars", "Amount"};
// The second row's 175.00 is the amount that the stored file of the differing test holds as
// 157.00.
const std::vector<QStringList> kRows{{"0011", "Cash in hand", "100.00"},
                                     {"0031", "Share capital", "175.00"}};

} // namespace

// Each case writes one field under the header "a", so the expected text is "a\n", the field as
// written, then "\n"; a failure names the field.
TEST(ReferenceFile, CsvQuotesOnlyFieldsThatNeedIt)
{
    const struct {
        QString Field;
        QString Written;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {" \u20AC Cash\t ?= 100.00", " \u20AC Cash\t ?= 100.00"}, // blanks and tabs as they are
        {"1,234.50", "\"1,234.50\""},
        {"say \"x\"", "\"say \"\"x\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {QString::fromUtf8("2081\u00F704\u00F701"), QString::fromUtf8("2081\u00F704\u00F701")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToCsv({"a"}, {{c.Field}}), "a\n" + c.Written + "\n") << c.Field.toStdString();

    EXPECT_EQ(ToCsv(kHeader, kRows),
              "SN,Particulars,Amount\n0011,Cash in hand,100.00\n0031,Share capital,175.00\n");
    // With no rows only the header line is left, still ended by "\n".
    EXPECT_EQ(ToCsv(kHeader, {}), "SN,Particulars,Amount\n");

    // ToCsv of a record set takes its fields as the header, so a set built from kHeader and kRows
    // must give the same text as the lists.
    ReportRecordSet records(kHeader);
    for (const QStringList& row : kRows)
        records.AddRow(row);
    EXPECT_EQ(ToCsv(records), ToCsv(kHeader, kRows));
}

TEST(ReferenceFile, RelativePathsAreTakenFromTheTestsFolder)
{
    // A relative path is joined to the tests folder, so "fixtures/..." lands in FixturesFolder; an
    // absolute path comes back unchanged.
    EXPECT_EQ(ReferenceFilePath("fixtures/DejaVuSans.ttf"), FixturesFolder() + "/DejaVuSans.ttf");
    EXPECT_TRUE(QFile::exists(ReferenceFilePath("fixtures/DejaVuSans.ttf")));
    EXPECT_EQ(ReferenceFilePath("/tmp/x.csv"), "/tmp/x.csv");
}

TEST(ReferenceFile, AMissingFileIsWrittenAndFailsUntilCommitted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The reports subfolder does not exist yet in the fresh temporary folder.
    const QString path = dir.filePath("reports/balances.csv"); // its folder is made too
    // A non-ASCII letter and a comma, so the written bytes must be the UTF-8 of a quoted field.
    const QString csv = ToCsv(kHeader, {{QString::fromUtf8("\u00C9cole, Nepal"), "1.00"}});

    // The file is missing, so this call writes it and fails, and its message names the path.
    const ::testing::AssertionResult first = MatchesReferenceFile(csv, path);
    EXPECT_FALSE(first);
    EXPECT_NE(Message(first).find("review and commit"), std::string::npos) << Message(first);
    EXPECT_NE(Message(first).find(path.toStdString()), std::string::npos) << Message(first);
    EXPECT_EQ(ReadAll(path), csv.toUtf8());

    // The second call finds the file it wrote equal to the CSV, and passes.
    EXPECT_TRUE(MatchesReferenceFile(csv, path));
}

TEST(ReferenceFile, ADifferingFileFailsAtItsFirstDifferingLineAndStaysAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("balances.csv");
    const QByteArray stored = "SN,Particulars,Amount\n0011,Cash in hand,100.00\n"
                              "0031,Share capital,157.00\n";
    WriteAll(path, stored);

    const ::testing::AssertionResult changed = MatchesReferenceFile(ToCsv(kHeader, kRows), path);
    EXPECT_FALSE(changed);
    const std::string m = Message(changed);
    EXPECT_NE(m.find("at line 3"), std::string::npos) << m;
    EXPECT_NE(m.find("\"0031,Share capital,157.00\""), std::string::npos) << m;
    EXPECT_NE(m.find("\"0031,Share capital,175.00\""), std::string::npos) << m;
    // A failed comparison leaves the stored bytes as they were.
    EXPECT_EQ(ReadAll(path), stored);

    // A row more than the file, and a file without its last line end.
    std::vector<QStringList> longer = kRows;
    longer.push_back({"0041", "Fees", "5.00"});
    WriteAll(path, ToCsv(kHeader, kRows).toUtf8());
    const std::string more = Message(MatchesReferenceFile(ToCsv(kHeader, longer), path));
    EXPECT_NE(more.find("at line 4"), std::string::npos) << more;
    EXPECT_NE(more.find("file:   <end of file>"), std::string::npos) << more;
    // Drops the last "\n": the CSV ends its third line and the file does not, so only that line's
    // end differs.
    WriteAll(path, stored.chopped(1));
    const std::string unended = Message(MatchesReferenceFile(QString::fromUtf8(stored), path));
    EXPECT_NE(unended.find("157.00\" (no line end)"), std::string::npos) << unended;

    // Line ends count: a file saved with CR LF differs, and shows it.
    WriteAll(path, QByteArray(stored).replace("\n", "\r\n"));
    const std::string crlf = Message(MatchesReferenceFile(ToCsv(kHeader, kRows), path));
    EXPECT_NE(crlf.find("at line 1"), std::string::npos) << crlf;
    EXPECT_NE(crlf.find("Amount\\r\""), std::string::npos) << crlf;
}
