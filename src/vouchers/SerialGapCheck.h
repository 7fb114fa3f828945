// The check of a class's serials for holes, and the list of the serials that exist, in the
// scope where the journal numbers them: the current fiscal year, and the current branch
// unless the merge option counts all branches as one.
#pragma once

#include "layout/ReportTable.h"

#include <QChar>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Session;

// The scope of a check: the year, and one branch or (none) all branches.
struct SerialScope {
    int Fyear = 0;
    std::optional<int> Branch;
};
// The scope the session numbers serials in.
SerialScope SerialScopeOf(const Session& session);

// The distinct serial values (SerialValue) of the class in the scope, rising.
std::vector<qint64> ClassSerialValues(const QSqlDatabase& db, const SerialScope& scope,
                                      QChar classLetter);

// The numbers missing from the run 1, 2, 3, ... up to the highest value, as runs from First
// to Last. Values that are not above the last one taken (0, a repeat) are passed over.
struct SerialHoles {
    qint64 First = 0;
    qint64 Last = 0;
};
std::vector<SerialHoles> FindSerialHoles(const std::vector<qint64>& risingValues);

// The lines of "Check": one "Missing" line per hole (SN, the class letter and the number in
// four digits at least, "Missing"), the rule line and the summary with the count of holes.
// Past maxListed lines, the rest of the holes stand in one line that gives their count, so
// that a serial typed far beyond the run does not fill the list; the summary counts them all.
inline constexpr int kMaxListedHoles = 100000;
QList<QStringList> SerialCheckLines(const std::vector<SerialHoles>& holes, QChar classLetter,
                                    int maxListed = kMaxListedHoles);

// The lines of "Show All": every serial of the class in the scope as stored (by value, then
// text), with the opening voucher's serial "00000" first when the books hold it, each
// "Checked", then the rule line and the summary with the count.
QList<QStringList> SerialListLines(const QSqlDatabase& db, const SerialScope& scope,
                                   QChar classLetter);

// The three captions of the list.
inline const QStringList kSerialCheckCaptions = {"SN", "VoucherNo", "Status"};

// What the voucher checking window asks: the class in the scope, and whether every serial is
// listed ("Show All") or only the holes ("Check").
struct SerialGapCheckRequest {
    SerialScope Scope;
    QChar ClassLetter = 'A';
    bool ListAll = false;
};
// The three columns of the list.
std::vector<ReportColumn> SerialCheckColumns();
// The columns, then the lines of "Check" or "Show All" as rows that open nothing.
void BuildSerialGapCheck(const QSqlDatabase& db, const SerialGapCheckRequest& request,
                         Report& report, const ReportProgress& progress = {});
