// Opening one posted voucher from a report line or a list (the account statements, the voucher
// check list, the loan statement): the one routine that every opener calls after its own checks
// and question, and the routing decision behind it.
#pragma once

#include "core/InputCheck.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

struct Session;
class WindowHost;

// The mode in Session::VoucherOpenMode while a voucher window shows one posted voucher.
inline const QString kFinalTransMode = QStringLiteral("FinalTrans");
inline const QString kOpeningVoucherMessage =
    QStringLiteral("The Voucher of Opening Balance can't be displayed.");
inline const QString kOnlyCurrentYearMessage =
    QStringLiteral("Only current year transaction will be displayed.");
// What an opener asks before it opens the voucher of a line.
inline const QString kOpenVoucherQuestion = QStringLiteral("Do you want to open voucher ?");

// The type and the distinct statuses of a voucher's rows in one fiscal year (read once).
struct PostedVoucherKind {
    QString Vtype; // of its first line
    QStringList Statuses;
};
std::optional<PostedVoucherKind> ReadPostedVoucherKind(const QSqlDatabase& db, int voucherNo,
                                                       int fyear);

// Which registered window opens a voucher, and whether read-only: the window registered for its
// type, else the journal window. In the journal window a voucher that it may not save
// (JournalMaySave: another writer's status, or not a journal type) is read-only; another
// window applies its own rules to the types it registered for.
struct VoucherRoute {
    QString Window;
    bool ReadOnly = false;
    friend bool operator==(const VoucherRoute&, const VoucherRoute&) = default;
};
VoucherRoute RouteVoucher(const PostedVoucherKind& kind);

// Opens the voucher of that number and fiscal year (the current one: others are refused) in
// the window of its type. Refuses the opening-balance voucher (number 0, or type "Opening
// Balance") and a voucher without rows in that year, and gives the refusal to show, with
// nothing changed. Only then sets the session's OpenVoucherNo and VoucherOpenMode
// ("FinalTrans") and runs the window's opener (vouchers/VoucherWindows.h). Throws
// std::logic_error when no window is registered for the route (the program registers the
// journal window at start); DbError on a failed read.
InputCheck FinalTransOpen(Session& session, WindowHost& host, int voucherNo, int fyear);
