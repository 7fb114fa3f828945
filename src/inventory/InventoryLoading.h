// Loading a posted inventory voucher back into the window and finding one: the voucher numbers
// for the type and date pickers, the voucher with its lines, and the search by a field's
// value. The current fiscal year only; no widgets. The names are the journal's, so they live
// in namespace Inventory.
#pragma once

#include "inventory/InventoryVoucher.h"
#include "vouchers/VoucherKinds.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Session;

// A voucher as loading gives it back: Mode Edit, the boxes and the lines (marks by quantity
// and amount, the quantity of the mark's column).
struct LoadedInventoryVoucher {
    InventoryVoucher Voucher;
    QChar VC; // the stored class letter (LblStatus)
};

// "Search In": the fields, in the order of the list.
enum class InventorySearchField { AcName, Remarks, Narration, BillNo, ChequeNo, DartaNo };
inline const QStringList kInventorySearchCaptions = {"AcName", "Remarks",   "Narration",
                                                     "BillNo", "Cheque No", "DartaNo"};
// The field of a caption of the list; nothing for any other text.
std::optional<InventorySearchField> InventorySearchFieldOf(const QString& caption);

// A voucher holding a searched value: the number choosing it loads, its serial and the value.
struct FoundInventoryVoucher {
    int VoucherNo = 0;
    QString Vno;
    QString Value;
    friend bool operator==(const FoundInventoryVoucher&, const FoundInventoryVoucher&) = default;
};

namespace Inventory {

// LoadVType: the distinct types of inventory rows, then "<All>".
QStringList LoadVType(const QSqlDatabase& db);

// LoadVoucherNo: the numbers of the year's vouchers of the type ("<All>" or "": the five
// inventory types) on the date (none when "====÷==÷==" or "0000÷00÷00"), ascending.
QList<int> LoadVoucherNo(const QSqlDatabase& db, const Session& session, const QString& vtype,
                         const QString& date);

// LoadVoucher: the voucher of that number in the current fiscal year, of the five inventory
// types; nothing when it has no such rows (another type, another year, none).
std::optional<LoadedInventoryVoucher> LoadVoucher(const QSqlDatabase& db, const Session& session,
                                                  int voucherNo);

// LoadedVoucherType: the type of a loaded voucher, "" when none was loaded.
QString LoadedVoucherType(const std::optional<LoadedInventoryVoucher>& loaded);

// LoadList: the distinct values of the field in the year's inventory rows that begin with the
// typed text, ASCII letters folded and "'", "#" and "[" left out of both, as stored.
QStringList LoadList(const QSqlDatabase& db, const Session& session, InventorySearchField field,
                     const QString& typed);

// LoadVno: the year's vouchers holding a value of the field that begins with the value (as
// LoadList compares), once per voucher, serial and value, by voucher number.
std::vector<FoundInventoryVoucher> LoadVno(const QSqlDatabase& db, const Session& session,
                                           InventorySearchField field, const QString& value);

} // namespace Inventory
