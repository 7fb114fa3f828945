// The loan accounts of the loan windows' name look-up: every account under the loans-given
// sub-ledger, read once per window, and the ones a typed text finds among them. A member number
// at the head of a name ("12 Ram") is found both by the number and by the name after it.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <vector>

struct LoanAccount {
    int Code = 0;
    QString Name;
    friend bool operator==(const LoanAccount&, const LoanAccount&) = default;
};

// Every loan account, by name.
std::vector<LoanAccount> ReadLoanAccounts(const QSqlDatabase& db);

// The accounts whose name the typed text begins, without regard to ASCII case. Spaces and "#"
// of the typed text, and "'", "#" and spaces of a name, do not count. A name that begins with
// a member number is compared from its number (written without leading zeros) when the typed
// text begins with as many digits as the number has, else from the name after the number and
// one separator. An empty text finds every account.
std::vector<LoanAccount> MatchLoanAccounts(const std::vector<LoanAccount>& accounts,
                                           const QString& typed);
