// The final reports' small book.
#include "reports/FinalBook.h"

#include "accounts/ChartNames.h"
#include "app/FiscalYears.h"
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "support/BookBuilder.h"

#include <random>

using namespace FinalBook;

// Builds a BsDate text with ÷ separators, zero-padding month and day to two digits but leaving the
// year as given; BsDay(2081, 6, 10) gives "2081÷06÷10".
QString BsDay(int year, int month, int day)
{
    return QString("%1\u00F7%2\u00F7%3")
        .arg(year)
        .arg(month, 2, 10, QChar('0'))
        .arg(day, 2, 10, QChar('0'));
}

namespace {

// One row of the small chart: the ledger's code, the group it sits under (Did), its name and its
// group type; WriteFinalBook derives each ledger's sub-ledger and account from Lcode.
struct LedgerDef {
    int Lcode;
    int Did;
    QString Name;
    QString Type;
};

} // namespace

// The second fiscal year is written with the flag true and only then is CurrentFyear read back
// from the session, so the current year is known once both years exist.
void WriteYearsAndGroups(OfficeFixture& office)
{
    BookBuilder book(office);
    book.FiscalYear(2080, false);
    book.FiscalYear(2081, true);
    Session& session = office.session();
    session.CurrentFyear = GetCurrentFyear(session);
    book.Group(1, AssetsGroupName);
    book.Group(2, CapitalLiabilitiesGroupName);
    book.Group(3, IncomeGroupName, "PL");
    book.Group(4, ExpenseGroupName, "PL");
}

void WriteFinalBook(OfficeFixture& office)
{
    // Years and groups go first because every ledger below is written under one of groups 1 to 4.
    WriteYearsAndGroups(office);
    BookBuilder book(office);
    const LedgerDef ledgers[] = {
        {kCash, 1, CashLedgerName, "BS"},
        {kCapital, 2, CapitalAccountLedgerName, "BS"},
        {kIncome, 3, OtherIncomeLedgerName, "PL"},
        {kOldIncome, 3, InternalIncomeLedgerName, "PL"},
        {kExpense, 4, AdminExpenseLedgerName, "PL"},
        {kStock, 1, StockLedgerName, "TR"},
        {kUntyped, 1, DebtorsLedgerName, ""},
        {kSwing, 3, "Swing", "PL"},
    };
    for (const LedgerDef& l : ledgers) {
        // The trailing space yields names such as "<name> sub" and "<name> account", which the
        // window tests look up row by row.
        const QString name = l.Name + " ";
        book.Ledger(l.Lcode, l.Did, l.Name, l.Type);
        book.SubLedger(SubOf(l.Lcode), l.Lcode, name + "sub", l.Type);
        // Only "PL" ledgers get "PL" accounts; "BS", "TR" and the untyped ledger all get "BS"
        // accounts.
        book.Account(AccountOf(l.Lcode), SubOf(l.Lcode), name + "account",
                     l.Type == "PL" ? "PL" : "BS");
    }
    // Added after the loop so that the capital sub-ledger 21 already exists; the account code 211
    // sits beside the capital account 210.
    book.Account(kProfitLossAccount, SubOf(kCapital), ProfitLossName);
    const QSqlDatabase db = office.Db();
    // Makes the expense sub-ledger 41 the cost-of-goods-sold sub-ledger and the stock ledger's
    // account 510 the stock item.
    RunSql(db, "UPDATE SubLedger SET CGS = 1 WHERE SubCode = ?", {SubOf(kExpense)});
    RunSql(db, "UPDATE Acc SET Stock = 1 WHERE Accode = ?", {AccountOf(kStock)});

    const int cash = AccountOf(kCash), capital = AccountOf(kCapital), income = AccountOf(kIncome),
              oldIncome = AccountOf(kOldIncome), expense = AccountOf(kExpense),
              stock = AccountOf(kStock), untyped = AccountOf(kUntyped), swing = AccountOf(kSwing);
    const QString earlier = BsDay(2080, 6, 1), early = BsDay(2081, 5, 1),
                  middle = BsDay(2081, 6, 10), late = BsDay(2081, 10, 1), after = BsDay(2082, 5, 1);
    // Dated in the earlier fiscal year but passed no fiscal year of its own.
    book.OpeningVoucher({{cash, 1000, 0}, {capital, 0, 1000}}, BsDay(2080, 4, 1));

    // Pre-incremented inside the lambda, so the first numbered voucher is 2.
    int number = 1;
    // Every voucher has one debit line and one credit line of the same amount, so each one
    // balances on its own.
    const auto voucher = [&](int fyear, const QString& date, int dr, int cr, double amount,
                             const QString& type = "Journal-A") {
        book.Voucher({.VoucherNo = ++number, .Type = type, .Date = date, .Fyear = fyear},
                     {{dr, amount, 0}, {cr, 0, amount}});
    };
    // The earlier year: income 300 and 60 (the old income ledger's only rows), expense 50, a
    // stock purchase of 70, and 33 paid out of the swing ledger.
    voucher(1, earlier, cash, income, 300);
    voucher(1, earlier, expense, cash, 50);
    voucher(1, earlier, stock, cash, 70);
    voucher(1, earlier, cash, oldIncome, 60);
    voucher(1, earlier, swing, cash, 33);
    // The current year, early: income 500, expense 120, 40 into the untyped ledger, 250 moved
    // into the profit-and-loss account, a stock journal of 10, a sale of 15 and the swing
    // ledger's 33 back (its rows of every year net to zero).
    voucher(2, early, cash, income, 500);
    voucher(2, early, expense, cash, 120);
    voucher(2, early, untyped, cash, 40);
    voucher(2, early, capital, kProfitLossAccount, 250);
    voucher(2, early, stock, expense, 10, kStockJournalType);
    voucher(2, early, cash, stock, 15, kSalesType);
    voucher(2, early, cash, swing, 33);
    // The current year, between the From date and the end date of the periodic cases.
    voucher(2, middle, cash, income, 7);
    // The current year, late: income 80, a purchase of 25, 12 paid out of the swing ledger.
    voucher(2, late, cash, income, 80);
    voucher(2, late, stock, cash, 25, kPurchaseType);
    voucher(2, late, swing, cash, 12);
    // The year after: income 1000.
    voucher(3, after, cash, income, 1000);
}

namespace {

const QString kGroupTypes[] = {"BS", "PL", "TR", ""};

} // namespace

void WriteRandomBook(OfficeFixture& office, int first, int ledgers, int vouchers, unsigned seed)
{
    BookBuilder book(office);
    std::mt19937 random(seed);
    // Draws a number in [0, n) by taking the generator's output modulo n; a fixed seed gives the
    // same book on every run.
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    std::vector<int> accounts;
    for (int l = first; l < first + ledgers; ++l) {
        const QString type = kGroupTypes[pick(4)];
        book.Ledger(l, 1 + pick(4), QString("Ledger %1").arg(l), type);
        for (int s = 0; s < 2; ++s) {
            // Sub-ledger codes are ledger × 10 + s and account codes are sub × 10 + a; with first
            // = 100 the ledger 100 holds the subs 1000 and 1001 and the accounts 10000 to 10011.
            const int sub = l * 10 + s;
            book.SubLedger(sub, l, QString("Sub %1").arg(sub),
                           pick(3) == 0 ? kGroupTypes[pick(4)] : type);
            for (int a = 0; a < 2; ++a) {
                const int code = sub * 10 + a;
                book.Account(code, sub,
                             code == first * 100 ? ProfitLossName
                                                 : QString("Account %1").arg(code));
                accounts.push_back(code);
            }
        }
    }
    for (int v = 0; v < vouchers; ++v) {
        // Values 0 to 3 are stored as the fiscal year, and 4 marks a voucher that ends up with no
        // year.
        const int fyear = pick(5); // 4: none
        // The year is 2079 plus the fiscal value, capped at 3, so years 3 and 4 both fall in 2082;
        // months run from 4 to 12 and days from 1 to 28.
        const QString date = BsDay(2079 + std::min(fyear, 3), 4 + pick(9), 1 + pick(28));
        // Amounts run from 0.01 to 1000.00 in steps of one paisa.
        const double amount = (1 + pick(100000)) / 100.0;
        const int dr = accounts[pick(int(accounts.size()))];
        // Drawn independently of dr, so a voucher may debit and credit the same account.
        const int cr = accounts[pick(int(accounts.size()))];
        VoucherLine voucher{.VoucherNo = 1000 + v, .Date = date, .Fyear = fyear};
        const std::vector<int> lines = book.Voucher(voucher, {{dr, amount, 0}, {cr, 0, amount}});
        // Clears Fyear on each row the builder returned, for the vouchers whose year was drawn as
        // none.
        if (fyear == 4)
            for (int index : lines)
                RunSql(office.Db(), "UPDATE Master SET Fyear = NULL WHERE Index_Rec = ?", {index});
    }
}

std::pair<long long, long long> StatementsAsTheChartGrows(OfficeFixture& office,
                                                          const std::function<void()>& build)
{
    const auto statements = [&] {
        const long long before = StatementCount();
        build();
        return StatementCount() - before;
    };
    const long long small = statements();
    // The chart starts at code 100, above the small book's ledger codes 10 to 70, and build runs
    // again on the larger book.
    WriteRandomBook(office, 100, 30, 60);
    return {small, statements()};
}

FinalPeriod WholeYear(const Session& session)
{
    return FinalPeriodOf(session, false, QString());
}

FinalPeriod UpToPeriodEnd(const Session& session)
{
    return FinalPeriodOf(session, true, kPeriodEnd);
}

FinalPeriod NoCurrentYear(const Session& session)
{
    FinalPeriod period = WholeYear(session);
    // The same whole-year period with Fyear set to 0, standing for a session that has no current
    // year.
    period.Fyear = 0;
    return period;
}
