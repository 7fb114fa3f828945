// Loading a posted journal voucher back into the journal window.
#include "vouchers/VoucherLoading.h"

#include "accounts/AccountLookups.h"
#include "admin/BranchLines.h"
#include "admin/Branches.h"
#include "db/Dialect.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "text/TextMatch.h"
#include "vouchers/AccountPicker.h"
#include "vouchers/JournalEditRules.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// What an untouched or zeroed date box holds: no date filter.
const QString kBlankDateMask = QString::fromUtf8("====\u00F7==\u00F7==");
const QString kZeroDate = QString::fromUtf8("0000\u00F700\u00F700");

// Only a SQL null takes whenNull; a stored empty text stays empty.
QString TextOr(const QVariant& value, const QString& whenNull)
{
    return value.isNull() ? whenNull : value.toString();
}

} // namespace

VoucherPickLists LoadVoucherNo(const QSqlDatabase& db, const Session& session, const QString& date,
                               QChar classLetter)
{
    // The year's lines of the class in the branch through the class-serial index; lines on
    // accounts only (a condition, so that no engine reads Master account by account from the
    // chart), none of the opening balance or the inventory windows. Grouped before the order,
    // so that the serial value is taken once per voucher.
    SqlParams params{session.CurrentFyear, QString(classLetter)};
    // The parameters are added in placeholder order: year, class, whatever the branch condition
    // adds, the six excluded types, then the date.
    QString sql = "SELECT m.Vno, m.Voucher_No FROM Master m WHERE m.Fyear = ? AND m.VC = ?" +
                  BranchLinesOf(db, session.CurrentBranchId).Condition("m.Bid", params) +
                  " AND m.Vtype NOT IN (?, ?, ?, ?, ?, ?) "
                  "AND EXISTS (SELECT 1 FROM Acc a WHERE a.Accode = m.Code)";
    // Six placeholders: the opening balance type, then the five inventory types.
    params << kOpeningBalanceType;
    for (const QString& type : kInventoryTypes)
        params << type;
    // Only these two exact texts skip the filter; any other text, even a partly typed date, is
    // matched as it stands.
    if (date != kBlankDateMask && date != kZeroDate) {
        sql += " AND m.Date = ?";
        params << date;
    }
    // A voucher comes back once for each distinct serial text its lines hold.
    sql += " GROUP BY m.Vno, m.Voucher_No";

    // Ordered here by each serial's value, worked out once per voucher: an engine sorting on
    // the value's expression matches a pattern against every serial it compares. Serials of
    // one value follow in the engines' byte order of their texts (a missing serial first),
    // then by number.
    struct Picked {
        qint64 Value;
        // False for a null Vno, so a missing serial sorts before a present one of the same value.
        bool HasSerial;
        // The UTF-8 bytes give the byte order of the texts, which QString's own comparison does
        // not follow.
        QByteArray Bytes;
        QString Serial;
        int Number;
    };
    std::vector<Picked> picked;
    QSqlQuery q = RunSql(db, sql, params);
    while (NextRow(q)) {
        const QVariant serial = q.value(0);
        const QString text = serial.toString();
        picked.push_back(
            {SerialValue(text), !serial.isNull(), text.toUtf8(), text, q.value(1).toInt()});
    }
    // std::tie compares field by field, so values 9 and 10 put 9 first whatever their texts, and
    // only equal values look at the serial, then the bytes, then the number.
    const auto key = [](const Picked& p) {
        return std::tie(p.Value, p.HasSerial, p.Bytes, p.Number);
    };
    std::sort(picked.begin(), picked.end(),
              [&key](const Picked& a, const Picked& b) { return key(a) < key(b); });

    VoucherPickLists lists;
    for (const Picked& p : picked) {
        // Serials and Numbers are filled together, so an index in one names the same voucher in
        // the other.
        lists.Serials << AsciiUpper(p.Serial);
        lists.Numbers << p.Number;
    }
    return lists;
}

int GetV(const QSqlDatabase& db, const Session& session, const QString& serial, QChar classLetter)
{
    const qint64 value = SerialValue(serial.trimmed());
    // A typed value of 0, such as "00", never runs the query and gives 0, as a serial without a
    // voucher does.
    if (value == 0)
        return 0;
    // Class, year and value fill the WHERE placeholders; the branch test's own parameters follow
    // for the ORDER BY.
    SqlParams params{QString(classLetter), session.CurrentFyear, value};
    const QString ownBranch = BranchLinesOf(db, session.CurrentBranchId).Test("Bid", params);
    // The branch is not in the WHERE, so another branch's voucher is still found. The CASE only
    // puts the current branch's line first, and Index_Rec then picks one line.
    const QVariant number =
        ScalarSql(db,
                  "SELECT Voucher_No FROM Master WHERE VC = ? AND Fyear = ? AND " +
                      DialectOf(db).SerialValueSql("Vno") + " = ? ORDER BY CASE WHEN " + ownBranch +
                      " THEN 0 ELSE 1 END, Index_Rec LIMIT 1",
                  params);
    // An invalid QVariant means no line matched, which gives 0.
    return number.isValid() ? number.toInt() : 0;
}

std::optional<QString> LoadVoucherSN(const QSqlDatabase& db, const Session& session, int voucherNo)
{
    // The voucher number comes first, then whatever the branch condition adds, then the year, in
    // the order of the placeholders.
    SqlParams params{voucherNo};
    const QString branch = BranchLinesOf(db, session.CurrentBranchId).Condition("Bid", params);
    params << session.CurrentFyear;
    // The serial shown is the one on the lowest Rec_No line, with Index_Rec breaking ties.
    QSqlQuery q = RunSql(db,
                         "SELECT Vno FROM Master WHERE Voucher_No = ?" + branch +
                             " AND Fyear = ? ORDER BY Rec_No, Index_Rec LIMIT 1",
                         params);
    if (!NextRow(q))
        return std::nullopt;
    return q.value(0).toString();
}

std::optional<LoadedVoucher> LoadVoucher(const QSqlDatabase& db, const Session& session,
                                         int voucherNo)
{
    // Number 0 is the opening-balance voucher (kOpeningVoucherNo), which this window never loads.
    if (voucherNo == 0)
        return std::nullopt;
    // These names index the SELECT's columns in order; a column added to the query must be added
    // here at the same place.
    enum {
        Code,
        AcName,
        RecNo,
        Vno,
        Debit,
        Credit,
        Particular,
        Remarks,
        Date,
        ChequeNo,
        Vtype,
        BillNo,
        CBillNo,
        Bid,
        Cid,
        PaidTo,
        Uid,
        Vc,
        CareOf,
        ClaimR,
        ACode,
        Status
    };
    // The fingerprint first: a change committed before the rows are read refuses the save.
    const RowsFingerprint fingerprint =
        ReadRowsFingerprint(db, StoredRows::VoucherLines, session.CurrentFyear, voucherNo);
    SqlParams params{voucherNo};
    // The inner join leaves out any line whose Code has no Acc row.
    const QString ofBranch = BranchLinesOf(db, session.CurrentBranchId).Condition("m.Bid", params);
    params << session.CurrentFyear;
    const std::vector<SqlRow> rows =
        RowsSql(db,
                "SELECT a.Accode, a.Name, m.Rec_No, m.Vno, m.Debit, m.Credit, m.Particular, "
                "m.Remarks, m.Date, m.ChequeNo, m.Vtype, m.BillNo, m.CBillNo, m.Bid, m.CID, "
                "m.PaidTo, m.UID, m.VC, m.CareOf, m.ClaimR, m.aCode, m.Status "
                "FROM Acc a INNER JOIN Master m ON a.Accode = m.Code "
                "WHERE m.Voucher_No = ?" +
                    ofBranch + " AND m.Fyear = ? ORDER BY m.Index_Rec",
                params);
    if (rows.empty())
        return std::nullopt;

    LoadedVoucher loaded;
    JournalVoucher& v = loaded.Voucher;
    // The voucher's boxes come from its first line by Index_Rec.
    const SqlRow& first = rows.front();
    v.Mode = VoucherMode::Edit;
    v.VoucherNo = voucherNo;
    v.LoadedVno = first.at(Vno).toString();
    v.TypedVno = v.LoadedVno;
    v.LoadedRows = fingerprint;
    v.Vtype = first.at(Vtype).toString();
    v.Date = first.at(Date).toString();
    v.Remarks = first.at(Remarks).toString();
    // A null PaidTo shows "===" in the window.
    v.PaidTo = TextOr(first.at(PaidTo), "===");
    v.ChequeNo = first.at(ChequeNo).toString();
    v.AccountOf = first.at(ACode).toInt();
    v.CounterId = first.at(Cid).toInt();
    v.BranchId = first.at(Bid).toInt();
    const QString vc = first.at(Vc).toString();
    // An empty VC becomes a null QChar.
    loaded.VC = vc.isEmpty() ? QChar() : vc.front();
    loaded.BillNo = first.at(BillNo).toString();
    loaded.PosterUid = first.at(Uid).toInt();
    const std::optional<ListEntry> branch = FindListEntry(db, kBranchTable, v.BranchId);
    loaded.BranchName = branch ? branch->Name : QString();
    loaded.CounterName = GetFieldValue(db, kCounterTable, "Name", "SN", v.CounterId);
    // An AccountOf of 0 gives an empty name without a lookup.
    loaded.AccountOfName = v.AccountOf != 0 ? GetAccountName(db, v.AccountOf) : QString();

    for (const SqlRow& row : rows) {
        JournalLine line;
        line.Code = row.at(Code).toInt();
        line.Debit = AmountOf(row.at(Debit));
        line.Credit = AmountOf(row.at(Credit));
        line.Particular = row.at(Particular).toString();
        line.CareOf = row.at(CareOf).toInt();
        // Null bill numbers load as "0".
        line.BillNo = TextOr(row.at(BillNo), "0");
        line.CBillNo = TextOr(row.at(CBillNo), "0");
        line.StoredClaimR = row.at(ClaimR).toInt();
        // A line with a zero debit counts as a credit line, so a line zeroed by a cancel shows on
        // the credit side.
        const LineSide side = line.Debit.IsZero() ? LineSide::Credit : LineSide::Debit;
        loaded.Views.push_back({row.at(RecNo).toInt(), row.at(AcName).toString(), side});
        v.Lines.push_back(std::move(line));
        const QString status = row.at(Status).toString();
        // Each status is kept once, in the order of first appearance.
        if (!loaded.Statuses.contains(status))
            loaded.Statuses << status;
    }
    // A type and statuses that JournalMaySave refuses open the voucher read-only.
    loaded.ReadOnly = !JournalMaySave(v.Vtype, loaded.Statuses);
    return loaded;
}

VoucherPick PickBySerial(const QSqlDatabase& db, const Session& session, const QString& text,
                         const VoucherPickLists& lists, QChar classLetter)
{
    VoucherPick pick;
    // Text of spaces only gets the message, since only a truly empty text stays silent.
    if (text.trimmed().isEmpty() || GetItem(text, lists.Serials) < 0) {
        if (!text.isEmpty())
            pick.Message = kNotValidVoucherNoMessage;
        return pick;
    }
    // A serial whose value finds no voucher leaves the pick Emptied with no message.
    pick.VoucherNo = GetV(db, session, text, classLetter);
    if (pick.VoucherNo == 0)
        return pick;
    pick.Voucher = LoadVoucher(db, session, pick.VoucherNo);
    if (pick.Voucher)
        pick.Outcome = PickOutcome::Loaded;
    else
        pick.Message = kVoucherNotFoundMessage;
    return pick;
}

VoucherPick PickByNumber(const QSqlDatabase& db, const Session& session, const QString& text,
                         const VoucherPickLists& lists)
{
    VoucherPick pick;
    // The numbers become text so that GetItem can match a prefix, as it does for serials.
    QStringList numbers;
    numbers.reserve(lists.Numbers.size());
    for (int n : lists.Numbers)
        numbers << QString::number(n);
    // A typed "1" begins "12" in the list, so it passes here, and voucher 1 is the one tried.
    const int at = GetItem(text, numbers);
    if (at < 0) {
        pick.Message = kNotValidSerialNoMessage;
        return pick;
    }
    // The text only has to begin a number of the list; the voucher is the one it names.
    pick.VoucherNo = text.trimmed().toInt();
    // Only whether a serial exists matters here; the serial itself is dropped, and a number
    // without rows leaves the window Unchanged rather than emptied.
    if (!LoadVoucherSN(db, session, pick.VoucherNo)) {
        pick.Outcome = PickOutcome::Unchanged;
        return pick;
    }
    pick.Voucher = LoadVoucher(db, session, pick.VoucherNo);
    pick.Outcome = pick.Voucher ? PickOutcome::Loaded : PickOutcome::Unchanged;
    return pick;
}
