// The check of a class's serials for holes.
#include "vouchers/SerialGapCheck.h"

#include "accounts/OpeningBalances.h"
#include "admin/BranchLines.h"
#include "db/Dialect.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "vouchers/Numbering.h"

namespace {
// The opening-balance voucher's rows carry the year 0 and the serial kOpeningVno.
constexpr int kOpeningYear = 0;
// The rule row under the list, one dash string for each of the three columns.
const QStringList kRuleLine = {"-----", "---------------------------------------------",
                               "--------"};

// The summary line: the count as the program writes a plain number, with its leading blank.
QStringList Summary(qint64 count, const QString& what)
{
    // Three cells: a blank number cell, the count with its leading blank in the middle column, and
    // a single blank status.
    return {QString(), ' ' + QString::number(count) + what, QStringLiteral(" ")};
}

// The rows of the class in the scope (a branch's lines as BranchLines reads them), with their
// values appended to params.
QString InScope(const QSqlDatabase& db, const SerialScope& scope, QChar classLetter,
                SqlParams& params)
{
    // Values are appended in placeholder order: year, letter, then any branch values that
    // Condition adds.
    QString sql = "Fyear = ? AND VC = ?";
    params << scope.Fyear << QString(classLetter);
    if (scope.Branch)
        sql += BranchLinesOf(db, *scope.Branch).Condition("Bid", params);
    return sql;
}
} // namespace

SerialScope SerialScopeOf(const Session& session)
{
    // With all branches merged the branch is left empty, so the scope covers every branch.
    return {session.CurrentFyear, session.OptionMergeAllBranches
                                      ? std::nullopt
                                      : std::optional<int>(session.CurrentBranchId)};
}

std::vector<qint64> ClassSerialValues(const QSqlDatabase& db, const SerialScope& scope,
                                      QChar classLetter)
{
    SqlParams params;
    const QString value = DialectOf(db).SerialValueSql("Vno");
    // DISTINCT values in rising order, so "7" and "0007" count once and FindSerialHoles receives a
    // sorted list.
    const QString sql = "SELECT DISTINCT " + value + " FROM Master WHERE " +
                        InScope(db, scope, classLetter, params) + " ORDER BY 1";
    std::vector<qint64> values;
    QSqlQuery q = RunSql(db, sql, params);
    while (NextRow(q))
        values.push_back(q.value(0).toLongLong());
    return values;
}

std::vector<SerialHoles> FindSerialHoles(const std::vector<qint64>& risingValues)
{
    std::vector<SerialHoles> holes;
    qint64 last = 0;
    for (const qint64 value : risingValues) {
        // Repeats, and values not above the last one, are skipped; this includes 0 (a serial with
        // no leading digit), so holes are counted from 1.
        if (value <= last)
            continue;
        // For values 1, 2, 5, 9 the holes are 3–4 and 6–8. A class whose lowest serial is 4 gets
        // the hole 1–3.
        if (value > last + 1)
            holes.push_back({last + 1, value - 1});
        last = value;
    }
    return holes;
}

QList<QStringList> SerialCheckLines(const std::vector<SerialHoles>& holes, QChar classLetter,
                                    int maxListed)
{
    QList<QStringList> lines;
    qint64 listed = 0;
    qint64 total = 0;
    for (const SerialHoles& run : holes) {
        // At most maxListed missing serials are listed across all runs, while total still counts
        // every one.
        for (qint64 n = run.First; n <= run.Last && listed < maxListed; ++n) {
            ++listed;
            lines.push_back({QString::number(listed), QString(classLetter) + FormatSerial(n),
                             QStringLiteral("Missing")});
        }
        // Runs 3–4 and 6–8 with maxListed 4 list 3, 4, 6 and 7, then add the line "1 more not
        // listed".
        total += run.Last - run.First + 1;
    }
    if (total > listed)
        lines.push_back({QString(), QString::number(total - listed) + " more not listed",
                         QStringLiteral("Missing")});
    lines.push_back(kRuleLine);
    lines.push_back(Summary(total, " Error(s) Found."));
    return lines;
}

QList<QStringList> SerialListLines(const QSqlDatabase& db, const SerialScope& scope,
                                   QChar classLetter)
{
    SqlParams params;
    const QString value = DialectOf(db).SerialValueSql("Vno");
    const QString inScope = InScope(db, scope, classLetter, params);
    // The opening-balance row (year 0, this letter, serial kOpeningVno) is listed too, whatever
    // the scope.
    params << kOpeningYear << QString(classLetter) << kOpeningVno;
    // Grouped on the stored text, so "7" and "0007" list as two lines, ordered by value and then
    // by text.
    const QString sql = "SELECT Vno FROM Master WHERE Vno IS NOT NULL AND ((" + inScope +
                        ") OR (Fyear = ? AND VC = ? AND Vno = ?)) GROUP BY Vno ORDER BY " + value +
                        ", Vno";
    QList<QStringList> lines;
    QSqlQuery q = RunSql(db, sql, params);
    while (NextRow(q))
        lines.push_back(
            {QString::number(lines.size() + 1), q.value(0).toString(), QStringLiteral("Checked")});
    const qint64 count = lines.size();
    lines.push_back(kRuleLine);
    lines.push_back(Summary(count, " Record(s) Found."));
    return lines;
}

std::vector<ReportColumn> SerialCheckColumns()
{
    // Widths in twips and kinds, one for each caption of kSerialCheckCaptions.
    const int widths[] = {600, 3000, 1800};
    const ColumnKind kinds[] = {ColumnKind::Code, ColumnKind::Code, ColumnKind::Text};
    std::vector<ReportColumn> columns;
    for (int c = 0; c < kSerialCheckCaptions.size(); ++c)
        columns.push_back({.Heading = kSerialCheckCaptions[c],
                           .WidthTwips = widths[c],
                           .Kind = kinds[c],
                           .Script = TextScript::Latin,
                           .HeadingScript = TextScript::Latin});
    return columns;
}

void BuildSerialGapCheck(const QSqlDatabase& db, const SerialGapCheckRequest& request,
                         Report& report, [[maybe_unused]] const ReportProgress& progress)
{
    report.Columns = SerialCheckColumns();
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    // With ListAll, every stored serial is listed as Checked; otherwise only the missing serials
    // between 1 and the highest are listed.
    const QList<QStringList> lines =
        request.ListAll ? SerialListLines(db, request.Scope, request.ClassLetter)
                        : SerialCheckLines(FindSerialHoles(ClassSerialValues(db, request.Scope,
                                                                             request.ClassLetter)),
                                           request.ClassLetter);
    for (const QStringList& line : lines)
        rows->Add({.Cells = line});
}
