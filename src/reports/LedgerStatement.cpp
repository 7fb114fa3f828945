// The multi-account statement.
#include "reports/LedgerStatement.h"

#include "accounts/ChartNames.h"
#include "accounts/OpeningBalances.h"
#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"
#include "reports/BalanceQueries.h"
#include "text/BsCalendar.h"

#include <map>

namespace {

// An account of the statement, in sub-ledger and account order.
struct LedgerAccount {
    int Code = 0;
    QString Name;
    // True when the account's sub-ledger is named BankSubLedgerName. It changes the line texts.
    bool Bank = false;
};

// What an account had before the From date.
struct Opening {
    // The count of Master rows before From. The export writes an opening whenever this is above
    // zero, even when Dr equals Cr.
    long long Rows = 0;
    Money Dr;
    Money Cr;
};

struct LedgerLine {
    QString Date;
    int VoucherNo = 0;
    QString Vno;
    QString Vtype;
    Money Debit;
    Money Credit;
    QString Remarks;
    QString Particular;
    QString ChequeNo;
    QString Counter; // the counter's name, " " when Null, "" without a counter
};

// A number as the record set keeps it: plain, no separators, no fixed decimals.
QString Plain(Money amount)
{
    return GeneralNumber(amount.ToRupees());
}

// The side of the running balance, for example dr 500 and cr 500 gives "Nil".
QString LineSide(Money dr, Money cr)
{
    if (dr > cr)
        return QStringLiteral("Dr");
    return dr < cr ? QStringLiteral("Cr") : QStringLiteral("Nil");
}

// Four digits for a serial that reads as a number; any other text as it stands.
QString FourDigits(const QString& number)
{
    // For example " 12 " gives "0012", while "A12" fails to parse and is returned as it stands.
    bool ok = false;
    const qint64 value = number.trimmed().toLongLong(&ok);
    return ok ? CodeText(value, 4) : number;
}

// The checks run in order: an opening voucher type first, then a bank debit, then the export text,
// then the preview text. Remarks are added only in preview, only for a non-bank account, and only
// with WithRemarks.
QString LineText(const LedgerLine& line, bool bank, bool withRemarks, LedgerStatementForm form)
{
    const bool preview = form == LedgerStatementForm::Preview;
    if (line.Vtype == kOpeningVtype)
        return preview ? QStringLiteral(";Ú? df}HbftM ;f/]sf] ") : QStringLiteral(";Ú? df}HbfM ");
    // A bank account's debit line names its counter. An empty Counter, meaning no counter, leaves
    // only the fixed text.
    if (bank && line.Debit > Money())
        return line.Counter + " sfp)^/af^";
    if (!preview)
        return bank ? "r]s g+=" + line.ChequeNo + " af^" : line.Particular;
    QString text = "r]s g+=" + line.ChequeNo + " af^, " + line.Particular;
    if (withRemarks && !bank)
        text += ", " + line.Remarks;
    return text;
}

// One cell per field, so a rule fills a whole record of seven fields.
const QStringList kRule = {QString(16, '='), QString(16, '-'), QString(55, '='), QString(23, '-'),
                           QString(23, '-'), QString(20, '-'), QString(14, '-')};

} // namespace

QStringList LoadGroups(const QSqlDatabase& db)
{
    QStringList groups;
    // GROUP BY Name lists each name once, even when several sub-ledgers share it.
    for (const SqlRow& row :
         RowsSql(db, "SELECT Name FROM SubLedger WHERE Stock = 0 GROUP BY Name ORDER BY Name"))
        groups << row.at(0).toString();
    // Appended after the sorted names, so it is always the last entry.
    groups << kAllGroupsText;
    return groups;
}

std::vector<AccountChoice> LoadAccounts(const QSqlDatabase& db, const QString& group,
                                        const QString& text)
{
    // An empty group gives no accounts, without running a query.
    if (group.isEmpty())
        return {};
    SqlParams params;
    QStringList conditions;
    // kAllGroupsText adds no group condition, so the accounts of every sub-ledger qualify.
    if (group != kAllGroupsText) {
        conditions << "SubLedger.Name = ?";
        params << group;
    }
    if (!text.isEmpty()) {
        // The condition's SQL and its value go into the two lists together, which keeps the
        // placeholders and the parameters in the same order.
        const SqlCondition begins = BeginsWith("Acc.Name", ColumnWidth("Acc", "Name"), text, true);
        conditions << begins.Sql;
        params << begins.Value;
    }
    QString sql = "SELECT Acc.Accode, Acc.Name FROM SubLedger JOIN Acc ON Acc.SubCode = "
                  "SubLedger.SubCode";
    // With neither condition, every account joined to a sub-ledger is listed.
    if (!conditions.isEmpty())
        sql += " WHERE " + conditions.join(" AND ");
    std::vector<AccountChoice> accounts;
    for (const SqlRow& row : RowsSql(db, sql + " ORDER BY Acc.Name, Acc.Accode", params))
        accounts.push_back({row.at(1).toString(), row.at(0).toInt()});
    return accounts;
}

QString AccountListText(const AccountChoice& account)
{
    // For example code 7 with name X gives "0007  X".
    return CodeText(account.Code, 4) + "  " + account.Name;
}

QString AccountLine(const std::vector<AccountChoice>& accounts)
{
    QStringList parts;
    // For example accounts A and B give "[ A] , [ B]".
    for (const AccountChoice& a : accounts)
        parts << "[ " + a.Name + "]";
    return parts.join(" , ");
}

LedgerStatement BuildLedgerStatement(const QSqlDatabase& db, int fyear,
                                     const LedgerStatementRequest& request,
                                     LedgerStatementForm form, const ReportProgress& progress)
{
    LedgerStatement statement;
    // No codes gives an empty statement with zero grand totals, and no query runs.
    if (request.Codes.empty())
        return statement;
    const bool preview = form == LedgerStatementForm::Preview;
    const StatementDates& dates = request.Dates;

    SqlParams params;
    // BindList adds one parameter per code and returns the placeholder text. Params is cleared
    // before each later query so these do not carry over.
    const QString codes = BindList(params, request.Codes);
    std::vector<LedgerAccount> accounts;
    for (const SqlRow& row :
         RowsSql(db,
                 "SELECT Acc.Accode, Acc.Name, SubLedger.Name FROM SubLedger JOIN Acc ON "
                 "Acc.SubCode = SubLedger.SubCode WHERE Acc.Accode IN (" +
                     codes + ") ORDER BY SubLedger.SubCode, Acc.Accode",
                 params))
        accounts.push_back({row.at(0).toInt(),
                            row.at(1).isNull() ? QStringLiteral("===") : row.at(1).toString(),
                            row.at(2).toString() == BankSubLedgerName});

    std::map<int, Opening> openings;
    // When only the period is asked for, no openings are read, so the map stays empty and no
    // account gets an opening row.
    if (!request.SelectedPeriodOnly) {
        params.clear();
        const QString inList = BindList(params, request.Codes);
        // A "PL" account counts the current year, any other every year up to it.
        const MasterCondition years = YearRowsOfType("Acc.ACTYPE", fyear);
        // The parameters follow the placeholders: the codes, then From, then the year condition's
        // own parameters.
        params << dates.From << years.Params;
        for (const SqlRow& row : RowsSql(
                 db,
                 "SELECT Master.Code, count(*), sum(Master.Debit), sum(Master.Credit) FROM "
                 "SubLedger JOIN Acc ON Acc.SubCode = SubLedger.SubCode JOIN Master ON "
                 "Master.Code = Acc.Accode WHERE Master.Code IN (" +
                     inList + ") AND Master.Date < ? AND " + years.Sql + " GROUP BY Master.Code",
                 params))
            openings[row.at(0).toInt()] = {row.at(1).toLongLong(), AmountOf(row.at(2)),
                                           AmountOf(row.at(3))};
    }

    params.clear();
    const QString inList = BindList(params, request.Codes);
    // The codes, From, To and fyear match the placeholders in order. A "PL" account's lines must
    // lie in fyear; other accounts take any year within the dates.
    params << dates.From << dates.To << fyear;
    std::map<int, std::vector<LedgerLine>> lines;
    QSqlQuery q = RunSql(
        db,
        "SELECT Master.Code, Master.Date, Master.Voucher_No, Master.Vno, Master.Vtype, "
        "Master.Debit, Master.Credit, Master.Remarks, Master.Particular, Master.ChequeNo, "
        "tblCounter.SN, tblCounter.Name FROM Master JOIN Acc ON Acc.Accode = Master.Code JOIN "
        "SubLedger ON SubLedger.SubCode = Acc.SubCode LEFT JOIN tblCounter ON tblCounter.SN = "
        "coalesce(Master.CID, 0) WHERE Master.Code IN (" +
            inList +
            ") AND Master.Date >= ? AND Master.Date <= ? AND (coalesce(Acc.ACTYPE, '') <> 'PL' "
            "OR Master.Fyear = ?) ORDER BY Master.Code, Master.Date, Master.Voucher_No, "
            "Master.Index_Rec",
        params);
    while (NextRow(q)) {
        // A Null SN means no counter row matched, which gives an empty Counter. A matched counter
        // with a Null name gives kBlankCell.
        const QVariant counter = q.value(10);
        lines[q.value(0).toInt()].push_back(
            {q.value(1).toString(), q.value(2).toInt(), q.value(3).toString(),
             q.value(4).toString(), AmountOf(q.value(5)), AmountOf(q.value(6)),
             q.value(7).toString(), q.value(8).toString(), q.value(9).toString(),
             counter.isNull() ? QString()
                              : (q.value(11).isNull() ? kBlankCell : q.value(11).toString())});
    }

    auto& rows = statement.Rows;
    for (const LedgerAccount& account : accounts) {
        Money dr, cr;
        bool headed = false;
        // The heading is added only when the account first has something to show, so an account
        // without an opening or lines gets no rows.
        const auto head = [&] {
            rows.push_back({"", "", "vftfM " + account.Name, "", "", "", ""});
            if (preview)
                rows.push_back(kRule);
            headed = true;
        };
        const auto opening = openings.find(account.Code);
        if (opening != openings.end()) {
            const Money before = opening->second.Dr - opening->second.Cr;
            // Preview needs a non-zero net amount, while the export needs only some earlier rows.
            // With Dr 300 and Cr 300 the export writes 0, 0, 0 and "Cr".
            if (preview ? !before.IsZero() : opening->second.Rows > 0) {
                head();
                // The net amount goes to one side only. For example Dr 1000 and Cr 400 gives
                // before 600, which adds 600 to the account's dr and to GrandDr.
                const bool debit = before > Money();
                (debit ? dr : cr) += before.Abs();
                (debit ? statement.GrandDr : statement.GrandCr) += before.Abs();
                rows.push_back({dates.From, "", "c=Nof= ;f/]sf] ",
                                Plain(debit ? before.Abs() : Money()),
                                Plain(debit ? Money() : before.Abs()), Plain(before.Abs()),
                                debit ? "Dr" : "Cr"});
            }
        }
        for (const LedgerLine& line : lines[account.Code]) {
            // Lines whose debit and credit add up to zero are skipped and add nothing to the
            // totals.
            if ((line.Debit + line.Credit).IsZero())
                continue;
            if (!headed)
                head();
            // Progress is reported once for each line shown, not once per account.
            if (progress)
                progress(account.Name);
            dr += line.Debit;
            cr += line.Credit;
            statement.GrandDr += line.Debit;
            statement.GrandCr += line.Credit;
            // The balance runs over the account's own totals, including its opening. For example
            // an opening Dr 600 followed by a credit of 1000 shows 400 "Cr".
            rows.push_back({line.Date, preview ? CodeText(line.VoucherNo, 4) : FourDigits(line.Vno),
                            LineText(line, account.Bank, request.WithRemarks, form),
                            Plain(line.Debit), Plain(line.Credit), Plain((dr - cr).Abs()),
                            LineSide(dr, cr)});
        }
        // The total block needs a non-zero dr plus cr. An export account whose only row is a zero
        // opening keeps its heading and opening but gets no total.
        if (!(dr + cr).IsZero()) {
            rows.push_back(kRule);
            rows.push_back({"", "", QString(16, ' ') + "hDdf /sdM ", Plain(dr), Plain(cr),
                            Plain((dr - cr).Abs()), LineSide(dr, cr)});
            rows.push_back(kRule);
        }
    }
    return statement;
}

QString LedgerGrandSide(Money dr, Money cr)
{
    if (dr > cr)
        return QStringLiteral("Dr.");
    return dr < cr ? QStringLiteral("Cr.") : QStringLiteral("Nil");
}

QString LedgerMonth(const StatementDates& dates)
{
    // Characters six and seven of each date text are compared. When they are equal the month's
    // name is given, otherwise a blank cell.
    const QString month = dates.From.mid(5, 2);
    return month == dates.To.mid(5, 2) ? GetMonthName(month) : kBlankCell;
}

ReportRecordSet LedgerStatementRecords(const LedgerStatement& statement)
{
    // Records keep the order of Rows, with each row's cells matched to the seven fields.
    ReportRecordSet records(kLedgerStatementFields);
    for (const QStringList& row : statement.Rows)
        records.AddRow(row);
    return records;
}

std::vector<std::pair<QString, QString>> LedgerStatementLabels(const LedgerStatement& statement,
                                                               const QString& officeName,
                                                               const QString& accountLine,
                                                               const StatementDates& dates)
{
    const Money dr = statement.GrandDr;
    const Money cr = statement.GrandCr;
    // The balance is the absolute difference of the grand totals, and its side comes from
    // LedgerGrandSide.
    return {{"DrTotal", AmountText(dr)},
            {"CrTotal", AmountText(cr)},
            {"BalTotal", AmountText((dr - cr).Abs())},
            {"DrCr", LedgerGrandSide(dr, cr)},
            {"lblcomname", officeName},
            {"lblacname", accountLine},
            {"lbldate", "ldltM " + dates.From + " b]lv " + dates.To},
            {"LblDetails", QStringLiteral("n]h/ :^]^d]G^")},
            {"LblMonth", LedgerMonth(dates)}};
}

ExportTable LedgerStatementExport(const QString& officeName, const LedgerStatement& statement)
{
    // The fields as the print draws them, but the sides "Dr" and "Cr", which are English.
    const ExportColumn figures{ColumnKind::Figure, TextScript::Legacy};
    const std::vector<ExportColumn> columns = {{ColumnKind::Date, TextScript::Legacy},
                                               {ColumnKind::Code, TextScript::Legacy},
                                               {ColumnKind::Text, TextScript::Legacy},
                                               figures,
                                               figures,
                                               figures,
                                               {ColumnKind::Text, TextScript::Latin}};
    ExportTable table;
    // The office's name is always the first line.
    table.AddLine(officeName, TextScript::Legacy);
    for (const QStringList& row : statement.Rows)
        table.AddLine(row, columns);
    // With no records, one empty line follows the office's name.
    if (statement.Rows.empty())
        table.AddLine(QStringList());
    return table;
}
