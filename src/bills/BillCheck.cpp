// The single bill check.
#include "bills/BillCheck.h"

#include "bills/BillLedger.h"
#include "bills/BillRecords.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"

#include <QRegularExpression>

namespace {

const QString kShortRule = QString(45, '=');
const QString kLongRule = QString(58, '=');

// The counter of a voucher: the first line's CID that is not 0; 0 when none.
int GetCIDFromV(const QSqlDatabase& db, int voucherNo, int fyear)
{
    // The line with the lowest Index_Rec and a nonzero CID decides; if the voucher has no such
    // line, the result is 0.
    const QVariant cid = ScalarSql(db,
                                   "SELECT CID FROM Master WHERE Voucher_No = ? AND Fyear = ? AND "
                                   "CID <> 0 ORDER BY Index_Rec LIMIT 1",
                                   {voucherNo, fyear});
    return cid.isValid() && !cid.isNull() ? cid.toInt() : 0;
}

// The cancelled text is a comma list: with "5, 7", bill 7 counts as cancelled; blank parts are
// skipped.
bool IsCancelled(const QString& cancelled, qint64 billNo)
{
    for (const QString& part : cancelled.split(','))
        if (!part.trimmed().isEmpty() && part.trimmed().toLongLong() == billNo)
            return true;
    return false;
}

} // namespace

namespace bills {

QString DetectError(const QString& text)
{
    QString result;
    QString run;
    bool inNumber = false;
    bool separatorWritten = false;
    // Blanks are removed before the scan, so "1 2" reads as 12.
    const QString typed = QString(text).remove(' ');
    for (const QChar c : typed) {
        if (c.isDigit()) {
            run += c;
            inNumber = true;
            separatorWritten = false;
        } else if (inNumber && !separatorWritten) {
            result += run + ',';
            run.clear();
            inNumber = false;
            separatorWritten = true;
        }
    }
    // When the text ends in digits, the last run is added; tracing "12 - 15 ," gives "12,15,",
    // whose trailing comma is chopped below.
    if (!separatorWritten)
        result += run;
    if (result.isEmpty())
        return result;
    // A trailing "," or a last number of zeros only goes.
    static const QRegularExpression zeroTail("(^|,)0*$");
    // For example, "12," loses its comma and "0" becomes empty.
    if (result.endsWith(',') || zeroTail.match(result).hasMatch())
        result.chop(1);
    return result;
}

std::optional<QChar> BillNoKey(const QString& text, int caret, QChar key)
{
    if (key.isDigit())
        return key;
    if (key == '-' || key == ',') {
        // Both neighbours of the caret are checked so that no empty item forms; with text "12",
        // caret 2 and key "-", the result is ","; at caret 0 nothing goes in.
        const bool afterComma = caret > 0 && text.at(caret - 1) == ',';
        const bool beforeComma = caret < text.size() && text.at(caret) == ',';
        if (caret == 0 || afterComma || beforeComma)
            return std::nullopt;
        return QChar(',');
    }
    return std::nullopt;
}

} // namespace bills

BillAnswer CheckBill(const QSqlDatabase& db, const BillCheckQuery& query)
{
    // The answer opens with the type line and the rules; a range that holds the number appends its
    // lines and returns at once.
    BillAnswer answer{{query.TypeText, " "}, {kShortRule, kLongRule}};
    const qint64 n = query.BillNo;
    if (n != 0 && !query.Accounts.empty()) {
        // The bill number is bound first to match the bFrom placeholder, and the account values
        // follow it in the IN list.
        SqlParams params{n};
        const QString marks = BindList(params, query.Accounts);
        for (const SqlRow& r : RowsSql(db,
                                       "SELECT r.bFrom, r.bTo, r.bDate, r.Vno, r.bCancel, "
                                       "r.Fyear FROM BillRecord r WHERE r.bFrom <= ? AND "
                                       "r.Accode IN (" +
                                           marks + ") AND " + RecordVoucherHoldsAmount("r") +
                                           " ORDER BY r.bFrom, r.Fyear, r.Vno",
                                       params)) {
            // Ranges come ordered by bFrom, and one that ends below the number is passed over;
            // with ranges 1–50 and 51–100 and number 60, the first is skipped and the second
            // answers.
            if (n > r[1].toLongLong())
                continue;
            // The counter is the one on the range's voucher in the range's own year.
            const int counter = GetCIDFromV(db, r[3].toInt(), r[5].toInt());
            answer.insert(
                answer.end(),
                {{"k|fKt /l;b g+=", QString::number(n)},
                 {kShortRule, kLongRule},
                 {"af^ k|fKt ePsf]", GetFieldValue(db, "tblCounter", "Name", "SN", counter)},
                 {"k|fKt ePsf] ldlt", r[2].toString()},
                 {"ef}r/ g+=", r[3].toString()},
                 {"s}lkmot", IsCancelled(r[4].toString(), n) ? "/$ ul/Psf]" : "cfDbfgL af+w]sf]"},
                 {" ", " "}});
            return answer;
        }
    }
    // Reached when the number is 0, when no accounts are ticked, or when no range holds the
    // number.
    answer.push_back(
        {"/l;b g+= " + QString::number(n) + " k|fKt ePsf] %}g", query.CounterName + " af^"});
    return answer;
}
