// The final reports as their window asks for them.
#include "reports/FinalReports.h"

#include "reports/FinalReportLayouts.h"
#include "reports/TrialBalance.h"

#include <stdexcept>

namespace {

const QString kPeriodicMark = QStringLiteral(" -cfjlws_");
const QString kAccountMark = QStringLiteral(" lx;fa");
const QString kDatePrefix = QStringLiteral("ldltM ");
const QString kDateFromTo = QStringLiteral(" b]lv ");
const QString kYearPrefix = QStringLiteral("cf=a= ");

// Code, name and the amount of a line, then the group total under its heading.
std::vector<ReportColumn> ColumnsWithTotal(const QString& totalHeading)
{
    return {{.Heading = ";=g+=", .WidthTwips = 800},
            {.Heading = "vftf ljj/)f", .WidthTwips = 6400},
            {.Heading = "/sd ?=", .WidthTwips = 2300, .Align = LayoutAlign::Right},
            {.Heading = totalHeading, .WidthTwips = 2300, .Align = LayoutAlign::Right}};
}

} // namespace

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

std::vector<ReportColumn> MakeColumnPL()
{
    return ColumnsWithTotal("hDdf /sd");
}

std::vector<ReportColumn> MakeColumnBS()
{
    return MakeColumnPL();
}

std::vector<ReportColumn> MakeColumnRP()
{
    return ColumnsWithTotal("hDdf ?=");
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

bool IsFinalReportBuilt(FinalReportKind kind)
{
    return kind == FinalReportKind::Trial;
}

ReportBuilder FinalReportBuilder(const QSqlDatabase& db, const FinalRequest& request)
{
    if (request.Kind != FinalReportKind::Trial)
        return {};
    const FinalPeriod period = request.Period;
    if (request.SubLedgerLevel)
        return [db, period](Report& report, const ReportProgress& progress) {
            BuildTrialAc(db, period, report, progress);
        };
    return [db, period](Report& report, const ReportProgress& progress) {
        BuildTrialLedger(db, period, report, progress);
    };
}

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
    return {.Fields = kind == FinalReportKind::Trial ? kFReportsFields : kFReportBSFields,
            .HeaderLabels = {{"lblcap", FinalPrintTitle(kind, periodic)},
                             {"lbldate", FinalPrintDate(kind, periodic, fromDate, toDate)},
                             {"lblYEar", kYearPrefix + fyearText}}};
}
