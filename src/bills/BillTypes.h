// The bill types (BillType) and the income accounts whose receipts carry a type's bills
// (MappingBill, one row per income sub-ledger).
#pragma once

#include "accounts/BillMapIn.h" // ParseMapIn, MapInText
#include "bills/BillRecords.h"
#include "money/TypedFigure.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A bill type as its window's boxes give it: the bills per pad and the income sub-ledger (0
// when none was chosen) are stored as they stand.
struct BillTypeValues {
    QString Name = {};
    int Nobpp = 0;
    int SubCode = 0;

    friend bool operator==(const BillTypeValues&, const BillTypeValues&) = default;
};

// The bills-per-pad box: a whole number of its int column (NOBPP), an empty box 0.
inline const FigureBox kBillTypePadSizeBox{"number of bills per pad", "TxtNOBPP",
                                           FigureKind::WholeNumber};

// The sub-ledgers under the income top group, by name.
std::vector<BillPick> LoadIncomeSubLedgers(const QSqlDatabase& db);
std::optional<BillTypeValues> LoadBillType(const QSqlDatabase& db, int billId);
// True when the type has a registered pad in any fiscal year.
bool HasPads(const QSqlDatabase& db, int billId);
// Stores a new type under one above the highest id; gives the id.
int AddBillType(const QSqlDatabase& db, const BillTypeValues& values);
void UpdateBillType(const QSqlDatabase& db, int billId, const BillTypeValues& values);
void DeleteBillType(const QSqlDatabase& db, int billId);

// What the income sub-ledger box's text takes, of the listed sub-ledgers: the one the type was
// shown with while the text is unchanged (which the list may not hold), none for a blank text,
// the listed one it names (its index), or nothing when it names none.
struct SubLedgerTaken {
    enum class Kind { AsShown, None, Listed, NotListed } Taken = Kind::NotListed;
    qsizetype Index = -1; // with Listed
};
SubLedgerTaken TakeSubLedgerText(const QString& text, const std::optional<QString>& shown,
                                 const QStringList& listed);

// The accounts of a sub-ledger, by code.
std::vector<BillPick> LoadSubLedgerAccounts(const QSqlDatabase& db, int subCode);

inline const QString kMalformedMapInMessage = QStringLiteral(
    "The mapped accounts of this bill type cannot be read. Apply its mapping again.");
// The mapped account codes of a sub-ledger: none without a row or a value; a stored list that
// cannot be read throws MapInUnreadable.
std::vector<int> LoadMapping(const QSqlDatabase& db, int subCode);
// True when the sub-ledger has a mapping row (whatever codes it holds).
bool HasMapping(const QSqlDatabase& db, int subCode);
// Writes the sub-ledger's row: the type's name and the codes.
void ApplyMapping(const QSqlDatabase& db, int subCode, const QString& name,
                  const std::vector<int>& codes);

// A stored list of mapped accounts that is no list of codes.
class MapInUnreadable : public std::runtime_error {
public:
    MapInUnreadable() : std::runtime_error(kMalformedMapInMessage.toStdString()) {}
};
