// The budget and period reports' small chart.
#include "reports/BudgetBook.h"

#include "accounts/ChartNames.h"
#include "app/FiscalYears.h"
#include "db/Sql.h"

using namespace BudgetBook;

void WriteBudgetBook(OfficeFixture& office)
{
    BookBuilder book(office);
    book.FiscalYear(2080, false);
    book.FiscalYear(2081, true);
    Session& session = office.session();
    // Read only after both fiscal years are written, so the year flagged current (2081) becomes
    // the session's year.
    session.CurrentFyear = GetCurrentFyear(session);

    book.TopGroups();
    struct Sub {
        int Lcode, Did;
        QString Ledger;
        int SubCode;
        QString Name;
        bool Budgeted;
    };
    const Sub subs[] = {
        {kCurrentAssets, 1, CurrentAssetsLedgerName, kCashSub, CashSubLedgerName, false},
        {kCapital, 2, CapitalAccountLedgerName, kCapitalSub, "z]o/ k'FhL", true},
        {kIncome, 3, InternalIncomeLedgerName, kIncomeSub, "Aofh cfo", true},
        {kIncome, 3, InternalIncomeLedgerName, kIncomeOffSub, "cGo", false},
        {kOtherIncome, 3, OtherIncomeLedgerName, kOtherIncomeSub, "ef*f cfo", true},
        {kExpense, 4, AdminExpenseLedgerName, kExpenseSub, SalarySubLedgerName, true},
        {kFixed, 1, FixedAssetsLedgerName, kFixedSub, "kmlg{r/", false},
        {kDebtors, 1, DebtorsLedgerName, kDebtorsSub, ";b:o", false},
        {kStock, 1, StockLedgerName, kStockSub, "vfBfGg", false},
    };
    for (const Sub& s : subs) {
        // Only the first sub-ledger of a ledger (ledger + 1) writes the ledger itself: income 30
        // is written with sub-ledger 31 and skipped for 32, so a ledger shared by two sub-ledgers
        // is written once.
        if (s.SubCode == s.Lcode + 1)
            book.Ledger(s.Lcode, s.Did, s.Ledger, s.Did > 2 ? "PL" : "BS");
        // Groups above 2 (income 3, expense 4) go to the profit and loss side ("PL"), the rest to
        // the balance sheet ("BS").
        book.SubLedger(s.SubCode, s.Lcode, s.Name, s.Did > 2 ? "PL" : "BS");
    }
    const QSqlDatabase db = office.Db();
    // The budget flag is set only after every sub-ledger exists, and only on rows marked Budgeted.
    for (const Sub& s : subs)
        if (s.Budgeted)
            RunSql(db, "UPDATE SubLedger SET Budget = 1 WHERE SubCode = ?", {s.SubCode});

    const std::pair<int, int> accounts[] = {
        {kCash, kCashSub},           {kBank, kCashSub},        {kPetty, kCashSub},
        {kShares, kCapitalSub},      {kFees, kIncomeSub},      {kInterest, kIncomeSub},
        {kOffBudget, kIncomeOffSub}, {kRent, kOtherIncomeSub}, {kSalary, kExpenseSub},
        {kTravel, kExpenseSub},      {kFurniture, kFixedSub},  {kMembers, kDebtorsSub},
        {kRice, kStockSub},          {kSugar, kStockSub}};
    for (const auto& [accode, subCode] : accounts)
        book.Account(accode, subCode, QString("vftf %1").arg(accode));
    // Cash and bank are flagged but petty cash is not, so the cash and bank balances leave it out.
    RunSql(db, "UPDATE Acc SET WB = 1 WHERE Accode IN (?, ?)", {kCash, kBank});
    RunSql(db, "UPDATE Acc SET Stock = 1 WHERE Accode IN (?, ?)", {kRice, kSugar});
}

void SetBudget(OfficeFixture& office, int accode, double budgetDr, double budgetCr, double sortNo)
{
    // The sort number is written with the budgets, so a call with its default sort number sets it
    // to 0.
    RunSql(office.Db(), "UPDATE Acc SET Budget_Dr = ?, Budget_Cr = ?, SortNo = ? WHERE Accode = ?",
           {budgetDr, budgetCr, sortNo, accode});
}

void Post(BookBuilder& book, int fyear, const QString& date, int debit, int credit, double amount,
          int branch)
{
    // The counter is shared by every call in the process, so voucher numbers keep rising across
    // books and tests.
    static int number = 0;
    book.Voucher({.VoucherNo = ++number, .Date = date, .Branch = branch, .Fyear = fyear},
                 {{debit, amount, 0}, {credit, 0, amount}});
}
