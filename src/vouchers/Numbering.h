// Voucher numbers: the year's next voucher and purchase-order numbers, the next class serial,
// and the two date questions of the voucher lists. Previews only: the posting asks again for
// the numbers it writes, inside its transaction under the posting lock.
#pragma once

#include "core/InputCheck.h"
#include "db/Sql.h"

#include <QChar>
#include <QSqlDatabase>
#include <QString>

#include <optional>

struct Session;

// The value of a class serial: the number its leading digits make (at most 18 of them), 0 when
// it starts with no digit. "7" and "0007" are one serial; "12abc" is 12. The database computes
// the same value (Dialect::SerialValueSql), so serials are compared and numbered by value.
qint64 SerialValue(const QString& serial);
// How a class serial is written: at least four digits ("0007", the journal's form), or its
// digits as they are ("7").
enum class SerialForm { FourDigits, Digits };
// A serial as written: FourDigits "0007", "12345"; Digits "7".
QString FormatSerial(qint64 value, SerialForm form = SerialForm::FourDigits);

// The width of a class serial: the characters Master.Vno holds (its width in the catalogue).
int SerialWidth();
// The highest serial value whose FormatSerial fits Master.Vno; numbering writes none above it.
qint64 HighestSerial();
// Whether a typed serial may be written: its text fits Master.Vno and its value is below
// HighestSerial, so that the serial numbering gives after it fits too (a serial that does not
// would stop its class).
bool TypedSerialFits(const QString& typed);
inline const QString kSerialTooLongMessage =
    QStringLiteral("Serial No %1 does not fit: a serial has at most %2 digits, and the serial "
                   "after it must fit too. Nothing was saved.");
// The refusal of a typed serial that does not fit, naming it.
QString SerialTooLongMessage(const QString& typed);
// A serial typed into a voucher's serial box is digits ("0012"): a code of the class, whose
// digits are never grouped.
bool TypedSerialIsDigits(const QString& typed);
inline const QString kBadSerialMessage =
    QStringLiteral("Serial No %1 is not a number. Nothing was saved.");
// The check of a typed serial, with the focus on its box: an empty box passes (no serial typed),
// other texts must be digits (TypedSerialIsDigits) that fit (TypedSerialFits).
InputCheck CheckTypedSerial(const QString& typed, const QString& box);
inline const QString kClassFullMessage = QStringLiteral(
    "Class %1 has no serial left: voucher %2 holds serial %3, and the serial after it would "
    "have more than %4 digits. Give that voucher a smaller serial in \"Change Text in "
    "Voucher\". Nothing was saved.");

// One above the highest of table.column in CurrentFyear; 2 when the year has none (0 is the
// opening voucher and 1 is never given). Table and column are the program's own names.
int GetNextVoucherNo(const Session& session, const QString& table = QStringLiteral("Master"),
                     const QString& column = QStringLiteral("Voucher_No"));
// As GetNextVoucherNo for purchase orders, but 1 when the year has none.
int GetNextPONo(const Session& session, const QString& table = QStringLiteral("PO"),
                const QString& column = QStringLiteral("PNo"));

// One above the highest serial value of the class in CurrentFyear, counted for
// CurrentBranchId unless OptionMergeAllBranches is set; 1 when the class has none.
qint64 GetNextVno(const Session& session, QChar classLetter);
// The same for a given year, and for one branch or (none) all branches.
qint64 NextClassSerial(const QSqlDatabase& db, int fyear, QChar classLetter,
                       std::optional<int> branch);
// The next serial of the class as it is written (FormatSerial), inside the posting lock; throws
// PostingRefused (RefuseFullClass) when it would not fit Master.Vno.
QString NextSerialToWrite(const QSqlDatabase& db, int fyear, QChar classLetter,
                          std::optional<int> branch, SerialForm form = SerialForm::FourDigits);
// Throws the PostingRefused of a class whose next serial would not fit (kClassFullMessage),
// naming the voucher that holds the highest serial.
[[noreturn]] void RefuseFullClass(const QSqlDatabase& db, int fyear, QChar classLetter,
                                  std::optional<int> branch);
// The same highest serial value as a scalar subquery, Null when the class has none, for a
// statement that numbers and writes in one go; appends its values to params.
QString HighestClassSerialSql(const QSqlDatabase& db, int fyear, QChar classLetter,
                              std::optional<int> branch, SqlParams& params);
// An expression giving the serial text of an integer expression in the form, as FormatSerial.
QString FormatSerialSql(const QString& value, SerialForm form = SerialForm::FourDigits);
// The voucher other than exceptVoucherNo whose rows of that year and class (and branch, when
// given) carry a serial of that value; 0 when none.
int VoucherWithSerial(const QSqlDatabase& db, int fyear, QChar classLetter,
                      std::optional<int> branch, qint64 serial, int exceptVoucherNo);

// The fiscal year of a voucher line of that number and date; 0 when none matches.
int GetVoucherFyear(const QSqlDatabase& db, int voucherNo, const QString& date);

// The first and last date in Master; both the working date when Master is empty.
struct MasterDateRange {
    QString First; // FirstVoucherDate
    QString Last;  // LastVoucherDate
};
MasterDateRange GetMasterDateRange(const Session& session);
