// A voucher print made ready to show: the layout chosen by the office name with its labels
// filled, and the record set of its detail, one row per line and then the blank rows that
// fill the table. The totals are the print's own, summed from the lines.
#pragma once

#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"
#include "money/Money.h"
#include "vouchers/VoucherPrintLayout.h"
#include "vouchers/VoucherPrintLines.h"

#include <vector>

struct Session;

// The detail ends with at least one blank row, and a voucher of up to this many lines less
// one is filled with blank rows to this many rows.
constexpr int kVoucherPrintMinRows = 17;

// The detail rows and the totals of a voucher's lines.
struct VoucherPrintRows {
    ReportRecordSet Records{kVoucherPrintFields};
    Money TotalDr;
    Money TotalCr;
};

// One row per line: the running number, the sub-ledger code, the account and the line
// narration in brackets (none without a narration) behind the debit mark "*]= " or the credit
// mark "  qm]= " (a line counts as a debit line when its debit is above 0), the narration, and
// the amount in its own column as a plain number. Then the blank rows.
VoucherPrintRows BuildVoucherPrintRows(const std::vector<VoucherPrintLine>& lines);

struct VoucherPrintout {
    ReportLayout Layout;
    VoucherPrintRows Rows;
};

// The print of a voucher whose lines are given (at least one; voucher-level values come from
// the first): the layout for the session's office, its labels (totals, date, VoucherRef, paid
// to, narration, the credit total in words, cheque number, "Posted by: " and the poster's name
// in upper case; paid-to, narration and cheque number blank when none) and the rows. The heading
// and logo are left to the layout's recipe, which the preview runs. Reads the poster's name from
// the session's books; throws DbError, and std::invalid_argument for no lines.
VoucherPrintout BuildVoucherPrintout(const Session& session,
                                     const std::vector<VoucherPrintLine>& lines,
                                     const QString& voucherDate);
