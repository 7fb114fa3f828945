// A posted inventory voucher made ready to print: its lines read from Master, the rows and
// labels of the voucher print ("VchPrint_Item") and of the goods receipt ("VchDakhila").
#pragma once

#include "inventory/InventoryPrintLayouts.h"
#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"
#include "money/Money.h"
#include "money/TypedFigure.h"
#include "vouchers/VoucherPrintLines.h"

#include <QString>

#include <optional>
#include <vector>

struct Session;

inline const QString kNoVoucherMessage = QStringLiteral("No voucher found.");
inline const QString kVoucherLinesNotFoundMessage = QStringLiteral("Record not found.");
// The number a print reads: the one typed in the voucher picker, a whole number of the column.
inline const FigureBox kVoucherNumberBox{"voucher number", "cmbVoucher", FigureKind::WholeNumber};
// "Voucher No 0 not matched." when the goods receipt is asked for with no voucher shown.
inline const QString kVoucherNotMatchedMessage = QStringLiteral("Voucher No %1 not matched.");

// Both forms fill their detail with rows up to these counts (the separator row included); a
// longer voucher gets only the separator after its lines.
constexpr int kInventoryVoucherPrintRows = 20;
constexpr int kGoodsReceiptPrintRows = 24;

// The lines come from ReadVoucherPrintLines (vouchers/VoucherPrintLines.h), in line order.
// Units, narrations and cheque numbers left empty (the empty-field mark) print nothing.

// The voucher print's order: debits from the largest down, lines of equal debit in line order.
std::vector<VoucherPrintLine> InVoucherPrintOrder(std::vector<VoucherPrintLine> lines);

struct InventoryPrintRows {
    ReportRecordSet Records;
    Money TotalDr;
    Money TotalCr;
};

// The voucher print's rows for lines in print order, counted 1, 2, 3 ...: the code, the account
// behind the debit mark " *]=" (a debit above 0) or the credit mark " qm]=", the quantity in
// (PQty) when it is above 0 or the voucher is a purchase or a sales return, else the quantity
// out (SQty), the rate, the unit, and the amount in its column (Debit when the debit is not 0).
// Then the separator ("............." under both amounts, every other field empty) and empty
// rows up to kInventoryVoucherPrintRows. The totals sum every debit and every credit.
InventoryPrintRows InventoryVoucherPrintRows(const std::vector<VoucherPrintLine>& lines,
                                             const QString& voucherType);

// The goods receipt's rows for lines in line order: only the debit lines above 0, counted
// 1, 2, 3 ..., with the account, the quantity in, the unit, the rate and the debit. Then the
// separator ("================" as the amount, every other field " ") and rows of " " up to
// kGoodsReceiptPrintRows. TotalDr sums the printed debits.
InventoryPrintRows GoodsReceiptPrintRows(const std::vector<VoucherPrintLine>& lines);

// What the inventory window shows when a print button is pressed: the prints take these as
// they stand, changed after loading or not.
struct InventoryWindowTexts {
    QString VoucherChoice; // the voucher-number combo, which the voucher print prints
    QString Narration;     // the narration box
    QString ChequeNo;      // the cheque box
    Money CreditTotal;     // the credit total of the lines
    QString Date;          // the date box
    QString ClassLetter;   // the class letter label
    QString ClassSerial;   // the class serial label
    QString VoucherNo;     // the voucher-number label, whose voucher the goods receipt prints
    QString Party;         // the party box
    QString LoadedType;    // the type of the voucher last loaded ("" when none)
};

struct InventoryPrintout {
    ReportLayout Layout;
    ReportRecordSet Records;
    QString Date; // the voucher's date
};

// The voucher print of voucher voucherNo of the current fiscal year: the rows in print order
// with the quantities and the title of the loaded type, the window's narration, cheque number,
// date and numbers, the words of its credit total, the print's own totals, and the purchase
// references of the first line, shown only for a loaded purchase. None when the voucher has no
// lines in the year or its first line's account has no name. Throws DbError.
std::optional<InventoryPrintout> BuildInventoryVoucherPrintout(const Session& session,
                                                               int voucherNo,
                                                               const InventoryWindowTexts& window);

// The goods receipt of voucher voucherNo of the current fiscal year: the received goods, the
// total and its words, the first line's narration, date and purchase references, the number as
// "00000", and the party: the first account of the voucher under the debtors' other ledger,
// the current liabilities or the creditors, else partyBoxText. None when the voucher has no
// lines in the year. Throws DbError.
std::optional<InventoryPrintout> BuildGoodsReceiptPrintout(const Session& session, int voucherNo,
                                                           const QString& partyBoxText);
