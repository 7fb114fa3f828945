// Opening one posted voucher from a report line or a list (the account statements, the voucher
// check list, the loan statement): the checks and the routing decision behind FinalTransOpen,
// which every opener calls after its own checks and question.
#pragma once

#include "core/InputCheck.h"
#include "vouchers/VoucherWindows.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

struct Session;

// The mode in Session::VoucherOpenMode while a voucher window shows one posted voucher.
inline const QString kFinalTransMode = QStringLiteral("FinalTrans");
inline const QString kOpeningVoucherMessage =
    QStringLiteral("The Voucher of Opening Balance can't be displayed.");
inline const QString kOnlyCurrentYearMessage =
    QStringLiteral("Only current year transaction will be displayed.");
// What an opener asks before it opens the voucher of a line.
inline const QString kOpenVoucherQuestion = QStringLiteral("Do you want to open voucher ?");

// What opening the voucher of a report line does before the question: nothing while the
// session is read-only; a line of another year is refused (the account statement's opening and
// closing rows, which carry no voucher in year 0, among them); a line of no voucher (number 0)
// ends there; otherwise the user is asked.
enum class VoucherOpenStep { Nothing, OnlyCurrentYear, Ask };
VoucherOpenStep StepBeforeOpening(bool readOnly, int currentFyear, int voucherNo, int fyear);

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

// What opening a voucher asks for: the window of its type and the request, unless refused.
struct VoucherOpening {
    InputCheck Refusal; // passed when the voucher may open
    VoucherRoute Route;
    VoucherOpenRequest Request;
};
// The checks and the route of opening the voucher of that number and fiscal year (the current
// one: others are refused): refuses the opening-balance voucher (number 0, or type "Opening
// Balance") and a voucher without rows in that year, with the refusal to show. Reads the
// voucher's kind; changes nothing. The windows' half, FinalTransOpen, then sets the session and
// opens the window (vouchers/windows/VoucherWindowRegistry.h). Throws DbError on a failed read.
VoucherOpening RouteFinalTrans(const Session& session, int voucherNo, int fyear);
