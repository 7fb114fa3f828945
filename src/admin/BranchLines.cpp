// Which branch a voucher line belongs to.
#include "admin/BranchLines.h"

#include "db/Sql.h"

#include <algorithm>

// Reads tblBranch once, in SN order. For example, with branches 1, 2 and 3 and none marked head,
// asking for 7 gives branch 1 as head office, with the others 2 and 3.
BranchLines BranchLines::Of(const QSqlDatabase& db, int branchId)
{
    // The listed branches by number; the head office first among those marked, else the first.
    std::vector<int> listed;
    int head = 0;
    for (const SqlRow& r : RowsSql(db, "SELECT SN, Head FROM tblBranch ORDER BY SN")) {
        const int sn = r.at(0).toInt();
        listed.push_back(sn);
        if (head == 0 && IsSet(r.at(1)))
            head = sn;
    }
    BranchLines lines;
    if (listed.empty())
        return lines;
    if (head == 0)
        head = listed.front();
    const bool known = std::find(listed.begin(), listed.end(), branchId) != listed.end();
    lines.branch_ = known ? branchId : head;
    lines.head_ = lines.branch_ == head;
    if (lines.head_)
        std::copy_if(listed.begin(), listed.end(), std::back_inserter(lines.others_),
                     [head](int sn) { return sn != head; });
    return lines;
}

QString BranchLines::Test(const QString& column, SqlParams& params) const
{
    // With no branch listed, or a head office and no other branch, nothing is filtered out.
    if (branch_ == 0 || (head_ && others_.empty()))
        return QStringLiteral("1 = 1");
    if (!head_) {
        params << branch_;
        return column + " = ?";
    }
    // The head office keeps lines with a NULL column and lines naming any number other than
    // another listed branch; with others 2 and 3, both are appended to params.
    return "(" + column + " IS NULL OR " + column + " NOT IN (" + BindList(params, others_) + "))";
}

QString BranchLines::Condition(const QString& column, SqlParams& params) const
{
    if (branch_ == 0 || (head_ && others_.empty()))
        return {};
    return " AND " + Test(column, params);
}

bool BranchLines::Holds(int bid) const
{
    if (branch_ == 0)
        return true;
    if (!head_)
        return bid == branch_;
    // Mirrors Test for the head office: 0 and deleted numbers belong to it.
    return std::find(others_.begin(), others_.end(), bid) == others_.end();
}

int BranchOfLine(const QSqlDatabase& db, int bid)
{
    return BranchLines::Of(db, bid).Branch();
}

bool IsPostableBranch(const QSqlDatabase& db, int bid)
{
    // Any one of the three cases is enough, checked in this order: no branch, a listed branch, or
    // an empty branch list.
    return bid == 0 || ScalarSql(db, "SELECT 1 FROM tblBranch WHERE SN = ?", {bid}).isValid() ||
           !ScalarSql(db, "SELECT 1 FROM tblBranch LIMIT 1").isValid();
}
