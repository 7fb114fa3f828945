// Printing a posted voucher through the layout preview (preview, print, PDF). The journal
// window calls these three entry points; the voucher-text editor calls PrintVoucher.
//
//   after a save:            OfferVoucherPrint(session, savedVoucherNo, frame->HostWidget());
//   the Print button:        PrintShownVoucher(session, LblVoucherNo->text(), frame->HostWidget());
//   lines already read:      PrintVoucher(session, lines, lines.front().Date, parent);
//
// Each reads what it needs into memory first, so no query stays open while the preview is
// shown; database errors go to the caller's trap. The preview is not modal: the functions
// return while it stays open and give it (nullptr when none was opened), for tests to read.
#pragma once

#include "vouchers/VoucherPrintLines.h"

#include <QString>

#include <vector>

class QWidget;
class ReportPreviewWindow;
struct Session;

// Shows the print of a voucher whose lines are given; "Record not found." when there are none.
// voucherDate is the date printed for the voucher (the callers pass the first line's date).
ReportPreviewWindow* PrintVoucher(const Session& session,
                                  const std::vector<VoucherPrintLine>& lines,
                                  const QString& voucherDate, QWidget* parent = nullptr);

// The journal window's Print button (cmdvPrint): prints the voucher of the current year whose
// number the window's voucher-number label shows. An empty label, a label that is no number
// above 0, or a number without lines in the current year: "Voucher Number or Record(s) Not
// Found.". In New mode the label shows the next number, which has no lines yet.
ReportPreviewWindow* PrintShownVoucher(const Session& session, const QString& voucherNoLabel,
                                       QWidget* parent = nullptr);

// The offer after a save: asks "Sure to print voucher?" and on Yes prints the saved voucher of
// the current year; a number of 0, or one without lines, gives "Voucher Number or Record(s)
// Not Found.".
ReportPreviewWindow* OfferVoucherPrint(const Session& session, int voucherNo,
                                       QWidget* parent = nullptr);

inline const QString kPrintVoucherQuestion = QStringLiteral("Sure to print voucher?");
inline const QString kPrintVoucherNotFoundMessage =
    QStringLiteral("Voucher Number or Record(s) Not Found.");
