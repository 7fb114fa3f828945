// Synthetic books for benchmarks.
#include "SyntheticBooks.h"

#include "accounts/ChartNames.h"
#include "accounts/OpeningBalances.h"
#include "db/CatalogueSnapshot.h"
#include "db/Connections.h"
#include "db/OfficeSchema.h"
#include "db/SchemaUpgrade.h"
#include "db/Server.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "db/Transaction.h"
#include "money/Money.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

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

constexpr int kLedgers = 40, kLedgersPerGroup = 10, kSubsPerLedger = 5;
constexpr int kSubLedgers = kLedgers * kSubsPerLedger;
// The profit-and-loss account and the capital account that balances the opening voucher, both
// in the first ledger of the liabilities group.
constexpr int kProfitLossAccount = 51, kCapitalAccount = 52;
const QString kOpeningDate = BsDate(2079, 4, 1);

// Assets and liabilities are balance-sheet ledgers; of the 10 income and the 10 expense
// ledgers the first two are trading ledgers (type TR), the rest profit-and-loss ledgers.
QString LedgerType(int ledger)
{
    if (ledger <= 2 * kLedgersPerGroup)
        return "BS";
    return (ledger - 1) % kLedgersPerGroup < 2 ? "TR" : "PL";
}

int SubLedgerOf(int account)
{
    return (account - 1) % kSubLedgers + 1;
}

int LedgerOf(int account)
{
    return (SubLedgerOf(account) - 1) / kSubsPerLedger + 1;
}

// An account's type is its ledger's.
QString AccountType(int account)
{
    return LedgerType(LedgerOf(account));
}

// From 1.00 to 100,000.00 rupees.
Money RandomAmount(std::mt19937& random)
{
    return Money::FromPaisa(std::uniform_int_distribution<long long>(100, 10000000)(random));
}

constexpr double kStockOpeningQty = 50;

// The purchase rate of stock item i, also the rate of its opening row.
double StockOpeningRate(int i)
{
    return 10.0 + i % 90;
}

// The opening voucher (fiscal year 0): one row per balance-sheet account in code order, assets
// on the debit side and liabilities on the credit side, one in ten nil, and the capital
// account taking what makes the voucher balance with the stock items' opening rows.
void AddOpeningVoucher(BatchInsert& lines, const BooksSize& size, long long& index,
                       std::mt19937& random)
{
    Money stock;
    for (int i = 0; i < size.StockItems; ++i)
        stock += Money::FromRupeesChecked(kStockOpeningQty * StockOpeningRate(i));
    std::vector<std::pair<int, Money>> rows; // code, debit (a credit below zero)
    Money total = stock;
    for (int a = 1; a <= size.Accounts; ++a) {
        if (AccountType(a) != "BS")
            continue;
        Money amount;
        if (a % 10 != 0 && a != kProfitLossAccount && a != kCapitalAccount) {
            const bool liability = LedgerOf(a) > kLedgersPerGroup;
            amount = liability ? -RandomAmount(random) : RandomAmount(random);
        }
        rows.emplace_back(a, amount);
        total += amount;
    }
    for (auto& [code, amount] : rows)
        if (code == kCapitalAccount)
            amount = -total;
    int recNo = 0;
    const Money zero;
    for (const auto& [code, amount] : rows) {
        ++index;
        lines.Add({index, ++recNo, 0, kOpeningVno, "A", kOpeningVtype, kOpeningStatus, kOpeningDate,
                   code, std::max(amount, zero).ToRupees(), std::max(-amount, zero).ToRupees(), 0,
                   1, 1, kOpeningParticular});
    }
}

// Stock items in 10 sub-ledgers of a stock ledger, each with an opening row, then inventory
// lines over the three years: about half purchases, four in ten sales, the rest returns.
void AddStock(const QSqlDatabase& db, const BooksSize& size, long long& index, std::mt19937& random)
{
    constexpr int kLedger = 41, kFirstSub = 1001, kSubs = 10, kFirstItem = 100001;
    RunSql(
        db,
        "INSERT INTO Ledger (Lcode, DID, Name, Type, Stock, SortNo) VALUES (?, 1, ?, 'BS', 1, 0)",
        {kLedger, StockLedgerName});
    for (int s = 0; s < kSubs; ++s)
        RunSql(db,
               "INSERT INTO SubLedger (SubCode, LCode, Name, Type, Stock, SortNo) "
               "VALUES (?, ?, ?, 'BS', 1, 0)",
               {kFirstSub + s, kLedger, QString("Stock group %1").arg(s + 1)});
    {
        BatchInsert acc(
            db, "INSERT INTO Acc (Accode, SubCode, Name, ACTYPE, Stock, BigUnit, Prate, Disable)",
            8);
        for (int i = 0; i < size.StockItems; ++i)
            acc.Add({kFirstItem + i, kFirstSub + i % kSubs, QString("Item %1").arg(i + 1), "BS", 1,
                     "pcs", StockOpeningRate(i), 0});
        acc.Flush();
    }

    BatchInsert lines(db,
                      "INSERT INTO Master (Index_Rec, Rec_No, Voucher_No, Vno, VC, Vtype, Status, "
                      "Date, Code, Debit, Credit, PQty, SQty, Rate, Fyear, Bid, UID, Particular)",
                      18);
    auto add = [&](int voucherNo, const QString& type, const QString& date, int code, double in,
                   double out, double rate, int fyear) {
        ++index;
        const bool opening = fyear == 0;
        lines.Add({index, 1, voucherNo,
                   opening ? kOpeningVno : QString("%1").arg(voucherNo, 4, 10, QChar('0')),
                   opening ? "A" : "C", type, opening ? kOpeningStatus : "SP", date, code,
                   in * rate, out * rate, in, out, rate, fyear, 1, 1,
                   opening ? kOpeningParticular : "synthetic stock"});
    };
    for (int i = 0; i < size.StockItems; ++i)
        add(0, kOpeningVtype, kOpeningDate, kFirstItem + i, kStockOpeningQty, 0,
            StockOpeningRate(i), 0);

    std::uniform_int_distribution<int> item(0, size.StockItems - 1);
    std::uniform_int_distribution<int> quantity(1, 20);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> paisa(500, 15000);
    const long long perYear = (size.InventoryLines + 2) / 3;
    for (int year = 1; year <= 3; ++year) {
        for (long long v = 0; v < perYear; ++v) {
            const int month = int(v * 12 / perYear);
            const QString date =
                BsDate(2078 + year + (month >= 9 ? 1 : 0), (month + 3) % 12 + 1, int(v % 29) + 1);
            const int k = kind(random);
            const double q = quantity(random);
            const double rate = paisa(random) / 100.0;
            const int code = kFirstItem + item(random);
            const int voucherNo = 1000000 + int(v);
            if (k < 5)
                add(voucherNo, "Purchase", date, code, q, 0, rate, year);
            else if (k < 9)
                add(voucherNo, "Sales", date, code, 0, q, rate, year);
            else
                add(voucherNo, "Sales Return", date, code, q, 0, rate, year);
        }
    }
    lines.Flush();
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

    // Chart: the four top groups, 10 ledgers each, 5 sub-ledgers each, accounts spread over them.
    const QString groups[] = {AssetsGroupName, CapitalLiabilitiesGroupName, IncomeGroupName,
                              ExpenseGroupName};
    for (int g = 1; g <= 4; ++g)
        RunSql(db,
               "INSERT INTO " + QuoteName("Default") +
                   " (DID, Name, Type, Stock) VALUES (?, ?, ?, 0)",
               {g, groups[g - 1], g <= 2 ? "BS" : "PL"});
    for (int l = 1; l <= kLedgers; ++l) {
        RunSql(
            db,
            "INSERT INTO Ledger (Lcode, DID, Name, Type, Stock, SortNo) VALUES (?, ?, ?, ?, 0, 0)",
            {l, (l - 1) / kLedgersPerGroup + 1, QString("Ledger %1").arg(l), LedgerType(l)});
        for (int s = 1; s <= kSubsPerLedger; ++s) {
            const int sub = (l - 1) * kSubsPerLedger + s;
            RunSql(db,
                   "INSERT INTO SubLedger (SubCode, LCode, Name, Type, Stock, SortNo) "
                   "VALUES (?, ?, ?, ?, 0, 0)",
                   {sub, l, QString("Sub-ledger %1").arg(sub), LedgerType(l)});
        }
    }
    {
        BatchInsert acc(db, "INSERT INTO Acc (Accode, SubCode, Name, ACTYPE, Stock, Disable)", 6);
        for (int a = 1; a <= size.Accounts; ++a)
            acc.Add({a, SubLedgerOf(a),
                     a == kProfitLossAccount ? ProfitLossName : QString("Account %1").arg(a),
                     AccountType(a), 0, 0});
        acc.Flush();
    }

    BatchInsert lines(db,
                      "INSERT INTO Master (Index_Rec, Rec_No, Voucher_No, Vno, VC, Vtype, Status, "
                      "Date, Code, Debit, Credit, Fyear, Bid, UID, Particular)",
                      15);
    long long index = 0;
    AddOpeningVoucher(lines, size, index, random);

    // Voucher lines: balanced two-line vouchers, numbered per year, dated through the year.
    std::uniform_int_distribution<int> account(1, size.Accounts);
    const long long perYear = ((size.Lines - index) / 2 + 2) / 3;
    for (int year = 1; year <= 3 && index < size.Lines; ++year) {
        for (long long v = 0; v < perYear && index < size.Lines; ++v) {
            const int voucherNo = int(v) + 2;
            const int month = int(v * 12 / perYear); // 0..11, from Shrawan
            const QString date =
                BsDate(2078 + year + (month >= 9 ? 1 : 0), (month + 3) % 12 + 1, int(v % 29) + 1);
            const double amount = RandomAmount(random).ToRupees();
            for (int line = 1; line <= 2 && index < size.Lines; ++line) {
                ++index;
                lines.Add({index, line, voucherNo, QString("%1").arg(voucherNo, 4, 10, QChar('0')),
                           "A", "Journal-A", "JV", date, account(random), line == 1 ? amount : 0.0,
                           line == 1 ? 0.0 : amount, year, 1, 1, "synthetic"});
            }
        }
    }
    lines.Flush();
    if (size.StockItems > 0)
        AddStock(db, size, index, random);
    tx.Commit();
    ExecSql(db, "ANALYZE");
}

ConnectionSettings OpenSyntheticBooks(ConnectionSettings server, const QString& database,
                                      const QString& connection, const BooksSize& size,
                                      const std::function<bool(const QSqlDatabase&)>& whole)
{
    const QString catalog = connection + "-catalog";
    auto srv = Server::For(server, catalog);
    const bool existed = srv->Exists(database);
    server.Database = srv->CreateDatabase(database);
    srv.reset();
    CloseConnection(catalog);
    const QSqlDatabase db = OpenOfficeConnection(connection, server);
    if (existed && whole(db)) {
        // Books made before the program gained an index get it as the program's books would.
        const CatalogueSnapshot catalog = ReadCatalogue(db);
        const auto& indexes = OfficeIndexes();
        if (!std::all_of(indexes.begin(), indexes.end(),
                         [&](const IndexDef& index) { return catalog.HasIndex(index.Name); })) {
            std::fprintf(stderr, "adding the missing indexes to %s on %s ...\n",
                         qPrintable(server.Database), qPrintable(server.Server));
            UpgradeSecondGroup(db);
            ExecSql(db, "ANALYZE");
        }
        return server;
    }
    std::fprintf(stderr, "generating %lld lines in %s on %s ...\n",
                 size.Lines + size.InventoryLines, qPrintable(server.Database),
                 qPrintable(server.Server));
    QElapsedTimer t;
    t.start();
    CreateStartingSchema(db);
    for (const QString& table : QStringList{"Master", "Acc", "SubLedger", "Ledger",
                                            QuoteName("Default"), "YearSetting", "TranStores"})
        ExecSql(db, "DELETE FROM " + table);
    GenerateBooks(db, size);
    std::fprintf(stderr, "  done in %.1f s\n", t.elapsed() / 1000.0);
    return server;
}
