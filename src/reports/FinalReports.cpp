// The final reports as their window asks for them.
#include "reports/FinalReports.h"

#include "reports/BalanceSheet.h"
#include "reports/FinalColumns.h"
#include "reports/FinalReportLayouts.h"
#include "reports/IncomeStatement.h"
#include "reports/ReceiptsPayments.h"
#include "reports/TrialBalance.h"

#include <stdexcept>

namespace {

// FinalPrintTitle and FinalPrintDate append these texts to the title and date lines. Their leading
// and trailing spaces keep them apart from the caption and the dates.
const QString kPeriodicMark = QStringLiteral(" -cfjlws_");
const QString kAccountMark = QStringLiteral(" lx;fa");
const QString kDatePrefix = QStringLiteral("ldltM ");
const QString kDateFromTo = QStringLiteral(" b]lv ");
const QString kYearPrefix = QStringLiteral("cf=a= ");

} // namespace

// A value outside the four enumerators falls out of the switch and throws std::invalid_argument.
// The columns, builder and date functions below behave the same way.
QString FinalReportCaption(FinalReportKind kind)
{
    switch (kind) {
    case FinalReportKind::Trial:
        return kTrialCaption;
    case FinalReportKind::IncomeStatement:
        return kIncomeStatementCaption;
    case FinalReportKind::BalanceSheet:
        return kBalanceSheetCaption;
    case FinalReportKind::ReceiptsPayments:
        return kReceiptsPaymentsCaption;
    }
    throw std::invalid_argument("unknown final report");
}

std::vector<ReportColumn> FinalReportColumns(FinalReportKind kind)
{
    switch (kind) {
    case FinalReportKind::Trial:
        return MakeColumnTRIAL();
    case FinalReportKind::IncomeStatement:
        return MakeColumnPL();
    case FinalReportKind::BalanceSheet:
        return MakeColumnBS();
    case FinalReportKind::ReceiptsPayments:
        return MakeColumnRP();
    }
    throw std::invalid_argument("unknown final report");
}

ReportBuilder FinalReportBuilder(const QSqlDatabase& db, const FinalRequest& request)
{
    // The request and db are captured by copy in each lambda, so the builder runs with the request
    // as it stood when the builder was made, whatever later happens to the caller's object.
    const FinalRequest r = request;
    switch (r.Kind) {
    case FinalReportKind::Trial:
        return [db, r](Report& report, const ReportProgress& progress) {
            // SubLedgerLevel picks the account-level builder, otherwise the ledger one. Receipts
            // and payments uses a single builder for both levels.
            if (r.SubLedgerLevel)
                BuildTrialAc(db, r, report, progress);
            else
                BuildTrialLedger(db, r, report, progress);
        };
    case FinalReportKind::IncomeStatement:
        return [db, r](Report& report, const ReportProgress& progress) {
            if (r.SubLedgerLevel)
                BuildPLAc(db, r, report, progress);
            else
                BuildPLLedger(db, r, report, progress);
        };
    case FinalReportKind::BalanceSheet:
        return [db, r](Report& report, const ReportProgress& progress) {
            if (r.SubLedgerLevel)
                BuildBSAc(db, r, report, progress);
            else
                BuildBSLedger(db, r, report, progress);
        };
    case FinalReportKind::ReceiptsPayments:
        return [db, r](Report& report, const ReportProgress& progress) {
            BuildRP1(db, r, report, progress);
        };
    }
    throw std::invalid_argument("unknown final report");
}

// For example, a periodic receipts and payments gets its caption, then kPeriodicMark, then
// kAccountMark. A yearly trial balance gets its caption alone.
QString FinalPrintTitle(FinalReportKind kind, bool periodic)
{
    QString title = FinalReportCaption(kind);
    if (periodic)
        title += kPeriodicMark;
    if (kind == FinalReportKind::ReceiptsPayments)
        title += kAccountMark;
    return title;
}

QString FinalPrintDate(FinalReportKind kind, bool periodic, const QString& fromDate,
                       const QString& toDate)
{
    // The trial balance and balance sheet show only the To date. A yearly receipts and payments
    // returns an empty date line, while a periodic one falls through to the From–To form that the
    // income statement always uses.
    switch (kind) {
    case FinalReportKind::Trial:
    case FinalReportKind::BalanceSheet:
        return kDatePrefix + toDate;
    case FinalReportKind::ReceiptsPayments:
        if (!periodic)
            return {};
        [[fallthrough]];
    case FinalReportKind::IncomeStatement:
        return kDatePrefix + fromDate + kDateFromTo + toDate;
    }
    throw std::invalid_argument("unknown final report");
}

ReportPrintRecipe FinalPrintRecipe(FinalReportKind kind, bool periodic, const QString& fromDate,
                                   const QString& toDate, const QString& fyearText)
{
    // The trial balance takes the five FReports fields and every other kind the four FReportBS
    // ones. The year line is kYearPrefix followed by the year text as given.
    return {.Fields = kind == FinalReportKind::Trial ? kFReportsFields : kFReportBSFields,
            .HeaderLabels = {{"lblcap", FinalPrintTitle(kind, periodic)},
                             {"lbldate", FinalPrintDate(kind, periodic, fromDate, toDate)},
                             {"lblYEar", kYearPrefix + fyearText}}};
}
