// Registration of bill pads: a range of bill numbers cut into pads of the type's bills per pad,
// written as one TblBill and one tblBillStock row per pad under one registration number, and
// loaded again, replaced or deleted while none of its pads has moved.
#pragma once

#include "core/InputCheck.h"
#include "money/Money.h"
#include "money/TypedFigure.h"
#include "vouchers/BillTexts.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

struct Session;

// One pad of a registration or an issue list.
struct BillPad {
    int From = 0;
    int To = 0;
    int Qty = 0; // bills in the pad
    Money Rate;  // per bill, whole rupees
    Money Amount;
    int PadId = 0; // 0 until written

    friend bool operator==(const BillPad&, const BillPad&) = default;
};

// The From and To boxes: whole bill numbers of their int columns, an empty box 0.
inline const FigureBox kPadFromBox{kBillNumber, "txtF", FigureKind::WholeNumber};
inline const FigureBox kPadToBox{kBillNumber, "txtT", FigureKind::WholeNumber};

// What OK checks, in the order it checks them.
struct PadRangeInput {
    int TranId = 0;        // the registration number shown
    int Nobpp = 0;         // the type's bills per pad
    QString FromText = {}; // the From and To boxes as typed
    QString ToText = {};
    int BillId = 0;
};

inline const QString kTranNotValidMessage = QStringLiteral("Transaction is not valid.");
inline const QString kNoPadSizeMessage =
    QStringLiteral("This bill type has no number of bills per pad; set it in the bill types.");
inline const QString kNumberTooLargeMessage = NumberTooLargeMessage(kBillNumber, kIntColumnMost);
inline const QString kBadRangeMessage = QStringLiteral("Not a valid starting or ending number.");
inline const QString kBadStartMessage = QStringLiteral("Not a valid starting no of bill.");
inline const QString kBadEndMessage =
    QStringLiteral("Not a valid ending no of bill. Should be divisible by ");
inline constexpr int kMostPadsAtOnce = 5000;
inline const QString kTooManyPadsMessage =
    QStringLiteral("At most 5000 pads can be registered at once.");
inline const QString kBillExistsMessage = QStringLiteral("Bill no already exists.");

// The checks of OK that need no database: the numbers (a text that is no whole bill number is
// refused naming its box), the registration number, the pad size and the grid (a type of one
// bill per pad takes any range). Boxes "txtF" and "txtT".
InputCheck CheckPadRange(const PadRangeInput& input);
// The number of a From or To box whose text passed the checks (std::invalid_argument otherwise).
int PadBoxNumber(const QString& text, const FigureBox& box);
// True when a registered pad of the type, of any year, overlaps first..last: a pad stays in
// stock across the year end, so its numbers are taken in every year.
bool OverlapsRegisteredPad(const QSqlDatabase& db, int billId, int first, int last);
// OK: the checks, then the overlap test ("Bill no already exists.", box "txtT").
InputCheck CheckPadRange(const QSqlDatabase& db, const PadRangeInput& input);

// The type's rate in whole rupees (halves to the even neighbour); 0 without one.
Money BillTypeRate(const QSqlDatabase& db, int billId);
// The pads of a checked range.
std::vector<BillPad> CutIntoPads(int first, int last, int nobpp, Money rate);
Money PadsTotal(const std::vector<BillPad>& pads);

// The registration numbers of the year, of one type (0: every type), ascending.
std::vector<int> LoadRegistrationIds(const QSqlDatabase& db, int fyear, int billId);
// The registration number a new one would take (one above the highest of every year).
int NextRegistrationId(const QSqlDatabase& db);

struct LoadedRegistration {
    int TranId = 0;
    int BillId = 0;
    QString Date = {};
    QString Remarks = {};
    std::vector<BillPad> Pads = {}; // by first number, with their ids
    bool Moved = false;             // a pad has a movement row: no change, no delete
    int Fyear = 0;                  // the year it was loaded from, which its save acts on
};
// The registration of the year; none when it has no pad.
std::optional<LoadedRegistration> LoadRegistration(const QSqlDatabase& db, int fyear, int tranId);

struct RegistrationSave {
    int Replaces = 0; // the loaded registration that the pads replace; 0 for a new one
    int BillId = 0;
    QString Date = {};
    QString Remarks = {};
    std::vector<BillPad> Pads = {};
    // The year written, and of the registration replaced: the year it was loaded from, whatever
    // year is current by now; 0 takes the session's current year (a new registration).
    int Fyear = 0;
};
// Writes the pads under the next registration number, in one transaction under the bill pads'
// lock (after deleting the registration replaced); gives the number and the pads' ids. Throws
// BillRefused when the replaced registration's pads have moved or it is gone, a pad overlaps
// one registered meanwhile, or the date does not lie in the year's dates as they stand;
// BillsBusyError when the lock stays taken; nothing is then written.
struct SavedRegistration {
    int TranId = 0;
    std::vector<int> PadIds = {};
};
SavedRegistration SaveRegistration(const Session& session, const RegistrationSave& save);
// Deletes the registration of the year (0: the session's current year) with its pads and their
// rows, in one transaction under the lock. Throws BillRefused when a pad has moved or the
// registration is no longer there.
void DeleteRegistration(const Session& session, int tranId, int fyear = 0);

inline const QString kRegistrationGoneMessage =
    QStringLiteral("This registration is no longer in the books: another workstation has "
                   "changed or deleted it. Load it again.");
// Refuses (BillRefused) a bill record's date outside its year's dates as they stand in the
// books, or a year that is no longer there (DateOutsideYearRefusal).
void RefuseDateOutsideYear(const QSqlDatabase& db, int fyear, const QString& date);
