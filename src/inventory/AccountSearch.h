// The accounts a line of an inventory voucher may name, with the side the voucher type gives
// each: read per type (or once per type while the window is open) and matched by the typed
// beginning of the name, blanks left out on both sides. No widgets.
#pragma once

#include "vouchers/AccountPicker.h" // PickerEntry, the side marks

#include <QSqlDatabase>
#include <QString>

#include <map>
#include <optional>
#include <vector>

// What the search offers: the entries (name with its mark, code, side) and their count.
// Count is empty for a blank type: nothing is offered and the count line stays as it was.
struct AccountSearchResult {
    std::vector<PickerEntry> Entries;
    std::optional<int> Count;
};

// The count line under the list: "12 Record(s)...".
QString AccountCountLine(int count);

// One account as a type's ledgers give it, with the sides it is offered on.
struct TypeAccount {
    int Code = 0;
    QString Name;
    QString Squeezed; // the name without blanks, what the typed text is matched with
    std::vector<LineSide> Sides;
};

// The accounts of the type's ledgers (not disabled), by name, each with its sides; none for a
// type other than the five inventory types (matched in any case).
std::vector<TypeAccount> ReadTypeAccounts(const QSqlDatabase& db, const QString& vtype);

// The entries of the accounts whose name, without blanks, begins with the text without blanks
// (case counts); a stock journal offers each twice, debit first.
AccountSearchResult MatchTypeAccounts(const std::vector<TypeAccount>& accounts,
                                      const QString& text);

// AccountSearch: reads the type's accounts and matches them.
AccountSearchResult AccountSearch(const QSqlDatabase& db, const QString& vtype,
                                  const QString& text);

// The accounts of each type read once, for a window that searches on every key.
class AccountSearchCache {
public:
    explicit AccountSearchCache(QSqlDatabase db) : db_(std::move(db)) {}
    // As AccountSearch, the type's accounts read on its first search.
    AccountSearchResult Search(const QString& vtype, const QString& text);
    // Reads every type again at its next search (the chart was changed).
    void Clear() { accounts_.clear(); }

private:
    QSqlDatabase db_;
    std::map<QString, std::vector<TypeAccount>> accounts_;
};
