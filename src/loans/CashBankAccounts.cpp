// The cash and bank accounts of the loan windows.
#include "loans/CashBankAccounts.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"

// Reads every account under any sub-ledger of the ledger named CurrentAssetsLedgerName, ordered by
// account code; an empty vector when no account matches.
std::vector<CashBankAccount> LoadCashBank(const QSqlDatabase& db)
{
    std::vector<CashBankAccount> accounts;
    // Column 0 is the code and column 1 the name, in the SELECT's order.
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT Acc.Accode, Acc.Name FROM Ledger INNER JOIN SubLedger ON Ledger.Lcode = "
                 "SubLedger.Lcode INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode WHERE "
                 "Ledger.Name = ? ORDER BY Acc.Accode",
                 {CurrentAssetsLedgerName}))
        accounts.push_back({r.at(0).toInt(), r.at(1).toString()});
    return accounts;
}
