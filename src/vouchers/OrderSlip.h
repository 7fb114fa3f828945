// The advertisement order slip of a journal voucher (the per-year edition's "&Order Slip"):
// the layout "AdOrder", and the slip filled from the voucher's income line.
#pragma once

#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct Session;

inline const QString kAdOrderLayout = QStringLiteral("AdOrder");
inline const QString kOrderSlipNotFoundMessage = QStringLiteral("Related record(s) not found.");

// The layout: everything in its page header, the labels the slip fills empty. Its recipe: the
// office name and address in lblcomname and lblcomm, the logo only when the file is named
// exactly "Logo.jpg", A4 portrait, margins left 800, right 40 and top 800 twips; the main
// menus stay while its preview is open.
ReportLayout AdOrderLayout();

// What the journal window gives: the voucher number, the date box's text and the party
// ("Account Of") with its account code.
struct OrderSlipInput {
    int VoucherNo = 0;
    QString DateText;
    QString AccountOfName;
    int AccountOfCode = 0;
};

struct OrderSlip {
    ReportLayout Layout;
    ReportRecordSet Records; // one row, so that the slip prints one page
};

// The slip of the voucher of the session's current year: its first income line (a credit on a
// profit-and-loss account, in line order) gives the kind of advertisement, the amount, the
// record number, the remarks and the counter; the party and its telephone come from the input.
// None when the voucher has no income line. printedAt is the date and time printed at the foot.
// Throws DbError.
std::optional<OrderSlip> BuildOrderSlip(const Session& session, const OrderSlipInput& input,
                                        const QDateTime& printedAt);
