// The cash and bank accounts that the loan windows pay from and receive into: every account
// under the current-assets ledger.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <vector>

struct CashBankAccount {
    int Code = 0;
    QString Name;
};
// Every cash and bank account, by code.
std::vector<CashBankAccount> LoadCashBank(const QSqlDatabase& db);
