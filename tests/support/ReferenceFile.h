// Reference files of the report tests: a report's rows as CSV, compared with a file kept in the
// source tree under tests/ (for example fixtures/reports/trial-balance.csv).
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

class ReportRecordSet;
class ReportRows;

// The header row, then one line per row, every line ending in "\n", in UTF-8 when written. A
// field holding a comma, a double quote or a line break is quoted and its quotes doubled
// (RFC 4180, CsvLine of layout/ReportTable.h); other fields, blanks included, are written as
// they are.
QString ToCsv(const QStringList& header, const std::vector<QStringList>& rows);
QString ToCsv(const ReportRecordSet& records); // the fields are the header

// The file's place: a relative path is taken from the tests folder of the source tree.
QString ReferenceFilePath(const QString& path);

// Compares the CSV with the reference file. A missing file is written, and the check fails
// asking to review and commit it; a file that differs fails showing the first differing line.
// Use as EXPECT_TRUE(MatchesReferenceFile(records, "fixtures/reports/x.csv")).
::testing::AssertionResult MatchesReferenceFile(const QString& csv, const QString& path);
::testing::AssertionResult MatchesReferenceFile(const ReportRecordSet& records,
                                                const QString& path);
// A report's rows as the production CSV writes them (ReportCsv: cells, kind, code, style).
::testing::AssertionResult MatchesReferenceFile(const QStringList& headings, const ReportRows& rows,
                                                const QString& path);
