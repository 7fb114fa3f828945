// Which branch a voucher line belongs to, for every read that keeps branches apart (the
// reports, the day book, the journal's balance label, voucher numbering, the serial gap check,
// loading and searching vouchers): a line belongs to the branch it names, and a line that names
// no listed branch (0, posted before the office had branches, or a number no branch holds)
// belongs to the head office, the first branch marked so (else the first branch). A workstation
// whose branch is not listed works for the head office likewise. With no branch listed, every
// line belongs to the one office.
#pragma once

#include "db/Sql.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

class BranchLines {
public:
    // The lines of the branch `branchId` as the list of branches stands (one read of it).
    static BranchLines Of(const QSqlDatabase& db, int branchId);

    // The condition on the branch column (e.g. "Master.Bid") that keeps the branch's lines, as
    // " AND ..." with its values appended to params; "" when every line is the branch's.
    QString Condition(const QString& column, SqlParams& params) const;
    // The same as a plain condition, "1 = 1" when every line is the branch's.
    QString Test(const QString& column, SqlParams& params) const;

    // Whether a line naming `bid` belongs to the branch.
    bool Holds(int bid) const;
    // The branch the lines belong to: the one asked for, or the head office it stands for; 0
    // when no branch is listed.
    int Branch() const { return branch_; }

private:
    int branch_ = 0;
    bool head_ = false;       // the head office: it also holds the lines of no listed branch
    std::vector<int> others_; // the other listed branches (head office only)
};

// Shorthand for BranchLines::Of.
inline BranchLines BranchLinesOf(const QSqlDatabase& db, int branchId)
{
    return BranchLines::Of(db, branchId);
}

// The branch a line naming `bid` belongs to (BranchLines), 0 when no branch is listed.
int BranchOfLine(const QSqlDatabase& db, int bid);

// Whether a voucher may still be posted under the branch `bid`: none (0, the head office's), a
// listed branch, or any number while no branch is listed. A branch deleted on another
// workstation that still works in it is not.
bool IsPostableBranch(const QSqlDatabase& db, int bid);
