// Moving the voucher lines of one account to another (all of them, or those of the listed
// voucher numbers, in every fiscal year). The accounts themselves are not touched.
#pragma once

#include "core/InputCheck.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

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

// Lines of the source account, only those of the listed vouchers when a list is given.
int CountMergeLines(const QSqlDatabase& db, int source, const std::vector<int>* vouchers);

// Re-points the lines to the target (Code, AcName, SubCode), in one transaction; gives the
// number of lines moved.
int MergePostings(const QSqlDatabase& db, int source, int target, const QString& targetName,
                  int subCode, const std::vector<int>* vouchers);
