// Voucher numbers.
#include "vouchers/Numbering.h"

#include "admin/BranchLines.h"
#include "db/Dialect.h"
#include "db/OfficeSchema.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>

namespace {

// Caps the digits SerialValue reads and HighestSerial counts; 18 decimal digits stay below the
// qint64 maximum, so value * 10 + digit cannot overflow.
constexpr int kSerialDigits = 18;

// The class condition and its values: year, letter and, when given, the branch's lines (the
// head office's also those of no listed branch: BranchLines).
QString ClassCondition(const QSqlDatabase& db, std::optional<int> branch, SqlParams& params,
                       int fyear, QChar letter)
{
    // Values go in placeholder order, year then letter, before any branch values that Condition
    // appends; callers such as VoucherWithSerial add their own values after this returns.
    params << fyear << QString(letter);
    QString sql = "Fyear = ? AND VC = ?";
    if (branch)
        sql += BranchLinesOf(db, *branch).Condition("Bid", params);
    return sql;
}

int NextInYear(const Session& session, const QString& table, const QString& column, int empty)
{
    // max() over no rows still gives one row with a Null value, so a year with none falls to the
    // empty value the caller passes.
    const QVariant max = ScalarSql(session.MainConnection(),
                                   "SELECT max(" + column + ") FROM " + table + " WHERE Fyear = ?",
                                   {session.CurrentFyear});
    return max.isValid() && !max.isNull() ? max.toInt() + 1 : empty;
}

} // namespace

qint64 SerialValue(const QString& serial)
{
    qint64 value = 0;
    // Reads leading digits only: "12abc" stops at 'a' and gives 12, "abc" gives 0, and a 25-digit
    // text counts just its first 18 digits.
    for (int i = 0; i < serial.size() && i < kSerialDigits; ++i) {
        const QChar c = serial[i];
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

QString FormatSerial(qint64 value, SerialForm form)
{
    // The field width is a minimum padded with zeros: 7 gives "0007" and 12345 stays "12345";
    // width 0 pads nothing, so 7 gives "7".
    return QString("%1").arg(value, form == SerialForm::FourDigits ? 4 : 0, 10, QChar('0'));
}

int SerialWidth()
{
    // Read from the catalogue on the first call and kept for the life of the process.
    static const int width = ColumnWidth("Master", "Vno");
    return width;
}

qint64 HighestSerial()
{
    // FormatSerial writes a value of four digits or more as its digits; values are read from
    // at most kSerialDigits of them.
    qint64 highest = 1;
    // For a width of 6 this gives 10^6 - 1 = 999999; a width above 18 still counts only 18 digits.
    for (int i = 0; i < std::min(SerialWidth(), kSerialDigits); ++i)
        highest *= 10;
    return highest - 1;
}

bool TypedSerialFits(const QString& typed)
{
    const QString serial = typed.trimmed();
    // Strictly below: with width 4, "9998" passes but "9999" fails, since the serial numbered
    // after it, 10000, would need five characters.
    return serial.size() <= SerialWidth() && SerialValue(serial) < HighestSerial();
}

QString SerialTooLongMessage(const QString& typed)
{
    return kSerialTooLongMessage.arg(typed.trimmed(), QString::number(SerialWidth()));
}

bool TypedSerialIsDigits(const QString& typed)
{
    const QString serial = typed.trimmed();
    return !serial.isEmpty() &&
           std::all_of(serial.begin(), serial.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

InputCheck CheckTypedSerial(const QString& typed, const QString& box)
{
    // Text that is not digits is refused before the fit test. An empty box passes the fit, since
    // its length is 0 and its value is 0.
    if (!typed.trimmed().isEmpty() && !TypedSerialIsDigits(typed))
        return InputCheck::Fail(kBadSerialMessage.arg(typed.trimmed()), box, PromptIcon::Critical);
    if (TypedSerialFits(typed))
        return InputCheck::Pass();
    return InputCheck::Fail(SerialTooLongMessage(typed), box, PromptIcon::Critical);
}

int GetNextVoucherNo(const Session& session, const QString& table, const QString& column)
{
    return NextInYear(session, table, column, 2);
}

int GetNextPONo(const Session& session, const QString& table, const QString& column)
{
    return NextInYear(session, table, column, 1);
}

qint64 GetNextVno(const Session& session, QChar classLetter)
{
    return NextClassSerial(session.MainConnection(), session.CurrentFyear, classLetter,
                           session.OptionMergeAllBranches
                               ? std::nullopt
                               : std::optional<int>(session.CurrentBranchId));
}

qint64 NextClassSerial(const QSqlDatabase& db, int fyear, QChar classLetter,
                       std::optional<int> branch)
{
    SqlParams params;
    const QVariant max = ScalarSql(
        db, "SELECT " + HighestClassSerialSql(db, fyear, classLetter, branch, params), params);
    // A Null subquery means the class has no serial yet, so the count starts from 0 and the first
    // serial is 1.
    return (max.isValid() && !max.isNull() ? max.toLongLong() : 0) + 1;
}

QString NextSerialToWrite(const QSqlDatabase& db, int fyear, QChar classLetter,
                          std::optional<int> branch, SerialForm form)
{
    const qint64 next = NextClassSerial(db, fyear, classLetter, branch);
    // The check comes before formatting so that a serial wider than Master.Vno is never produced;
    // RefuseFullClass always throws.
    if (next > HighestSerial())
        RefuseFullClass(db, fyear, classLetter, branch);
    return FormatSerial(next, form);
}

void RefuseFullClass(const QSqlDatabase& db, int fyear, QChar classLetter,
                     std::optional<int> branch)
{
    SqlParams params;
    const QString where = ClassCondition(db, branch, params, fyear, classLetter);
    const auto highest =
        RowsSql(db,
                "SELECT Voucher_No, Vno FROM Master WHERE " + where + " ORDER BY " +
                    DialectOf(db).SerialValueSql("Vno") + " DESC, Voucher_No LIMIT 1",
                params);
    // With no row at all the message names voucher 0 and an empty serial.
    const SqlRow row = highest.empty() ? SqlRow{0, QString()} : highest.front();
    throw PostingRefused(kClassFullMessage.arg(QString(classLetter), row.at(0).toString(),
                                               VoucherRef(classLetter, row.at(1).toString()),
                                               QString::number(SerialWidth())));
}

QString HighestClassSerialSql(const QSqlDatabase& db, int fyear, QChar classLetter,
                              std::optional<int> branch, SqlParams& params)
{
    // Spelled as the serial indexes spell it, so that the highest is one index step.
    const QString value = DialectOf(db).SerialValueSql("Vno");
    const QString where = ClassCondition(db, branch, params, fyear, classLetter);
    return "(SELECT " + value + " FROM Master WHERE " + where + " ORDER BY " + value +
           " DESC LIMIT 1)";
}

QString FormatSerialSql(const QString& value, SerialForm form)
{
    if (form == SerialForm::Digits)
        return "CAST(" + value + " AS text)";
    // SQL form of FormatSerial's four digits: 7 becomes 10007, then "10007", and substr from the
    // second character gives "0007"; 12345 is cast as it is.
    return "CASE WHEN " + value + " < 10000 THEN substr(CAST(10000 + " + value +
           " AS text), 2) ELSE CAST(" + value + " AS text) END";
}

int VoucherWithSerial(const QSqlDatabase& db, int fyear, QChar classLetter,
                      std::optional<int> branch, qint64 serial, int exceptVoucherNo)
{
    SqlParams params;
    const QString where = ClassCondition(db, branch, params, fyear, classLetter);
    // The serial and the excluded number follow the class values, matching the two placeholders
    // added after the condition.
    params << serial << exceptVoucherNo;
    const QVariant found =
        ScalarSql(db,
                  "SELECT Voucher_No FROM Master WHERE " + where + " AND " +
                      DialectOf(db).SerialValueSql("Vno") + " = ? AND Voucher_No <> ? LIMIT 1",
                  params);
    return found.isValid() && !found.isNull() ? found.toInt() : 0;
}

int GetVoucherFyear(const QSqlDatabase& db, int voucherNo, const QString& date)
{
    // When several rows match, even from different years, the year of the row with the lowest
    // Index_Rec is taken.
    const QVariant fyear = ScalarSql(db,
                                     "SELECT Fyear FROM Master WHERE Voucher_No = ? AND Date = ? "
                                     "ORDER BY Index_Rec LIMIT 1",
                                     {voucherNo, date});
    return fyear.isValid() && !fyear.isNull() ? fyear.toInt() : 0;
}

MasterDateRange GetMasterDateRange(const Session& session)
{
    MasterDateRange range{session.WorkingDate, session.WorkingDate};
    const auto rows = RowsSql(session.MainConnection(), "SELECT max(Date), min(Date) FROM Master");
    // On an empty Master, max(Date) gives a Null row, so both working-date defaults stay.
    if (!rows.empty() && !rows.front().at(0).isNull()) {
        range.Last = rows.front().at(0).toString();
        range.First = rows.front().at(1).toString();
    }
    return range;
}
