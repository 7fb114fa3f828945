// Moving the voucher lines of one account to another: all of them, with the source's stored
// opening figures, or those of the listed voucher numbers of the fiscal year in use.
#pragma once

#include "core/InputCheck.h"
#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

struct Session;

// The voucher list box takes at most this many characters.
inline constexpr int kVoucherListChars = 100;

// The typed voucher list normalised: the runs of digits in order, joined by single commas
// ("12,,34, 5-6," gives "12,34,5,6"); "" when the text holds no digit.
QString DetectError(const QString& text);

// The numbers of a voucher list; nullopt when a number does not fit a voucher number. An
// empty list gives an empty vector.
std::optional<std::vector<int>> ParseVoucherList(const QString& text);

// The checks of Merge before anything is read: both accounts chosen (their codes, 0 when not),
// and, when only listed vouchers merge, a list that reads and is not empty.
InputCheck CheckMergeInput(int sourceCode, int targetCode, bool listedOnly,
                           const QString& voucherList);

// Lines of the source account; when a list is given, only those of the listed vouchers of the
// fiscal year in use (voucher numbers start again each year, and the opening line, outside any
// year, is never named by one).
int CountMergeLines(const QSqlDatabase& db, int source, const std::vector<int>* vouchers,
                    int currentFyear);

// An account's stored opening figures (Opening_Dr, Opening_Cr and Qty of Acc).
struct StoredOpening {
    Money Debit = {};
    Money Credit = {};
    double Qty = 0;

    bool IsZero() const { return Debit.IsZero() && Credit.IsZero() && Qty == 0; }
    friend bool operator==(const StoredOpening&, const StoredOpening&) = default;
};
// The target's figures once the source's are added: the debits and the credits netted to one
// side (the opening window holds one side at a time) and the quantities added, so that a stock
// item's opening stands at the combined debit over the combined quantity. The target's own when
// the source holds none.
StoredOpening MergedOpening(const StoredOpening& target, const StoredOpening& source);

// The refusal of a merge of every line, which would move the source to the target's side
// (balance sheet or profit and loss) while it is tied to its own (SideTies); a pass for a merge
// of listed vouchers, which moves lines of the year in use only.
InputCheck CheckMergeSides(const QSqlDatabase& db, int source, int target, bool everyLine,
                           int currentFyear);

struct MergeOutcome {
    // The words of CheckMergeSides, or of the stock-journal issue the merge could not price
    // again (accounts/StockMoves.h); nothing was written.
    QString Refusal;
    int Moved = 0;
    int PricedAgain = 0; // the stock-journal issues priced again
};
// Re-points the lines to the target (Code, AcName, SubCode), with what else names the source
// (MoveAccountReferences of accounts/AccountReferences.h; CheckMergeReferences refuses first), in
// one transaction under the posting lock. A merge of every line also adds the source's stored
// opening figures to the target's (MergedOpening) and sets the source's to 0, so that each
// account's figures stay those of its opening lines. The items' rates then follow their lines
// (accounts/ItemLineRates.h), and the stock-journal issues of both accounts are priced again by
// the stock each holds (PriceIssuesAgain). Throws PostingBusyError when the lock stays held
// elsewhere, DbError on a failed statement; nothing is written then.
MergeOutcome MergePostings(Session& session, int source, int target, const QString& targetName,
                           int subCode, const std::vector<int>* vouchers, int currentFyear);
