// The books as a journal for the `ledger` program.
#include "LedgerJournal.h"

#include "db/Sql.h"
#include "text/BsCalendar.h"

#include <QDate>
#include <QHash>
#include <QProcess>
#include <QSaveFile>
#include <QSqlQuery>
#include <QStandardPaths>

#include <stdexcept>
#include <tuple>

namespace {

// The program is found by name on the search path, both for the check and for the run.
const QString kLedger = QStringLiteral("ledger");

// Every failure here becomes a std::runtime_error holding the message as UTF-8.
[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// The AD date of a BS date by the program's calendar: the days from a known day, checked by
// converting back.
QDate AdDateOf(const QString& bsDate)
{
    // The anchor and its BS form are computed once per process and reused for every date.
    static const QDate anchor(2000, 1, 1);
    static const QString anchorBs = ConvertAdToBs(anchor);
    QString first = anchorBs;
    QString second = bsDate;
    // If bsDate is earlier than the anchor, the two are swapped, first no longer equals anchorBs
    // and the day count is negated. For example, a date 10 days before the anchor gives anchor
    // minus 10 days.
    const int days = CountBsDays(first, second); // puts the earlier date first
    const QDate ad = anchor.addDays(first == anchorBs ? days : -days);
    // The round trip rejects a date that no AD day converts back to, such as a date outside the
    // calendar's table.
    if (ConvertAdToBs(ad) != bsDate)
        Fail(QString("%1 has no AD date").arg(bsDate));
    return ad;
}

// Every account's chart path of codes.
QHash<int, QString> AccountPaths(const QSqlDatabase& db)
{
    QHash<int, QString> paths;
    // The inner joins drop any account without a sub-ledger and ledger; its rows then fail in
    // WriteLedgerJournal as "not in the chart".
    for (const SqlRow& row :
         RowsSql(db, "SELECT Acc.Accode, Ledger.DID, Ledger.Lcode, Acc.SubCode FROM (Acc INNER "
                     "JOIN SubLedger ON SubLedger.SubCode = Acc.SubCode) INNER JOIN Ledger ON "
                     "Ledger.Lcode = SubLedger.LCode"))
        paths.insert(row.at(0).toInt(), QString("%1:%2:%3:%4")
                                            .arg(row.at(1).toInt())
                                            .arg(row.at(2).toInt())
                                            .arg(row.at(3).toInt())
                                            .arg(row.at(0).toInt()));
    return paths;
}

// Runs ledger with the arguments; gives its output, or throws when it fails.
QByteArray RunLedger(const QStringList& arguments, bool keepOutput)
{
    QProcess ledger;
    // Output that is not wanted goes to the null device, so it is never buffered in this process.
    if (!keepOutput)
        ledger.setStandardOutputFile(QProcess::nullDevice());
    ledger.start(kLedger, arguments);
    // The wait has no time limit; a crash or a nonzero exit throws with ledger's error text.
    if (!ledger.waitForFinished(-1) || ledger.exitStatus() != QProcess::NormalExit ||
        ledger.exitCode() != 0)
        Fail(QString("ledger %1 failed: %2")
                 .arg(arguments.join(' '),
                      QString::fromLocal8Bit(ledger.readAllStandardError()).trimmed()));
    return keepOutput ? ledger.readAllStandardOutput() : QByteArray();
}

} // namespace

bool HasLedgerProgram()
{
    return !QStandardPaths::findExecutable(kLedger).isEmpty();
}

void WriteLedgerJournal(const QSqlDatabase& db, const QString& path)
{
    const QHash<int, QString> paths = AccountPaths(db);
    // Caches each BS date's AD text, so a date shared by many vouchers is converted only once.
    QHash<QString, QString> adDates;
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed write
    // leaves any earlier journal in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        Fail(QString("cannot write %1: %2").arg(path, file.errorString()));
    // The synthetic inventory vouchers are left out, as they were when their lines stood alone
    // without counter-entries (which ledger refuses), so that earlier figures still compare.
    QSqlQuery q = RunSql(db, "SELECT Fyear, VC, Voucher_No, Vno, Vtype, Date, Code, Debit, Credit "
                             "FROM Master WHERE coalesce(Status, '') <> 'SP' ORDER BY Fyear, VC, "
                             "Voucher_No, Index_Rec");
    // The -1 key matches no row, so the first row always opens a transaction.
    std::tuple<int, QString, int> voucher{-1, {}, -1};
    bool first = true;
    QByteArray text;
    while (NextRow(q)) {
        const std::tuple<int, QString, int> next{q.value(0).toInt(), q.value(1).toString(),
                                                 q.value(2).toInt()};
        // The ordering keeps a voucher's rows together; a change of (Fyear, VC, Voucher_No) starts
        // a new header with a blank line before it, except for the first.
        if (next != voucher) {
            voucher = next;
            const QString date = q.value(5).toString();
            auto ad = adDates.find(date);
            if (ad == adDates.end())
                ad = adDates.insert(date, AdDateOf(date).toString("yyyy/MM/dd"));
            text += QString("%1%2 (%3 %4) %5\n")
                        .arg(first ? "" : "\n", *ad, q.value(1).toString(), q.value(3).toString(),
                             q.value(4).toString())
                        .toUtf8();
            first = false;
        }
        const int code = q.value(6).toInt();
        const auto account = paths.find(code);
        if (account == paths.end())
            Fail(QString("account %1 is not in the chart").arg(code));
        // A row with a debit of 100 and no credit posts 100.00; a credit of 100 posts -100.00.
        const Money amount = AmountOf(q.value(7)) - AmountOf(q.value(8));
        text += QString("    %1  %2\n").arg(*account, amount.ToText("0.00")).toUtf8();
        // The text is flushed after about 1 MiB, so memory stays bounded for large books.
        if (text.size() > (1 << 20)) {
            file.write(text);
            text.clear();
        }
    }
    file.write(text);
    if (!file.commit())
        Fail(QString("cannot write %1: %2").arg(path, file.errorString()));
}

std::pair<int, Money> LedgerBalanceOfOneAccount(const QSqlDatabase& db, const QString& path)
{
    // The lowest code among all of Master's rows.
    const int code = ScalarSql(db, "SELECT min(Code) FROM Master").toInt();
    const QString account = AccountPaths(db).value(code);
    // The anchored pattern matches this one account only, --flat leaves out its parents and the
    // format prints just the total.
    const QString shown =
        QString::fromUtf8(RunLedger({"-f", path, "bal", "--flat", "--no-total", "--format",
                                     "%(display_total)\n", '^' + account + '$'},
                                    true))
            .trimmed();
    // ledger lists no account whose balance is nil.
    const auto balance = shown.isEmpty() ? Money() : Money::FromText(shown);
    // Empty output counts as a zero balance; text that Money cannot parse throws.
    if (!balance)
        Fail(QString("ledger shows \"%1\" as the balance of %2").arg(shown, account));
    return {code, *balance};
}

void RunLedgerBalance(const QString& path)
{
    // Only whether the run succeeds matters here.
    RunLedger({"-f", path, "bal"}, false);
}
