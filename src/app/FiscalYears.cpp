// Fiscal years.
#include "app/FiscalYears.h"

#include "db/PostingLock.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "db/Transaction.h"

#include <algorithm>
#include <utility>

namespace {
const QChar kDiv(0x00F7);
// A change of a year's dates waits for a posting as long as a posting waits for another.
constexpr int kYearChangeLockWaitMs = 10000;

QString UsingColumn()
{
    return QuoteName("Using");
}

// Another year (not `exceptSn`) already has this name.
bool IsNameTaken(const QSqlDatabase& db, const QString& name, int exceptSn)
{
    return ScalarSql(db, "SELECT count(*) FROM YearSetting WHERE FYear = ? AND Sn <> ?",
                     {name, exceptSn})
               .toLongLong() > 0;
}

QString CheckName(const FiscalYearInput& year)
{
    return CheckFiscalYearName(year.Name).Message;
}

void MakeOnlyCurrent(const QSqlDatabase& db, int sn)
{
    RunSql(db, "UPDATE YearSetting SET " + UsingColumn() + " = 0 WHERE Sn <> ?", {sn});
}

// A date with "/" shown as "÷" (rows written by earlier versions use "/"), so that the dates
// of every row compare as texts.
QString Shown(QString date)
{
    return date.replace('/', kDiv);
}

// The year numbered `sn` (0: a year being added, numbered above every other) with these dates
// keeps the numbers in the order of the dates: it begins after the last day of every year
// numbered below it and ends before the first day of every year numbered above it. The
// refusal names the other year whose day it crosses (the latest last day, the earliest first
// day); "" when the order holds.
QString CheckYearOrder(const QSqlDatabase& db, int sn, const FiscalYearInput& year)
{
    const QString from = Shown(year.From);
    const QString to = Shown(year.To);
    std::optional<std::pair<QString, QString>> before; // the other year's last day and name
    std::optional<std::pair<QString, QString>> after;  // its first day and name
    for (const SqlRow& r :
         RowsSql(db, "SELECT Sn, FYear, Dfrom, Dto FROM YearSetting WHERE Sn <> ?", {sn})) {
        const bool below = sn == 0 || r.at(0).toInt() < sn;
        const QString name = Shown(r.at(1).toString());
        const QString first = Shown(r.at(2).toString());
        const QString last = Shown(r.at(3).toString());
        if (below && last >= from && (!before || last > before->first))
            before = {last, name};
        if (!below && first <= to && (!after || first < after->first))
            after = {first, name};
    }
    if (before)
        return kYearBeginsTooEarlyMessage.arg(before->second, before->first);
    if (after)
        return kYearEndsTooLateMessage.arg(after->second, after->first);
    return {};
}

// What a year holds that is dated: each table's rows of the year, their date and number
// columns, and how the refusal names one.
struct DatedRows {
    const char* Table;
    const char* Date;
    const char* Number;
    const char* What; // %1 the number, %2 the date
};
const DatedRows kDatedRows[] = {
    {"Master", "Date", "Voucher_No", "voucher No. %1 dated %2"},
    {"PO", "Date", "PNo", "purchase order No. %1 dated %2"},
    {"BillRecord", "bDate", "Vno", "the bills received in voucher No. %1 dated %2"},
    {"TblBill", "date", "TranID", "bill pad registration No. %1 dated %2"},
    {"TBLTRANSACTION", "date", "tranid", "bill pad issue No. %1 dated %2"},
    {"TblCIB", "date", "tranid", "bill pad issue No. %1 dated %2"},
};

// The first row of the year `sn` (by table, then number and date) dated outside the dates; ""
// when every row lies inside them. The opening voucher (of no year) is no year's.
QString RowOutsideYear(const QSqlDatabase& db, int sn, const QString& from, const QString& to)
{
    for (const DatedRows& t : kDatedRows) {
        const QString date = QuoteName(t.Date);
        const QString number = QuoteName(t.Number);
        const auto rows = RowsSql(db,
                                  "SELECT " + number + ", " + date + " FROM " + QuoteName(t.Table) +
                                      " WHERE Fyear = ? AND (" + date + " < ? OR " + date +
                                      " > ?) ORDER BY " + number + ", " + date + " LIMIT 1",
                                  {sn, from, to});
        if (!rows.empty())
            return QString(t.What).arg(rows.front().at(0).toString(),
                                       Shown(rows.front().at(1).toString()));
    }
    return {};
}

// Whether the stored year's dates differ from these.
bool DatesChanged(const QSqlDatabase& db, int sn, const FiscalYearInput& year)
{
    const auto rows = RowsSql(db, "SELECT Dfrom, Dto FROM YearSetting WHERE Sn = ?", {sn});
    return rows.empty() || Shown(rows.front().at(0).toString()) != Shown(year.From) ||
           Shown(rows.front().at(1).toString()) != Shown(year.To);
}
} // namespace

int GetCurrentFyear(Session& session)
{
    const auto rows =
        RowsSql(session.MainConnection(), "SELECT Sn, FYear, Dfrom, Dto FROM YearSetting WHERE " +
                                              UsingColumn() + " = 1 ORDER BY Sn");
    for (const SqlRow& row : rows) {
        if (row.at(0).isNull())
            continue;
        session.CurrentFyearFrom = row.at(2).toString();
        session.CurrentFyearTo = row.at(3).toString();
        session.CurrentFyearText = row.at(1).toString();
        return row.at(0).toInt();
    }
    return 0;
}

int GetFyearSN(const QSqlDatabase& db, const QString& yearName)
{
    const QVariant sn =
        ScalarSql(db, "SELECT Sn FROM YearSetting WHERE FYear = ? ORDER BY Sn", {yearName});
    return sn.isNull() ? 0 : sn.toInt();
}

QString GetFyearText(const QSqlDatabase& db, int sn)
{
    const QVariant name = ScalarSql(db, "SELECT FYear FROM YearSetting WHERE Sn = ?", {sn});
    return name.isNull() ? QString() : name.toString().replace('/', kDiv);
}

QString FyearInMessage(const QSqlDatabase& db, int sn)
{
    const QVariant name = ScalarSql(db, "SELECT FYear FROM YearSetting WHERE Sn = ?", {sn});
    return name.isNull() ? QString::number(sn) : name.toString().replace(kDiv, '/');
}

bool IsValidFyearText(const QString& text)
{
    if (text.contains('=') || text.size() < 4)
        return false;
    bool ok = false;
    const int year = text.mid(2, 2).toInt(&ok);
    if (!ok)
        return false;
    const QString next = QString("%1").arg(year + 1, 2, 10, QChar('0'));
    return text.left(2) + text.right(2) == text.left(2) + next;
}

bool IsFyearUsed(const QSqlDatabase& db, const QString& table, int sn)
{
    const QVariant v =
        ScalarSql(db, "SELECT FYear FROM " + QuoteName(table) + " WHERE FYear = ?", {sn});
    return v.isValid() && !v.isNull();
}

bool IsDateInFyear(const Session& session, const QString& date)
{
    return session.CurrentFyearFrom <= date && date <= session.CurrentFyearTo;
}

QString DateOutsideYearRefusal(const QSqlDatabase& db, int fyear, const QString& date)
{
    const auto rows =
        RowsSql(db, "SELECT FYear, Dfrom, Dto FROM YearSetting WHERE Sn = ?", {fyear});
    if (rows.empty())
        return kYearGoneMessage;
    const QString from = Shown(rows.front().at(1).toString());
    const QString to = Shown(rows.front().at(2).toString());
    if (from <= date && date <= to)
        return {};
    return kDateOutsideYearMessage.arg(date, Shown(rows.front().at(0).toString()), from, to);
}

void ReloadFyearDates(Session& session)
{
    const auto rows =
        RowsSql(session.MainConnection(), "SELECT FYear, Dfrom, Dto FROM YearSetting WHERE Sn = ?",
                {session.CurrentFyear});
    if (rows.empty())
        return;
    session.CurrentFyearText = rows.front().at(0).toString();
    session.CurrentFyearFrom = rows.front().at(1).toString();
    session.CurrentFyearTo = rows.front().at(2).toString();
}

bool HasPreviousYearData(const Session& session)
{
    const QVariant v = ScalarSql(session.MainConnection(),
                                 "SELECT Fyear FROM Master WHERE Fyear < ? AND Fyear <> 0",
                                 {session.CurrentFyear});
    return v.isValid() && !v.isNull();
}

QString FyearFromDate(const QString& yearName)
{
    return yearName.left(4) + kDiv + "04" + kDiv + "01";
}

QString FyearToDate(const QString& yearName)
{
    return yearName.left(2) + yearName.right(2) + kDiv + "03" + kDiv + "32";
}

std::vector<FiscalYearRow> ListFiscalYears(const QSqlDatabase& db)
{
    std::vector<FiscalYearRow> years;
    for (const SqlRow& r :
         RowsSql(db, "SELECT Sn, FYear, " + UsingColumn() + " FROM YearSetting ORDER BY FYear"))
        years.push_back({r.at(0).toInt(), r.at(1).toString().replace('/', kDiv), IsSet(r.at(2))});
    return years;
}

std::optional<FiscalYearInput> LoadFiscalYear(const QSqlDatabase& db, int sn)
{
    const auto rows = RowsSql(
        db, "SELECT FYear, Dfrom, Dto, " + UsingColumn() + " FROM YearSetting WHERE Sn = ?", {sn});
    if (rows.empty())
        return std::nullopt;
    const SqlRow& r = rows.front();
    return FiscalYearInput{r.at(0).toString().replace('/', kDiv),
                           r.at(1).toString().replace('/', kDiv),
                           r.at(2).toString().replace('/', kDiv), IsSet(r.at(3))};
}

QString AddFiscalYear(const QSqlDatabase& db, const FiscalYearInput& year, int* newSn)
{
    if (const QString m = CheckName(year); !m.isEmpty())
        return m;
    Transaction tx(db);
    if (IsNameTaken(db, year.Name, 0))
        return "Same Record already exists.";
    if (const QString m = CheckYearOrder(db, 0, year); !m.isEmpty())
        return m;
    // Above every year number any table holds: a deleted year's rows never pass to a new one.
    const int sn =
        std::max<long long>(GetNextId(db, "YearSetting", "Sn") - 1, HighestInBooks(db, "Fyear")) +
        1;
    const bool current = year.Current || sn == 1;
    RunSql(db,
           "INSERT INTO YearSetting (Sn, FYear, Dfrom, Dto, " + UsingColumn() +
               ") VALUES (?, ?, ?, ?, ?)",
           {sn, year.Name, year.From, year.To, current ? 1 : 0});
    if (current)
        MakeOnlyCurrent(db, sn);
    tx.Commit();
    if (newSn)
        *newSn = sn;
    return {};
}

QString UpdateFiscalYear(const QSqlDatabase& db, int sn, const FiscalYearInput& year)
{
    if (const QString m = CheckName(year); !m.isEmpty())
        return m;
    // Under the posting lock: no voucher is saved into the year while its dates change, and a
    // save checks the dates as they stand.
    PostingLock tx(db, QString(), kYearChangeLockWaitMs);
    if (IsNameTaken(db, year.Name, sn))
        return "Same Record already exists.";
    if (DatesChanged(db, sn, year)) {
        if (const QString m = CheckYearOrder(db, sn, year); !m.isEmpty())
            return m;
        if (const QString row = RowOutsideYear(db, sn, Shown(year.From), Shown(year.To));
            !row.isEmpty())
            return kYearLeavesRowMessage.arg(row);
    }
    RunSql(db,
           "UPDATE YearSetting SET FYear = ?, Dfrom = ?, Dto = ?, " + UsingColumn() +
               " = ? WHERE Sn = ?",
           {year.Name, year.From, year.To, year.Current ? 1 : 0, sn});
    if (year.Current)
        MakeOnlyCurrent(db, sn);
    tx.Commit();
    return {};
}

QString DeleteFiscalYear(const QSqlDatabase& db, int sn)
{
    if (IsFyearUsed(db, "Master", sn))
        return "Record exists in the selected year.";
    RunSql(db, "DELETE FROM YearSetting WHERE Sn = ?", {sn});
    return {};
}

InputCheck CheckFiscalYearName(const QString& name)
{
    if (name == QString("====") + kDiv + "==" || name == QString("0000") + kDiv + "00")
        return {"Enter valid fiscal year.", "TxtFyear"};
    return {};
}

InputCheck CheckFiscalYearDates(const QString& from, const QString& to)
{
    // "YYYY÷MM÷DD" texts sort as the dates do, day "32" (the month's last day) included.
    if (to < from)
        return {"Enter valid ending date.", "TxtTo"};
    return {};
}
