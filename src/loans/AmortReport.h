// The printed repayment schedule of a loan ("AmortReport", "Loan Amortization"): the terms in
// its header, one line per instalment, the totals of instalment, principal and interest, and
// after "Ageing Details" the ageing figures in its footer. A4 portrait.
#pragma once

#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"
#include "loans/LoanSetup.h"
#include "loans/ScheduleAgeing.h"

#include <optional>

struct Session;

inline const QString kAmortReportLayout = QStringLiteral("AmortReport");

ReportLayout AmortReportLayout();

struct AmortPrint {
    ReportLayout Layout;
    ReportRecordSet Records;
};
// The schedule of the terms as the print makes it (the type's place in the list, the
// equal-instalment generator for "Kista" and the equal-principal one otherwise), with the
// header's values; the ageing labels only when ageing is given. Throws LoanRefused, DbError.
AmortPrint BuildAmortPrint(const Session& session, const LoanSetupTerms& terms,
                           const std::optional<ScheduleAgeing>& ageing);
