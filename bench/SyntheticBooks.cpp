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
#include "loans/InterestDue.h"
#include "loans/RepaymentSchedule.h"
#include "money/Money.h"
#include "text/BsDate.h"
#include "vouchers/VoucherKinds.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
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

// The date of a month of the books (0 to 35, from Shrawan of the first fiscal year) and the
// fiscal year (1 to 3) it lies in.
QString MonthDate(int month, int day)
{
    const int inYear = month % 12;
    return BsDate(2079 + month / 12 + (inYear >= 9 ? 1 : 0), (inYear + 3) % 12 + 1, day);
}
int MonthFyear(int month)
{
    return month / 12 + 1;
}
constexpr int kMonths = 36;

constexpr int kLedgers = 40, kLedgersPerGroup = 10, kSubsPerLedger = 5;
constexpr int kSubLedgers = kLedgers * kSubsPerLedger;
// The profit-and-loss account and the capital account that balances the opening voucher, both
// in the first ledger of the liabilities group.
constexpr int kProfitLossAccount = 51, kCapitalAccount = 52;
const QString kOpeningDate = BsDate(2079, 4, 1);

// Ledgers and sub-ledgers that carry the built-in names the reports look for: the bank and
// cash sub-ledgers under the current assets, the loans given under the loans and advances,
// the debtors and creditors (the reference accounts), the fixed assets, and the income
// sub-ledgers of the loan receipts. The cash book's one cash account bears the cash
// sub-ledger's name, as the seeded one does.
constexpr int kCurrentAssetsLedger = 1, kLoansLedger = 2, kDebtorsLedger = 3, kFixedLedger = 4;
constexpr int kCreditorsLedger = 12, kInterestLedger = 23;
constexpr int kBankSub = 1, kCashSub = 2, kLoansGivenSub = 6;
constexpr int kInterestSub = (kInterestLedger - 1) * kSubsPerLedger + 1;
constexpr int kPenaltySub = kInterestSub + 1;
constexpr int kCashAccount = kCashSub, kInterestAccount = kInterestSub;

QString LedgerName(int ledger)
{
    switch (ledger) {
    case kCurrentAssetsLedger:
        return CurrentAssetsLedgerName;
    case kLoansLedger:
        return LoansAdvancesLedgerName;
    case kDebtorsLedger:
        return DebtorsLedgerName;
    case kFixedLedger:
        return FixedAssetsLedgerName;
    case kCreditorsLedger:
        return CreditorsLedgerName;
    case kInterestLedger:
        return InternalIncomeLedgerName;
    default:
        return QString("Ledger %1").arg(ledger);
    }
}

QString SubLedgerName(int sub)
{
    switch (sub) {
    case kBankSub:
        return BankSubLedgerName;
    case kCashSub:
        return CashSubLedgerName;
    case kLoansGivenSub:
        return LoansGivenSubLedgerName;
    case kInterestSub:
        return InterestIncomeName;
    case kPenaltySub:
        return PenaltyIncomeName;
    default:
        return QString("Sub-ledger %1").arg(sub);
    }
}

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

QString AccountName(int account)
{
    switch (account) {
    case kProfitLossAccount:
        return ProfitLossName;
    case kCashAccount:
        return CashSubLedgerName;
    case kInterestAccount:
        return kLoanInterestAccountName;
    default:
        return QString("Account %1").arg(account);
    }
}

// Income and expenditure sub-ledgers carry budgets.
bool Budgeted(int sub)
{
    return sub > 2 * kLedgersPerGroup * kSubsPerLedger;
}

// From 1.00 to 100,000.00 rupees.
Money RandomAmount(std::mt19937& random)
{
    return Money::FromPaisa(std::uniform_int_distribution<long long>(100, 10000000)(random));
}

// One row of Master as the books hold it; quantities and rates only on stock lines.
struct Line {
    int RecNo = 1;
    int VoucherNo = 0;
    QString Vno = {};
    QString Class = "A";
    QString Vtype = "Journal-A";
    QString Status = "JV";
    QString Date = {};
    int Code = 0;
    Money Debit = {}, Credit = {};
    std::optional<double> PQty = {}, SQty = {}, Rate = {};
    int Fyear = 0;
    QString Particular = "synthetic";
    QString Remarks = {};
    QString ChequeNo = {};
    int ACode = 0;
    QString PaidUpto = NoDate;
};

QVariant Number(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant();
}

// The Master rows of the books in multi-row statements, numbered as they come.
class LineWriter {
public:
    explicit LineWriter(const QSqlDatabase& db)
        : rows_(db,
                "INSERT INTO Master (Index_Rec, Rec_No, Voucher_No, Vno, VC, Vtype, Status, Date, "
                "Code, Debit, Credit, PQty, SQty, Rate, Fyear, Bid, UID, Particular, Remarks, "
                "ChequeNo, aCode, PaidUpto)",
                22)
    {
    }

    void Add(const Line& l)
    {
        rows_.Add({++count_,
                   l.RecNo,
                   l.VoucherNo,
                   l.Vno.isEmpty() ? QString("%1").arg(l.VoucherNo, 4, 10, QChar('0')) : l.Vno,
                   l.Class,
                   l.Vtype,
                   l.Status,
                   l.Date,
                   l.Code,
                   l.Debit.ToRupees(),
                   l.Credit.ToRupees(),
                   Number(l.PQty),
                   Number(l.SQty),
                   Number(l.Rate),
                   l.Fyear,
                   1,
                   1,
                   l.Particular,
                   l.Remarks.isEmpty() ? QVariant() : QVariant(l.Remarks),
                   l.ChequeNo.isEmpty() ? QVariant() : QVariant(l.ChequeNo),
                   l.ACode,
                   l.PaidUpto});
    }
    void Flush() { rows_.Flush(); }
    long long Count() const { return count_; }

private:
    BatchInsert rows_;
    long long count_ = 0;
};

constexpr double kStockOpeningQty = 50;

// The purchase rate of stock item i, also the rate of its opening row.
double StockOpeningRate(int i)
{
    return 10.0 + i % 90;
}

// The opening voucher (fiscal year 0): one row per balance-sheet account in code order, assets
// on the debit side and liabilities on the credit side, one in ten nil, and the capital
// account taking what makes the voucher balance with the stock items' opening rows.
void AddOpeningVoucher(LineWriter& lines, const BooksSize& size, std::mt19937& random)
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
    for (const auto& [code, amount] : rows)
        lines.Add({.RecNo = ++recNo,
                   .Vno = kOpeningVno,
                   .Vtype = kOpeningVtype,
                   .Status = kOpeningStatus,
                   .Date = kOpeningDate,
                   .Code = code,
                   .Debit = std::max(amount, zero),
                   .Credit = std::max(-amount, zero),
                   .Particular = kOpeningParticular});
}

// The accounts of a sub-ledger among the first `accounts`.
std::vector<int> AccountsOf(int sub, int accounts)
{
    std::vector<int> codes;
    for (int a = sub; a <= accounts; a += kSubLedgers)
        codes.push_back(a);
    return codes;
}

// Balanced vouchers spread over the three years: six in ten move cash or a bank account
// against another account (a receipt or a payment; a bank payment with its cheque number),
// the rest two accounts anywhere in the chart; one in ten names a debtor or creditor as
// its reference account.
void AddJournalVouchers(LineWriter& lines, const BooksSize& size, long long count,
                        std::mt19937& random)
{
    std::vector<int> cashBank = AccountsOf(kCashSub, size.Accounts);
    const std::vector<int> bank = AccountsOf(kBankSub, size.Accounts);
    cashBank.insert(cashBank.end(), bank.begin(), bank.end());
    std::vector<int> references =
        AccountsOf((kDebtorsLedger - 1) * kSubsPerLedger + 1, size.Accounts);
    const std::vector<int> creditors =
        AccountsOf((kCreditorsLedger - 1) * kSubsPerLedger + 1, size.Accounts);
    references.insert(references.end(), creditors.begin(), creditors.end());

    std::uniform_int_distribution<int> account(1, size.Accounts);
    std::uniform_int_distribution<size_t> pickCash(0, cashBank.size() - 1);
    std::uniform_int_distribution<size_t> pickReference(0, references.size() - 1);
    std::uniform_int_distribution<int> kind(0, 9);
    const long long perYear = (count / 2 + 2) / 3;
    long long written = 0;
    for (int year = 1; year <= 3 && written < count; ++year) {
        for (long long v = 0; v < perYear && written < count; ++v) {
            const int voucherNo = int(v) + 2;
            const int month = (year - 1) * 12 + int(v * 12 / perYear);
            const Money amount = RandomAmount(random);
            const int k = kind(random);
            int debit = account(random), credit = account(random);
            if (k < 3)
                debit = cashBank[pickCash(random)]; // a receipt
            else if (k < 6)
                credit = cashBank[pickCash(random)]; // a payment
            const int reference = kind(random) == 0 ? references[pickReference(random)] : 0;
            Line line{.VoucherNo = voucherNo,
                      .Date = MonthDate(month, int(v % 29) + 1),
                      .Fyear = year,
                      .Remarks = QString("Voucher %1 of %2").arg(voucherNo).arg(year),
                      .ACode = reference};
            for (int n = 1; n <= 2 && written < count; ++n, ++written) {
                line.RecNo = n;
                line.Code = n == 1 ? debit : credit;
                line.Debit = n == 1 ? amount : Money();
                line.Credit = n == 1 ? Money() : amount;
                line.ChequeNo = n == 2 && SubLedgerOf(credit) == kBankSub
                                    ? QString("C-%1").arg(voucherNo)
                                    : QString();
                lines.Add(line);
            }
        }
    }
}

// A member loan: paid out on a date of the books, repaid by monthly principal over a year or
// two with the month's interest; one in five stops paying after three months and one in five
// pays every other month, so that the ageing, overdue and dues reports have loans behind.
struct SyntheticLoan {
    int Code = 0;
    int Start = 0; // the month of the pay-out
    QString Date;
    Money Amount;
    double Rate = 0;
    std::vector<ScheduleRow> Schedule;
};

constexpr int kFirstLoanAccount = 200001;

SyntheticLoan MakeLoan(int i, std::mt19937& random)
{
    SyntheticLoan loan;
    loan.Code = kFirstLoanAccount + i;
    loan.Start = (i * 29) % (kMonths - 3);
    loan.Date = MonthDate(loan.Start, i % 28 + 1);
    loan.Amount =
        Money::FromPaisa(std::uniform_int_distribution<long long>(20, 600)(random) * 100000);
    loan.Rate = 10 + i % 7;
    const int months = i % 2 == 0 ? 12 : 24;
    LoanTerms terms{.Loan = loan.Amount.ToRupees(),
                    .Rate = loan.Rate,
                    .Nop = 1,
                    .Start = loan.Date,
                    .Fixed = std::ceil(loan.Amount.ToRupees() / months),
                    .Type = kMonthlySchedule};
    loan.Schedule = BuildPrincipalSchedule(terms);
    return loan;
}

// The loans' members, set-up rows, schedules and vouchers: the pay-out (class B, status "Loan")
// from cash, then receipts (status "LoanR", interest paid up to their date) into cash with
// the principal due and the month's interest. Their vouchers are numbered from 2,000,000 in
// each year.
void AddLoans(const QSqlDatabase& db, LineWriter& lines, const BooksSize& size,
              std::mt19937& random)
{
    BatchInsert accounts(db,
                         "INSERT INTO Acc (Accode, SubCode, Name, ACTYPE, Stock, Disable, MemID, "
                         "Phone, GroupID)",
                         9);
    BatchInsert setUps(db,
                       "INSERT INTO Amortization (SN, Accode, tDate, Loan, Interest, NOP, "
                       "LoanType, Period, FixedBy, Payment, TNOP, TotalInt, LDate)",
                       13);
    BatchInsert instalments(db,
                            "INSERT INTO AmDetails (SN, Accode, tDate, LoanAmt, Installment, "
                            "Principal, Interest, Balance)",
                            8);
    int voucherNo[4] = {0, 2000000, 2000000, 2000000};
    for (int i = 0; i < size.Loans; ++i) {
        const SyntheticLoan loan = MakeLoan(i, random);
        const int member = 1000 + i;
        accounts.Add({loan.Code, kLoansGivenSub, QString("%1 Member %2").arg(member).arg(i + 1),
                      "BS", 0, 0, member, QString("98%1").arg(41000000 + i, 8, 10, QChar('0')),
                      i % 10 + 1});
        Money interestTotal;
        for (const ScheduleRow& row : loan.Schedule)
            interestTotal += row.Interest;
        setUps.Add({i + 1, loan.Code, loan.Date, loan.Amount.ToRupees(), loan.Rate, 1,
                    kMonthlyLoanType, int(loan.Schedule.size()), kFixedByPrincipal,
                    loan.Schedule.front().Principal.ToRupees(), int(loan.Schedule.size()),
                    interestTotal.ToRupees(), loan.Schedule.back().tDate});
        for (const ScheduleRow& row : loan.Schedule)
            instalments.Add({row.SN, loan.Code, row.tDate, row.BegBalance.ToRupees(),
                             row.Installment.ToRupees(), row.Principal.ToRupees(),
                             row.Interest.ToRupees(), row.EndingBalance.ToRupees()});

        const int payoutYear = MonthFyear(loan.Start);
        Line payout{.VoucherNo = ++voucherNo[payoutYear],
                    .Class = "B",
                    .Vtype = "Journal-B",
                    .Status = "Loan",
                    .Date = loan.Date,
                    .Fyear = payoutYear,
                    .Remarks = QString("Loan to member %1").arg(member)};
        Line lent = payout;
        lent.Code = loan.Code;
        lent.Debit = loan.Amount;
        lines.Add(lent);
        Line cash = payout;
        cash.RecNo = 2;
        cash.Code = kCashAccount;
        cash.Credit = loan.Amount;
        lines.Add(cash);

        Money balance = loan.Amount;
        for (size_t n = 0; n < loan.Schedule.size(); ++n) {
            const int month = loan.Start + int(n) + 1;
            if (month >= kMonths || (i % 5 == 0 && n >= 3) || (i % 5 == 1 && n % 2 == 1))
                continue;
            const Money principal = std::min(loan.Schedule[n].Principal, balance);
            const Money interest =
                Money::FromRupees(balance.ToRupees() * loan.Rate / 1200).value_or(Money());
            balance -= principal;
            const int year = MonthFyear(month);
            Line receipt{.VoucherNo = ++voucherNo[year],
                         .Status = kLoanReceiptStatus,
                         .Date = MonthDate(month, i % 28 + 1),
                         .Fyear = year,
                         .Remarks = QString("Receipt of member %1").arg(member)};
            receipt.PaidUpto = receipt.Date;
            Line in = receipt;
            in.Code = kCashAccount;
            in.Debit = principal + interest;
            lines.Add(in);
            Line repaid = receipt;
            repaid.RecNo = 2;
            repaid.Code = loan.Code;
            repaid.Credit = principal;
            lines.Add(repaid);
            Line earned = receipt;
            earned.RecNo = 3;
            earned.Code = kInterestAccount;
            earned.Credit = interest;
            lines.Add(earned);
        }
    }
    accounts.Flush();
    setUps.Flush();
    instalments.Flush();
}

// Stock items in 10 sub-ledgers of a stock ledger, each with an opening row, then inventory
// vouchers of two lines (the item's and the cash account's) over the three years: about half
// purchases, four in ten sales, the rest returns.
void AddStock(const QSqlDatabase& db, LineWriter& lines, const BooksSize& size,
              std::mt19937& random)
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

    // An opening row, or a voucher of the item's line and the cash account's (Rec_No 2, the
    // debit and credit swapped, no quantities), so that every voucher balances.
    auto add = [&](int voucherNo, const QString& type, const QString& date, int code, double in,
                   double out, double rate, int fyear) {
        const bool opening = fyear == 0;
        const Line item{.VoucherNo = voucherNo,
                        .Vno = opening ? kOpeningVno : QString(),
                        .Class = opening ? "A" : "C",
                        .Vtype = type,
                        .Status = opening ? kOpeningStatus : "SP",
                        .Date = date,
                        .Code = code,
                        .Debit = Money::FromRupeesChecked(in * rate),
                        .Credit = Money::FromRupeesChecked(out * rate),
                        .PQty = in,
                        .SQty = out,
                        .Rate = rate,
                        .Fyear = fyear,
                        .Particular = opening ? kOpeningParticular : "synthetic stock"};
        lines.Add(item);
        if (opening)
            return;
        Line cash = item;
        cash.RecNo = 2;
        cash.Code = kCashAccount;
        std::swap(cash.Debit, cash.Credit);
        cash.PQty = cash.SQty = cash.Rate = std::nullopt;
        lines.Add(cash);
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
            const int month = (year - 1) * 12 + int(v * 12 / perYear);
            const QString date = MonthDate(month, int(v % 29) + 1);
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
            {l, (l - 1) / kLedgersPerGroup + 1, LedgerName(l), LedgerType(l)});
        for (int s = 1; s <= kSubsPerLedger; ++s) {
            const int sub = (l - 1) * kSubsPerLedger + s;
            RunSql(db,
                   "INSERT INTO SubLedger (SubCode, LCode, Name, Type, Stock, Budget, SortNo) "
                   "VALUES (?, ?, ?, ?, 0, ?, ?)",
                   {sub, l, SubLedgerName(sub), LedgerType(l), Budgeted(sub) ? 1 : 0, sub % 7});
        }
    }
    {
        BatchInsert acc(db,
                        "INSERT INTO Acc (Accode, SubCode, Name, ACTYPE, Stock, Disable, "
                        "Budget_Dr, Budget_Cr, SortNo)",
                        9);
        for (int a = 1; a <= size.Accounts; ++a) {
            const Money budget = Budgeted(SubLedgerOf(a)) ? RandomAmount(random) : Money();
            const bool income = LedgerOf(a) <= 3 * kLedgersPerGroup;
            acc.Add({a, SubLedgerOf(a), AccountName(a), AccountType(a), 0, 0,
                     income ? budget.ToRupees() : 0.0, income ? 0.0 : budget.ToRupees(), a % 13});
        }
        acc.Flush();
    }

    LineWriter lines(db);
    AddOpeningVoucher(lines, size, random);
    AddLoans(db, lines, size, random);
    AddJournalVouchers(lines, size, size.Lines - lines.Count(), random);
    if (size.StockItems > 0)
        AddStock(db, lines, size, random);
    lines.Flush();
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
    const auto twoLineStock = [&] {
        return size.InventoryLines == 0 ||
               ScalarSql(db, "SELECT count(*) FROM Master WHERE Status = 'SP' AND Rec_No = 2")
                       .toLongLong() > 0;
    };
    if (existed && whole(db) && twoLineStock()) {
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
    for (const QString& table :
         QStringList{"Master", "Acc", "SubLedger", "Ledger", QuoteName("Default"), "YearSetting",
                     "TranStores", "Amortization", "AmDetails"})
        ExecSql(db, "DELETE FROM " + table);
    GenerateBooks(db, size);
    std::fprintf(stderr, "  done in %.1f s\n", t.elapsed() / 1000.0);
    return server;
}
