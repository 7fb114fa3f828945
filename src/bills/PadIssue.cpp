// Issue of bill pads.
#include "bills/PadIssue.h"

#include "bills/BillRecords.h"
#include "bills/BillRefused.h"
#include "db/Dialect.h"
#include "db/PrefixMatch.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"

namespace {

// The issue's pads, with the bills per pad of their own type (0 when none). Refuses an issue
// that is no longer there.
std::vector<SqlRow> IssuePads(const QSqlDatabase& db, int fyear, int tranId)
{
    // The LEFT JOINs keep a pad whose TblBill row or type is gone, and coalesce then gives it 0
    // bills per pad. That value becomes the stock row's PADCAPACITY when UpdateStock puts the pad
    // back.
    std::vector<SqlRow> pads =
        RowsSql(db,
                "SELECT c.padid, c.\"From\", c.\"To\", coalesce(t.NOBPP, 0) FROM TblCIB c "
                "LEFT JOIN TblBill b ON b.PADID = c.padid LEFT JOIN BillType t ON t.BillID = "
                "b.billID WHERE c.tranid = ? AND c.Fyear = ? ORDER BY c.\"From\"",
                {tranId, fyear});
    // No TblCIB row under the number in the year means the issue was replaced or deleted after it
    // was loaded. The refusal comes before any stock row is written.
    if (pads.empty())
        throw BillRefused(kIssueGoneMessage);
    return pads;
}

// Column 0 of each IssuePads row is the pad id. The ids keep the rows' order, by first number.
std::vector<int> PadIds(const std::vector<SqlRow>& pads)
{
    std::vector<int> ids;
    for (const SqlRow& pad : pads)
        ids.push_back(pad[0].toInt());
    return ids;
}

// The issue's own number goes to IsPadListFree with its pads, where the registration check passes
// 0. A false answer refuses with kPadsMovedMessage.
void RefuseMoved(const QSqlDatabase& db, const std::vector<SqlRow>& pads, int tranId)
{
    if (!IsPadListFree(db, PadIds(pads), tranId))
        throw BillRefused(kPadsMovedMessage);
}

// The issue's pads back into stock (numbered as `stockTranId`) and its rows deleted.
void UpdateStock(const QSqlDatabase& db, int fyear, int tranId, const std::vector<SqlRow>& pads,
                 int stockTranId)
{
    // Each stock row holds the given stock number, the pad id, From, To, the bills per pad and the
    // issue's year. The year is the issue's year, not the year the pad was registered.
    std::vector<SqlRow> stock;
    for (const SqlRow& pad : pads)
        stock.push_back(
            {stockTranId, pad[0].toInt(), pad[1].toInt(), pad[2].toInt(), pad[3].toInt(), fyear});
    // The stock rows are written before the issue's movement and TblCIB rows are deleted, all
    // under the caller's lock.
    InsertNumberedRows(db, "tblBillStock", "ID",
                       {"TRANID", "PADID", "From", "To", "PADCAPACITY", "Fyear"}, stock);
    // The movement rows are written 'ISSUE'; the comparison is exact on both engines.
    RunSql(db, "DELETE FROM TBLTRANSACTION WHERE TYPE = 'ISSUE' AND tranid = ? AND Fyear = ?",
           {tranId, fyear});
    // Once these rows are gone, the issue number no longer appears in LoadIssueIds for the year.
    RunSql(db, "DELETE FROM TblCIB WHERE tranid = ? AND Fyear = ?", {tranId, fyear});
}

} // namespace

// Pads registered in the year or any earlier one qualify (b.Fyear <= ?), because a pad in stock
// carries over the year end. The rate comes from TblBill and the bills per pad from BillType.
std::vector<StockPad> LoadStockPads(const QSqlDatabase& db, int fyear, int billId,
                                    const QString& fromPrefix, const QString& toPrefix)
{
    const Dialect& dialect = DialectOf(db);
    SqlParams params{billId, fyear};
    QString sql = "SELECT s.PADID, s.\"From\", s.\"To\", b.rate, t.NOBPP FROM BillType t "
                  "INNER JOIN TblBill b ON t.BillID = b.billID INNER JOIN tblBillStock s ON "
                  "b.PADID = s.PADID WHERE b.billID = ? AND b.Fyear <= ?";
    // Each non-empty prefix adds one condition and one parameter, in the order of the
    // placeholders. The condition matches the number's leading digits, so from prefix "12" keeps a
    // pad from 1201 and drops one from 2101.
    for (const auto& [column, prefix] : {std::pair{QStringLiteral("s.\"From\""), fromPrefix},
                                         {QStringLiteral("s.\"To\""), toPrefix}}) {
        if (prefix.isEmpty())
            continue;
        const SqlCondition begins =
            BeginsWith(dialect.NumberTextSql(column), kIntTextWidth, prefix);
        sql += " AND " + begins.Sql;
        params << begins.Value;
    }
    std::vector<StockPad> pads;
    for (const SqlRow& r : RowsSql(db, sql + " ORDER BY s.\"From\"", params)) {
        const int from = r[1].toInt();
        const int to = r[2].toInt();
        const Money rate = AmountOf(r[3]);
        // Qty is the count of numbers in the pad, To − From + 1. A pad 101..150 holds 50 bills,
        // and at rate 2 its amount is 100. The pad figure is the type's bills per pad as text.
        pads.push_back({{from, to, to - from + 1, rate, rate * (to - from + 1), r[0].toInt()},
                        QString::number(r[4].toInt())});
    }
    return pads;
}

// Amount is recomputed from Rate and Qty rather than taken from the stock pad.
std::vector<BillPad> IssueList(const std::vector<StockPad>& ticked)
{
    std::vector<BillPad> lines;
    for (const StockPad& pad : ticked) {
        BillPad line = pad.Pad;
        // For example, 50 bills at rate 3 give 150.
        line.Amount = line.Rate * line.Qty;
        lines.push_back(line);
    }
    return lines;
}

std::vector<int> LoadIssueIds(const QSqlDatabase& db, int fyear)
{
    std::vector<int> ids;
    // TblCIB has one row per pad, so GROUP BY leaves one row per issue number. Rows without a
    // number are skipped.
    for (const SqlRow& row : RowsSql(db,
                                     "SELECT tranid FROM TblCIB WHERE Fyear = ? AND tranid IS "
                                     "NOT NULL GROUP BY tranid ORDER BY tranid DESC",
                                     {fyear}))
        ids.push_back(row[0].toInt());
    return ids;
}

// Reads the 'ISSUE' movement rows. The inner join to TblBill supplies the type, and it drops a
// movement row whose pad is no longer registered.
std::optional<LoadedIssue> LoadIssue(const QSqlDatabase& db, int fyear, int tranId)
{
    const std::vector<SqlRow> rows =
        RowsSql(db,
                "SELECT m.padid, m.\"From\", m.\"To\", m.Tqty, m.rate, m.date, m.REMARKS, m.Acid, "
                "b.billID FROM TBLTRANSACTION m INNER JOIN TblBill b ON m.padid = b.PADID WHERE "
                "m.TYPE = 'ISSUE' AND m.tranid = ? AND m.Fyear = ? ORDER BY m.\"From\"",
                {tranId, fyear});
    if (rows.empty())
        return std::nullopt;
    // SaveIssue writes the same date, remarks and counter on every line, so the first row, the
    // lowest From, stands for the whole issue.
    const SqlRow& first = rows.front();
    LoadedIssue issue{.TranId = tranId,
                      .BillId = first[8].toInt(),
                      .Date = first[5].toString(),
                      .Remarks = first[6].toString(),
                      .Counter = first[7].toInt()};
    // The counter's name is looked up by its SN in tblCounter.
    issue.CounterName = GetFieldValue(db, "tblCounter", "Name", "SN", issue.Counter);
    const int nobpp = GetBillTypeNOBPP(db, issue.BillId);
    std::vector<int> padIds;
    for (const SqlRow& r : rows) {
        const int qty = r[3].toInt();
        // The rows are never empty here, so a type of 0 bills per pad always throws, before the
        // division below.
        if (nobpp == 0)
            throw PadCountError();
        const Money rate = AmountOf(r[4]);
        // The pad figure is the bills over the type's bills per pad. For example, 50 bills of a
        // 100-per-pad type show 0.5.
        issue.Pads.push_back({{r[1].toInt(), r[2].toInt(), qty, rate, rate * qty, r[0].toInt()},
                              GeneralNumber(double(qty) / nobpp)});
        padIds.push_back(r[0].toInt());
    }
    // Free is tested with the issue's own number, as RefuseMoved tests it on save and delete.
    issue.Free = IsPadListFree(db, padIds, tranId);
    issue.Fyear = fyear;
    return issue;
}

// Order matters: the lock is taken, then the date is checked, then the replaced issue's pads are
// restored. Only after that are the new lines checked against stock, written, and taken out of
// stock.
int SaveIssue(const Session& session, const IssueSave& save)
{
    const QSqlDatabase db = session.MainConnection();
    // A loaded issue passes its own year. Only a new one falls back to the session's current year.
    const int fyear = save.Fyear != 0 ? save.Fyear : session.CurrentFyear;
    // The lock comes before every check, so the checks and the writes see the same books.
    BillsLock lock(db, session.PostingLockWaitMs);
    RefuseDateOutsideYear(db, fyear, save.Date);
    int tranId = save.Replaces;
    // When replacing, the old pads go back to stock under the issue's own number first. The new
    // list may then reissue them, and the number is kept.
    if (tranId != 0) {
        const std::vector<SqlRow> pads = IssuePads(db, fyear, tranId);
        RefuseMoved(db, pads, tranId);
        UpdateStock(db, fyear, tranId, pads, tranId);
    } else {
        // A new issue takes the next issue number from GetNextIssueTranId.
        tranId = GetNextIssueTranId(db);
    }
    // This refusal comes after a replaced issue's pads were restored. The header states that
    // nothing is written when BillRefused is thrown.
    if (save.Lines.empty())
        throw BillRefused(kEmptyIssueMessage);
    std::vector<int> padIds;
    for (const BillPad& line : save.Lines)
        padIds.push_back(line.PadId);
    SqlParams params;
    // BindList appends the ids to params and returns the placeholders. The same params serve the
    // count and the delete. A pad issued elsewhere meanwhile, or a pad listed twice, makes the
    // count fall short of the line count and is refused.
    const QString marks = BindList(params, padIds);
    // Another workstation may have issued a pad since the list was read. A pad's stock row may
    // be of an earlier year.
    if (ScalarSql(db, "SELECT count(*) FROM tblBillStock WHERE PADID IN (" + marks + ")", params)
            .toInt() != int(padIds.size()))
        throw BillRefused(kPadNotInStockMessage);

    // Each line yields one movement row and one TblCIB row with the same issue number, date,
    // counter and year. Rate and amount are stored in rupees.
    std::vector<SqlRow> moves;
    std::vector<SqlRow> issued;
    for (const BillPad& line : save.Lines) {
        moves.push_back({line.PadId, tranId, save.Date, save.Counter, line.From, line.To,
                         line.Rate.ToRupees(), line.Amount.ToRupees(), line.Qty, save.Remarks,
                         QStringLiteral("ISSUE"), fyear});
        issued.push_back(
            {save.Date, line.PadId, save.Counter, tranId, line.From, line.To, line.Qty, fyear});
    }
    InsertNumberedRows(db, "TBLTRANSACTION", "ID",
                       {"padid", "tranid", "date", "Acid", "From", "To", "rate", "amount", "Tqty",
                        "REMARKS", "TYPE", "Fyear"},
                       moves);
    InsertNumberedRows(db, "TblCIB", "ID",
                       {"date", "padid", "Acid", "tranid", "From", "To", "PADCAPACITY", "Fyear"},
                       issued);
    // Stock rows are removed by pad id alone, whatever their year.
    RunSql(db, "DELETE FROM tblBillStock WHERE PADID IN (" + marks + ")", params);
    // Commit comes only after all three writes.
    lock.Commit();
    return tranId;
}

// Runs the same pad load and moved check as a replacing save, under the lock.
void DeleteIssue(const Session& session, int tranId, int fyear)
{
    const QSqlDatabase db = session.MainConnection();
    if (fyear == 0)
        fyear = session.CurrentFyear;
    BillsLock lock(db, session.PostingLockWaitMs);
    // A missing issue or a moved pad throws here, before UpdateStock runs.
    const std::vector<SqlRow> pads = IssuePads(db, fyear, tranId);
    RefuseMoved(db, pads, tranId);
    // The pads go back under the number one above the highest issue, this one included.
    UpdateStock(db, fyear, tranId, pads, GetNextIssueTranId(db));
    lock.Commit();
}
