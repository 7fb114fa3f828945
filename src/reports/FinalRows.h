// What the rows of the final reports share: their styles, a row made of its cells, kind, code
// and style, blank and rule rows, the count mark after a name, and the folding of accounts'
// amounts into groups and their lines.
#pragma once

#include "layout/CommonRows.h"
#include "layout/ReportTable.h"
#include "money/Money.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

// Group rows: bold in the group colour. Headings and totals: bold.
inline const CellStyle kGroupStyle{true, kGroupColour};
inline const CellStyle kHeadingStyle{true, std::nullopt};

// A row of the cells, kind and style; a group, sub-ledger or account row names (targets) the
// chart's entry of that kind and code.
ReportRow FinalRow(QStringList cells, ReportRowKind kind = ReportRowKind::Plain, qint64 code = 0,
                   CellStyle style = {});
// What a final report's row of that kind and code opens.
RowTarget ChartTarget(ReportRowKind kind, qint64 code);
// Starts the report anew with the columns and an empty list of rows, which it gives.
std::shared_ptr<ReportRowList> StartFinalReport(Report& report, std::vector<ReportColumn> columns);

// The name followed by its count mark, when it has a count.
QString WithCount(const QString& name, const std::optional<int>& count);

// Amounts of accounts added up into groups (ledgers or sub-ledgers) and their lines
// (sub-ledgers or accounts), in the order of their codes. A group has the amount it is listed
// by and the amount it shows, which some reports take from other accounts.
class GroupFold {
public:
    struct Line {
        QString Name;
        Money Amount;
    };
    struct Group {
        QString Name;
        Money Listing;
        Money Amount;
        std::map<int, Line> Lines;
    };

    Group& At(int code, const QString& name);
    // Adds to the group's listing and shown amount, and to the line.
    void Add(int code, const QString& name, int line, const QString& lineName, Money amount);
    static void AddLine(Group& group, int line, const QString& lineName, Money amount);

    const std::map<int, Group>& Groups() const { return groups_; }

private:
    std::map<int, Group> groups_;
};
