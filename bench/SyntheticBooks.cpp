// Synthetic books for benchmarks.
#include "SyntheticBooks.h"

#include "db/Sql.h"
#include "db/SqlName.h"
#include "db/Transaction.h"
#include "money/Money.h"

#include <QString>
#include <QStringList>

#include <random>

namespace {

// Inserts rows in multi-row statements of `batch` rows, all values bound.
class BatchInsert {
public:
    BatchInsert(QSqlDatabase db, QString head, int columns, int batch = 50)
        : db_(std::move(db)), head_(std::move(head)), columns_(columns), batch_(batch)
    {
    }
    ~BatchInsert() = default;

    void Add(const QVariantList& row)
    {
        values_ << row;
        if (values_.size() == columns_ * batch_)
            Flush();
    }

    void Flush()
    {
        if (values_.isEmpty())
            return;
        const int rows = values_.size() / columns_;
        QStringList marks(columns_, "?");
        const QString one = '(' + marks.join(", ") + ')';
        QStringList all(rows, one);
        RunSql(db_, head_ + " VALUES " + all.join(", "), values_);
        values_.clear();
    }

private:
    QSqlDatabase db_;
    QString head_;
    int columns_;
    int batch_;
    QVariantList values_;
};

QString BsDate(int year, int month, int day)
{
    return QString("%1\u00F7%2\u00F7%3")
        .arg(year)
        .arg(month, 2, 10, QChar('0'))
        .arg(day, 2, 10, QChar('0'));
}

} // namespace

void GenerateBooks(const QSqlDatabase& db, const BooksSize& size, unsigned seed)
{
    std::mt19937 random(seed);
    Transaction tx(db);

    // Three fiscal years, the last one current.
    for (int y = 1; y <= 3; ++y)
        RunSql(db,
               "INSERT INTO YearSetting (Sn, FYear, Dfrom, Dto, " + QuoteName("Using") +
                   ") VALUES (?, ?, ?, ?, ?)",
               {y, QString("%1/%2").arg(2078 + y).arg((79 + y) % 100), BsDate(2078 + y, 4, 1),
                BsDate(2079 + y, 3, 32), y == 3 ? 1 : 0});

    // Chart: 4 groups, 10 ledgers each, 5 sub-ledgers each, accounts spread over them.
    const char* types[] = {"BS", "BS", "PL", "PL"};
    for (int g = 1; g <= 4; ++g)
        RunSql(db,
               "INSERT INTO " + QuoteName("Default") +
                   " (DID, Name, Type, Stock) VALUES (?, ?, ?, 0)",
               {g, QString("Group %1").arg(g), types[g - 1]});
    int subCount = 0;
    for (int l = 1; l <= 40; ++l) {
        RunSql(
            db,
            "INSERT INTO Ledger (Lcode, DID, Name, Type, Stock, SortNo) VALUES (?, ?, ?, ?, 0, 0)",
            {l, (l - 1) / 10 + 1, QString("Ledger %1").arg(l), types[(l - 1) / 10]});
        for (int s = 0; s < 5; ++s) {
            ++subCount;
            RunSql(db,
                   "INSERT INTO SubLedger (SubCode, LCode, Name, Type, Stock, SortNo) "
                   "VALUES (?, ?, ?, ?, 0, 0)",
                   {subCount, l, QString("Sub-ledger %1").arg(subCount), types[(l - 1) / 10]});
        }
    }
    {
        BatchInsert acc(db, "INSERT INTO Acc (Accode, SubCode, Name, ACTYPE, Stock, Disable)", 6);
        for (int a = 1; a <= size.Accounts; ++a)
            acc.Add({a, (a - 1) % subCount + 1, QString("Account %1").arg(a),
                     types[((a - 1) % subCount) / 50], 0, 0});
        acc.Flush();
    }

    // Voucher lines: balanced two-line vouchers, numbered per year, dated through the year.
    BatchInsert lines(db,
                      "INSERT INTO Master (Index_Rec, Rec_No, Voucher_No, Vno, VC, Vtype, Status, "
                      "Date, Code, Debit, Credit, Fyear, Bid, UID, Particular)",
                      15);
    std::uniform_int_distribution<int> account(1, size.Accounts);
    std::uniform_int_distribution<int> paisa(100, 10000000);
    const long long perYear = (size.Lines / 2 + 2) / 3;
    long long index = 0;
    for (int year = 1; year <= 3 && index < size.Lines; ++year) {
        for (long long v = 0; v < perYear && index < size.Lines; ++v) {
            const int voucherNo = int(v) + 2;
            const int month = int(v * 12 / perYear); // 0..11, from Shrawan
            const QString date =
                BsDate(2078 + year + (month >= 9 ? 1 : 0), (month + 3) % 12 + 1, int(v % 29) + 1);
            const double amount = Money::FromPaisa(paisa(random)).ToRupees();
            for (int line = 1; line <= 2 && index < size.Lines; ++line) {
                ++index;
                lines.Add({index, line, voucherNo, QString("%1").arg(voucherNo, 4, 10, QChar('0')),
                           "A", "Journal-A", "JV", date, account(random), line == 1 ? amount : 0.0,
                           line == 1 ? 0.0 : amount, year, 1, 1, "synthetic"});
            }
        }
    }
    lines.Flush();
    tx.Commit();
    ExecSql(db, "ANALYZE");
}
