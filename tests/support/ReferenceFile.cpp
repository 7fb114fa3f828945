// Reference files of the report tests.
#include "support/ReferenceFile.h"

#include "layout/ReportRecordSet.h"
#include "layout/ReportTable.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The lines of a text, each with its "\n" (the last one may have none).
QStringList Lines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    // Each piece keeps its "\n", so joining them gives the text back; "a\nb" splits into "a\n" and
    // "b".
    while (start < text.size()) {
        const qsizetype end = text.indexOf('\n', start);
        if (end < 0) {
            lines << text.mid(start);
            break;
        }
        lines << text.mid(start, end - start + 1);
        start = end + 1;
    }
    return lines;
}

// A line of the message, with the characters that do not show spelled out.
std::string Shown(const QStringList& lines, qsizetype i)
{
    // An index past the shorter text shows as the end of the file.
    if (i >= lines.size())
        return "<end of file>";
    QString line = lines[i];
    const bool ended = line.endsWith('\n');
    if (ended)
        line.chop(1);
    // Carriage returns and tabs are spelled out, as a stray "\r" would otherwise look the same as
    // none.
    line.replace('\r', "\\r").replace('\t', "\\t");
    return '"' + line.toStdString() + '"' + (ended ? "" : " (no line end)");
}

} // namespace

QString ToCsv(const QStringList& header, const std::vector<QStringList>& rows)
{
    // The header comes first, then each row, each through CsvLine.
    QString csv = CsvLine(header);
    for (const QStringList& row : rows)
        csv += CsvLine(row);
    return csv;
}

QString ToCsv(const ReportRecordSet& records)
{
    std::vector<QStringList> rows;
    for (int r = 0; r < records.RowCount(); ++r) {
        QStringList row;
        // Each row takes one value per field, in the fields' order, so the columns line up with
        // the header.
        for (int f = 0; f < records.Fields().size(); ++f)
            row << records.Value(r, f);
        rows.push_back(row);
    }
    return ToCsv(records.Fields(), rows);
}

QString ReferenceFilePath(const QString& path)
{
    // Paths are relative to the tests folder, with "." and ".." resolved.
    return QDir::cleanPath(QDir(TestsFolder()).filePath(path));
}

::testing::AssertionResult MatchesReferenceFile(const QString& csv, const QString& path)
{
    const QString full = ReferenceFilePath(path);
    QFile file(full);
    if (!file.exists()) {
        // A missing file is written with the report's text and still fails, so a new reference
        // never passes unseen.
        if (!QDir().mkpath(QFileInfo(full).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
            file.write(csv.toUtf8()) < 0)
            return ::testing::AssertionFailure()
                   << "reference file " << full.toStdString()
                   << " is missing and could not be written: " << file.errorString().toStdString();
        return ::testing::AssertionFailure()
               << "reference file " << full.toStdString()
               << " was missing and has been written: review and commit it";
    }
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "cannot read reference file " << full.toStdString()
                                             << ": " << file.errorString().toStdString();
    const QString stored = QString::fromUtf8(file.readAll());
    // The comparison is exact: any difference, even in a line end, fails.
    if (stored == csv)
        return ::testing::AssertionSuccess();

    const QStringList expected = Lines(stored);
    const QStringList actual = Lines(csv);
    qsizetype i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
        ++i;
    // i counts from zero, so one is added for the message.
    return ::testing::AssertionFailure()
           << "differs from reference file " << full.toStdString() << " at line " << i + 1
           << "\n  file:   " << Shown(expected, i) << "\n  report: " << Shown(actual, i)
           << "\n(when the change is meant, delete the file, run the test again to write it anew, "
              "and review and commit it)";
}

::testing::AssertionResult MatchesReferenceFile(const ReportRecordSet& records, const QString& path)
{
    // Converted through ToCsv, so record sets and plain rows share one comparison.
    return MatchesReferenceFile(ToCsv(records), path);
}

::testing::AssertionResult MatchesReferenceFile(const QStringList& headings, const ReportRows& rows,
                                                const QString& path)
{
    return MatchesReferenceFile(ReportCsv(headings, rows), path);
}
