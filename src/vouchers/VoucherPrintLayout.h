// The two page layouts a posted voucher prints on, alike but for the logo's place and size and
// the third signature caption, and the rule that picks one by the office name.
#pragma once

#include "layout/ReportLayout.h"

#include <QString>
#include <QStringList>

enum class VoucherLayoutKind { Pelq, Olvenor };

inline const QString kVoucherLayoutPelq = QStringLiteral("Voucher_PrintPELQ");
inline const QString kVoucherLayoutOlvenor = QStringLiteral("Voucher_PrintOlvenor");
inline const QString kVoucherPrintCaption = QStringLiteral("Voucher_Print");

// The print record set's text fields, in order; the detail boxes text1, Text2, text3, Text4,
// text5 and text6 are bound to them in that order.
inline const QStringList kVoucherPrintFields = {"sn",         "lcode", "acname",
                                                "Particular", "Debit", "Credit"};

// The office whose name begins with "Olvenorx" (exactly, letter case included) prints on its
// own layout; every other office on the default one.
VoucherLayoutKind VoucherLayoutFor(const QString& officeName);

// The layout with every band, box and caption, its recipe (office name, address and telephone
// in the heading, the logo "Logo.jpg" in any letter case, A4 portrait, the main menus hidden
// while the preview is open) and its designed margins. The labels the print fills are empty.
// The title pictures ImgBank and ImgVoucher hold no picture: only their places are kept.
ReportLayout VoucherPrintLayout(VoucherLayoutKind kind);
