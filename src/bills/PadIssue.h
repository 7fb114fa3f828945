// Issue of bill pads to a counter: the pads of a type in stock, the issue list and its amount,
// and the issue written as one tblTransaction 'ISSUE' row and one TblCIB row per pad under one
// issue number, its pads leaving the stock; an issue loaded again is changed or deleted, its
// pads going back to stock, while none of them has moved since.
#pragma once

#include "bills/PadRegistration.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

struct Session;

// A pad of the stock list (or of a loaded issue), with the figure of its last column.
struct StockPad {
    BillPad Pad;
    QString PadFigure;
};

// The type's pads in stock registered in the year or an earlier one (a pad stays in stock
// across the year end) whose first and last numbers begin with the prefixes (empty: any), by
// first number. The figure is the type's bills per pad.
std::vector<StockPad> LoadStockPads(const QSqlDatabase& db, int fyear, int billId,
                                    const QString& fromPrefix, const QString& toPrefix);
// The issue list of the ticked pads: each pad's amount is its rate times its bills.
std::vector<BillPad> IssueList(const std::vector<StockPad>& ticked);

// The issue numbers of the year, highest first.
std::vector<int> LoadIssueIds(const QSqlDatabase& db, int fyear);

struct LoadedIssue {
    int TranId = 0;
    int BillId = 0;
    QString Date = {};
    QString Remarks = {};
    int Counter = 0;
    QString CounterName = {};
    // The issue's pads, by first number; the figure is its bills over the type's bills per pad.
    std::vector<StockPad> Pads = {};
    bool Free = true; // no pad has moved since: the issue may be saved again
    int Fyear = 0;    // the year it was loaded from, which its save and delete act on
};
// The issue of the year; none when it has no pad. Throws PadCountError for a type of no bills
// per pad.
std::optional<LoadedIssue> LoadIssue(const QSqlDatabase& db, int fyear, int tranId);

struct IssueSave {
    int Replaces = 0; // the loaded issue, whose pads go back to stock first; 0 for a new one
    int Counter = 0;
    QString Date = {};
    QString Remarks = {};
    std::vector<BillPad> Lines = {};
    // The year written, and of the issue replaced: the year it was loaded from, whatever year is
    // current by now; 0 takes the session's current year (a new issue).
    int Fyear = 0;
};
inline const QString kPadNotInStockMessage =
    QStringLiteral("A pad of this issue is no longer in stock. Choose the bill type again.");
inline const QString kEmptyIssueMessage = QStringLiteral("Tick the pads to issue.");
inline const QString kIssueGoneMessage =
    QStringLiteral("This issue is no longer in the books: another workstation has changed or "
                   "deleted it. Load it again.");
// Writes the issue in one transaction under the bill pads' lock; gives its number (a new one
// one above the highest of TblCIB, a changed one keeps its own). Throws BillRefused when a pad
// of the replaced issue has moved or the issue is gone, a pad to issue is no longer in stock, or
// the date does not lie in the year's dates as they stand; BillsBusyError when the lock stays
// taken; nothing is then written.
int SaveIssue(const Session& session, const IssueSave& save);
// Puts the issue of the year (0: the session's current year) back into stock and deletes its
// rows, in one transaction under the lock. Throws BillRefused when a pad has moved since or the
// issue is no longer there.
void DeleteIssue(const Session& session, int tranId, int fyear = 0);
