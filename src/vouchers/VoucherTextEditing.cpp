// The voucher-text editor's reads and its update.
#include "vouchers/VoucherTextEditing.h"

#include "db/PostingLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "vouchers/CounterName.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherKinds.h"

#include <set>
#include <utility>

namespace {

// These rules fill the four list columns: serial, details, debit and credit.
const QString kRuleSerial = QStringLiteral("=========");
const QString kRuleDetails = QString(78, '=');
const QString kRuleAmount = QString(36, '=');

// An empty box is written as empty text, never as Null.
QString Written(const QString& text)
{
    // A default-constructed QString is null; it is written as "" so that the column stores empty
    // text.
    return text.isNull() ? QStringLiteral("") : text;
}

QString Amount(Money m)
{
    return m.ToText(QStringLiteral("0.00"));
}

} // namespace

QStringList VoucherDates(const QSqlDatabase& db, int fyear)
{
    QStringList dates;
    for (const SqlRow& row : RowsSql(db,
                                     "SELECT Date FROM Master WHERE Fyear = ? AND "
                                     "Vtype <> 'Opening Balance' GROUP BY Date ORDER BY Date DESC",
                                     {fyear}))
        dates << row.at(0).toString();
    return dates;
}

std::vector<VoucherOfDate> VouchersOfDate(const QSqlDatabase& db, int fyear, const QString& date)
{
    std::vector<VoucherOfDate> vouchers;
    // Grouping on VC and Vno as well lists a voucher once per distinct class and serial pair among
    // its lines.
    for (const SqlRow& row : RowsSql(db,
                                     "SELECT Voucher_No, VC, Vno FROM Master WHERE Date = ? AND "
                                     "Fyear = ? GROUP BY Voucher_No, VC, Vno ORDER BY Voucher_No",
                                     {date, fyear}))
        vouchers.push_back({row.at(0).toInt(), row.at(1).toString() + row.at(2).toString()});
    return vouchers;
}

VoucherTextData LoadVoucherTexts(const QSqlDatabase& db, int fyear, int voucherNo)
{
    VoucherTextData data;
    // The fingerprint is taken before the texts so that UpdateVoucherTexts can refuse an update
    // once the rows have changed since this read.
    data.LoadedRows = ReadRowsFingerprint(db, StoredRows::VoucherLines, fyear, voucherNo);
    // The inner join drops any line whose Code has no account in Acc, so those lines neither show
    // nor supply the texts.
    const auto rows =
        RowsSql(db,
                "SELECT Acc.Name, Master.Vno, Master.ChequeNo, Master.Remarks, "
                "Master.PaidTo, Master.Debit, Master.Credit, Master.CID FROM Acc "
                "INNER JOIN Master ON Acc.Accode = Master.Code WHERE "
                "Master.Voucher_No = ? AND Master.Fyear = ? ORDER BY Master.Index_Rec",
                {voucherNo, fyear});
    // When no line is found, Found stays false and the fingerprint is still returned.
    if (rows.empty())
        return data;
    const SqlRow& first = rows.front();
    data.Found = true;
    // The query's column order differs from the struct's: Vno 1, ChequeNo 2, PaidTo 4, Remarks 3
    // and CID 7 fill Vno, ChequeNo, PaidTo, Remarks and CounterId.
    data.Texts = {first.at(1).toString(), first.at(2).toString(), first.at(4).toString(),
                  first.at(3).toString(), first.at(7).toInt()};
    data.CounterName = GetCounterName(db, data.Texts.CounterId);
    for (const SqlRow& row : rows)
        data.Lines.push_back({row.at(0).toString(), AmountOf(row.at(5)), AmountOf(row.at(6))});
    return data;
}

std::vector<QStringList> VoucherTextListRows(const std::vector<VoucherTextLine>& lines)
{
    std::vector<QStringList> rows;
    Money debit;
    Money credit;
    int n = 0;
    for (const VoucherTextLine& line : lines) {
        const QString mark =
            line.Debit > Money() ? QStringLiteral("*]= ") : QStringLiteral("qm]= ");
        // The serial is padded to two digits: 1 gives "01", 12 gives "12", and 100 gives "100".
        rows.push_back({QString("%1").arg(++n, 2, 10, QChar('0')), mark + line.AccountName,
                        Amount(line.Debit), Amount(line.Credit)});
        debit += line.Debit;
        credit += line.Credit;
    }
    const QStringList rule = {kRuleSerial, kRuleDetails, kRuleAmount, kRuleAmount};
    rows.push_back(rule);
    // The total row sums every line's debit and credit, and it sits between two rule rows.
    rows.push_back({QStringLiteral(" "), QStringLiteral("hDdf"), Amount(debit), Amount(credit)});
    rows.push_back(rule);
    return rows;
}

QString EditedSerialText(const QString& typed)
{
    // Only the value of the typed text is kept, and it is then written in the standard serial
    // form.
    return FormatSerial(SerialValue(typed.trimmed()));
}

void UpdateVoucherTexts(const Session& session, int voucherNo, const RowsFingerprint& loadedRows,
                        const VoucherTexts& loaded, const VoucherTexts& texts)
{
    // Only what the user changed is written; every other text keeps each line's own value.
    const bool serialTyped = SerialValue(texts.Vno.trimmed()) != SerialValue(loaded.Vno.trimmed());
    if (serialTyped && !TypedSerialFits(texts.Vno))
        throw PostingRefused(SerialTooLongMessage(texts.Vno));
    const int fyear = session.CurrentFyear;
    // The serial is formatted even when it is unchanged, but it is written and checked only when
    // serialTyped is true.
    const QString serial = EditedSerialText(texts.Vno);
    const qint64 value = SerialValue(serial);
    QStringList columns;
    SqlParams params;
    // Each changed text adds "column = ?" and its value together, so the SET clause and the
    // parameters stay aligned. The WHERE values are appended after all of them.
    const auto change = [&](bool changed, const char* column, const QVariant& written) {
        if (!changed)
            return;
        columns << QString(column) + " = ?";
        params << written;
    };
    change(serialTyped, "Vno", serial);
    change(texts.ChequeNo != loaded.ChequeNo, "ChequeNo", Written(texts.ChequeNo));
    change(texts.PaidTo != loaded.PaidTo, "PaidTo", Written(texts.PaidTo));
    change(texts.Remarks != loaded.Remarks, "Remarks", Written(texts.Remarks));
    change(texts.CounterId != loaded.CounterId, "CID", texts.CounterId);

    // Everything below runs under the posting lock. The check for changed rows, the serial check
    // and the update see one state.
    PostingLock lock(session);
    const QSqlDatabase& db = lock.Db();
    // This refuses the update when the voucher's rows no longer match those read by
    // LoadVoucherTexts.
    RefuseChangedRows(db, StoredRows::VoucherLines, fyear, voucherNo, loadedRows);
    // The classes and branches the voucher's lines stand in, and whether the serial changes.
    std::set<std::pair<QString, int>> places;
    bool changed = false;
    for (const SqlRow& row : RowsSql(db,
                                     "SELECT VC, Bid, Vno FROM Master WHERE Voucher_No = ? "
                                     "AND Fyear = ?",
                                     {voucherNo, fyear})) {
        places.insert({row.at(0).toString(), row.at(1).toInt()});
        // changed becomes true when any line's stored serial value differs from the new value. If
        // every line already holds it, no uniqueness check runs.
        changed = changed || SerialValue(row.at(2).toString()) != value;
    }
    if (serialTyped && changed) {
        for (const auto& [vc, bid] : places) {
            // Lines with no class are skipped by the uniqueness check.
            if (vc.isEmpty())
                continue;
            const QChar letter = vc.front();
            // With all branches merged, the serial must be free across every branch. Otherwise it
            // must be free only in this line's branch.
            const std::optional<int> branch =
                session.OptionMergeAllBranches ? std::nullopt : std::optional<int>(bid);
            // A nonzero result is the number of another voucher that already holds this serial.
            if (const int other = VoucherWithSerial(db, fyear, letter, branch, value, voucherNo))
                throw PostingRefused(
                    kSerialTakenMessage.arg(VoucherRef(letter, serial)).arg(other));
        }
    }
    // When nothing was changed, the function returns before any write or commit.
    if (columns.isEmpty())
        return;
    params << voucherNo << fyear;
    RunSql(db, "UPDATE Master SET " + columns.join(", ") + " WHERE Voucher_No = ? AND Fyear = ?",
           params);
    // The commit comes only after the update. Any throw above leaves the update uncommitted.
    lock.Commit();
}
