// Registration of bill pads.
#include "bills/PadRegistration.h"

#include "app/FiscalYears.h"
#include "bills/BillRecords.h"
#include "bills/BillRefused.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "money/DecimalRounding.h"
#include "money/TypedFigure.h"

#include <stdexcept>

namespace {

// A refusal carries the message and the box to point at. The default is no box.
InputCheck Refuse(const QString& message, const QString& box = {})
{
    return InputCheck::Fail(message, box, PromptIcon::None);
}

// The pads of the registration in the year: their ids.
std::vector<int> RegistrationPadIds(const QSqlDatabase& db, int fyear, int tranId)
{
    std::vector<int> ids;
    for (const SqlRow& row :
         RowsSql(db, "SELECT PADID FROM TblBill WHERE TranID = ? AND Fyear = ?", {tranId, fyear}))
        ids.push_back(row[0].toInt());
    return ids;
}

// Passes 0 as the number to leave out, where the issue check passes its own number.
// LoadRegistration computes Moved the same way.
void RefuseMoved(const QSqlDatabase& db, int fyear, int tranId)
{
    if (!IsPadListFree(db, RegistrationPadIds(db, fyear, tranId), 0))
        throw BillRefused(kPadsMovedMessage);
}

// The registration's pads of the year and every row that names them, of any year (a pad
// registered in one year is issued, or put back into stock, in a later one). Refuses a
// registration that is no longer there.
void DeleteData(const QSqlDatabase& db, int fyear, int tranId)
{
    // A registration with no pads in the year is refused before anything is deleted.
    if (RegistrationPadIds(db, fyear, tranId).empty())
        throw BillRefused(kRegistrationGoneMessage);
    // The dependent tables are cleared through this subquery on TblBill. TblBill's own rows must
    // go last: deleted first, they would empty the subquery and leave the other rows behind.
    const QString pads = "(SELECT PADID FROM TblBill WHERE TranID = ? AND Fyear = ?)";
    for (const char* table : {"TBLTRANSACTION", "TblCIB", "tblBillStock"})
        RunSql(db, QString("DELETE FROM ") + table + " WHERE padid IN " + pads, {tranId, fyear});
    RunSql(db, "DELETE FROM TblBill WHERE TranID = ? AND Fyear = ?", {tranId, fyear});
}

} // namespace

// The text must already have passed CheckFigure for the box. Otherwise it throws. The 64-bit
// number is narrowed to int.
int PadBoxNumber(const QString& text, const FigureBox& box)
{
    const std::optional<qint64> number = WholeNumberIn(text, box);
    if (!number)
        throw std::invalid_argument("not a bill number: " + text.toStdString());
    return int(*number);
}

InputCheck CheckPadRange(const PadRangeInput& input)
{
    // The box checks come first. A bad text is refused naming its box, before anything is parsed.
    for (const InputCheck& typed :
         {CheckFigure(input.FromText, kPadFromBox), CheckFigure(input.ToText, kPadToBox)})
        if (!typed.Passed())
            return Refuse(typed.Message, typed.Box);
    const int first = PadBoxNumber(input.FromText, kPadFromBox);
    const int last = PadBoxNumber(input.ToText, kPadToBox);
    // The registration number is checked only after both boxes parse.
    if (input.TranId == 0)
        return Refuse(kTranNotValidMessage);
    const int n = input.Nobpp;
    if (n < 1)
        return Refuse(kNoPadSizeMessage);
    // A range must span at least two numbers, so 101..101 is refused even for a type of one bill
    // per pad.
    if (first >= last)
        return Refuse(kBadRangeMessage, "txtF");
    // A pad of one bill starts anywhere.
    if (n >= 2 && first % n != 1)
        return Refuse(kBadStartMessage, "txtF");
    // With n = 50, 101..200 passes, since 101 % 50 is 1 and 200 % 50 is 0. The range 100..199
    // fails at its start and 101..199 at its end. The end message has n appended.
    if (last % n != 0)
        return Refuse(kBadEndMessage + QString::number(n), "txtT");
    // The subtraction runs in qint64 so a last number near the int limit cannot overflow. With n =
    // 50, 1..250000 makes exactly 5000 pads and passes, while 1..250050 is refused.
    if ((qint64(last) - first + 1) / n > kMostPadsAtOnce)
        return Refuse(kTooManyPadsMessage, "txtT");
    return InputCheck::Pass();
}

bool OverlapsRegisteredPad(const QSqlDatabase& db, int billId, int first, int last)
{
    // Two ranges overlap when each starts no later than the other ends. An existing 101..150
    // against a new 151..200 fails To >= 151, so there is no overlap. No year filter is applied.
    return !RowsSql(db,
                    "SELECT 1 FROM TblBill WHERE billID = ? AND \"From\" <= ? AND \"To\" >= ? "
                    "LIMIT 1",
                    {billId, last, first})
                .empty();
}

void RefuseDateOutsideYear(const QSqlDatabase& db, int fyear, const QString& date)
{
    // An empty refusal text means the date is accepted.
    if (const QString refusal = DateOutsideYearRefusal(db, fyear, date); !refusal.isEmpty())
        throw BillRefused(refusal);
}

InputCheck CheckPadRange(const QSqlDatabase& db, const PadRangeInput& input)
{
    // The overlap query runs only after the pure checks pass, because PadBoxNumber needs texts
    // that passed.
    const InputCheck check = CheckPadRange(input);
    if (!check.Passed())
        return check;
    // Any overlap counts, also with older pads cut on another grid.
    if (OverlapsRegisteredPad(db, input.BillId, PadBoxNumber(input.FromText, kPadFromBox),
                              PadBoxNumber(input.ToText, kPadToBox)))
        return Refuse(kBillExistsMessage, "txtT");
    return InputCheck::Pass();
}

Money BillTypeRate(const QSqlDatabase& db, int billId)
{
    const QVariant rate = ScalarSql(db, "SELECT Rate FROM BillType WHERE BillID = ?", {billId});
    // A missing type row or a NULL rate gives zero.
    if (!rate.isValid() || rate.isNull())
        return {};
    // Rounding is half to even: 2.5 becomes 2 and 3.5 becomes 4.
    return Money::FromRupeesChecked(RoundHalfEven(rate.toDouble(), 0));
}

std::vector<BillPad> CutIntoPads(int first, int last, int nobpp, Money rate)
{
    std::vector<BillPad> pads;
    // The counter is qint64 so p += nobpp cannot overflow int near the limit. Cutting 101..200 by
    // 50 gives 101..150 and 151..200, each with PadId 0.
    for (qint64 p = first; p <= last; p += nobpp)
        pads.push_back({int(p), int(p + nobpp - 1), nobpp, rate, rate * nobpp});
    return pads;
}

Money PadsTotal(const std::vector<BillPad>& pads)
{
    Money total;
    // An empty list totals zero.
    for (const BillPad& pad : pads)
        total += pad.Amount;
    return total;
}

std::vector<int> LoadRegistrationIds(const QSqlDatabase& db, int fyear, int billId)
{
    SqlParams params{fyear};
    QString sql = "SELECT TranID FROM TblBill WHERE Fyear = ?";
    // A billId of 0 adds no type filter.
    if (billId != 0) {
        sql += " AND billID = ?";
        params << billId;
    }
    std::vector<int> ids;
    // One row per pad collapses to one per registration number.
    for (const SqlRow& row : RowsSql(db, sql + " GROUP BY TranID ORDER BY TranID", params))
        ids.push_back(row[0].toInt());
    return ids;
}

int NextRegistrationId(const QSqlDatabase& db)
{
    // The highest TranID is taken across every year of TblBill.
    return GetNextId(db, "TblBill", "TranID");
}

std::optional<LoadedRegistration> LoadRegistration(const QSqlDatabase& db, int fyear, int tranId)
{
    const std::vector<SqlRow> rows =
        RowsSql(db,
                "SELECT billID, date, remarks, \"From\", \"To\", qty, rate, PADID FROM TblBill "
                "WHERE TranID = ? AND Fyear = ? ORDER BY \"From\"",
                {tranId, fyear});
    if (rows.empty())
        return std::nullopt;
    // Type, date and remarks are taken from the first row, the lowest From. SaveRegistration
    // writes the same values on every pad.
    LoadedRegistration loaded{.TranId = tranId,
                              .BillId = rows[0][0].toInt(),
                              .Date = rows[0][1].toString(),
                              .Remarks = rows[0][2].toString()};
    std::vector<int> padIds;
    for (const SqlRow& r : rows) {
        const Money rate = AmountOf(r[6]);
        const int qty = r[5].toInt();
        loaded.Pads.push_back({r[3].toInt(), r[4].toInt(), qty, rate, rate * qty, r[7].toInt()});
        padIds.push_back(r[7].toInt());
    }
    // Tested with 0 as the number to leave out, as RefuseMoved does, so Moved agrees with what
    // save and delete will check.
    loaded.Moved = !IsPadListFree(db, padIds, 0);
    loaded.Fyear = fyear;
    return loaded;
}

SavedRegistration SaveRegistration(const Session& session, const RegistrationSave& save)
{
    const QSqlDatabase db = session.MainConnection();
    const int fyear = save.Fyear != 0 ? save.Fyear : session.CurrentFyear;
    BillsLock lock(db, session.PostingLockWaitMs);
    RefuseDateOutsideYear(db, fyear, save.Date);
    // The replaced registration is deleted first, so the new pads may reuse its numbers. The
    // overlap test then runs against what remains.
    if (save.Replaces != 0) {
        RefuseMoved(db, fyear, save.Replaces);
        DeleteData(db, fyear, save.Replaces);
    }
    // Each pad is tested against pads registered meanwhile, on any workstation and in any year.
    for (const BillPad& pad : save.Pads)
        if (OverlapsRegisteredPad(db, save.BillId, pad.From, pad.To))
            throw BillRefused(kBillExistsMessage);

    // Even a replacement takes the next number. Because the old rows are already deleted, that
    // gives back the same number when the replaced registration was the highest.
    SavedRegistration saved{NextRegistrationId(db), {}};
    std::vector<SqlRow> bills;
    for (const BillPad& pad : save.Pads)
        bills.push_back({saved.TranId, save.Date, save.BillId, pad.From, pad.To,
                         pad.Rate.ToRupees(), pad.Amount.ToRupees(), pad.Qty, save.Remarks, fyear});
    // The loop below pairs PadIds[i] with save.Pads[i] by position.
    saved.PadIds = InsertNumberedRows(
        db, "TblBill", "PADID",
        {"TranID", "date", "billID", "From", "To", "rate", "amount", "qty", "remarks", "Fyear"},
        bills);
    std::vector<SqlRow> stock;
    // Each stock row carries the registration number, the new pad id and the pad's bill count as
    // PADCAPACITY.
    for (size_t i = 0; i < save.Pads.size(); ++i)
        stock.push_back({saved.TranId, saved.PadIds[i], save.Pads[i].From, save.Pads[i].To,
                         save.Pads[i].Qty, fyear});
    InsertNumberedRows(db, "tblBillStock", "ID",
                       {"TRANID", "PADID", "From", "To", "PADCAPACITY", "Fyear"}, stock);
    // Commit comes after the TblBill and stock rows are both written.
    lock.Commit();
    return saved;
}

void DeleteRegistration(const Session& session, int tranId, int fyear)
{
    const QSqlDatabase db = session.MainConnection();
    if (fyear == 0)
        fyear = session.CurrentFyear;
    BillsLock lock(db, session.PostingLockWaitMs);
    // Moved pads are refused before DeleteData, which in turn refuses a registration that is gone.
    RefuseMoved(db, fyear, tranId);
    DeleteData(db, fyear, tranId);
    lock.Commit();
}
