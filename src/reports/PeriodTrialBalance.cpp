// The period trial balance.
#include "reports/PeriodTrialBalance.h"

#include "accounts/ChartNames.h"
#include "layout/ReportTexts.h"

#include <optional>

namespace {

// Row order follows kSections. CurrentYearOnly selects the year rule used by the section's query.
struct Section {
    QString Group;
    bool CurrentYearOnly;
    QString TotalCaption;
    bool SignedOpening; // the total shows its opening balance with its sign
};

const Section kSections[] = {
    {AssetsGroupName, false, QStringLiteral("   hDdf ;DkltM"), true},
    {CapitalLiabilitiesGroupName, false, QStringLiteral("   hDdf bfloTjM"), false},
    {IncomeGroupName, true, QStringLiteral("   hDdf cfDbfgLM"), false},
    {ExpenseGroupName, true, QStringLiteral("   hDdf vr{M"), true},
};

// The end balance O + D - C as its absolute amount, and its marker.
ReportRow BalanceRow(ReportRowKind kind, qint64 code, const QString& description,
                     const QString& opening, const PeriodFigures& f)
{
    // The end balance is computed here because figuresOf leaves B empty. For example, O = 1000, D
    // = 300 and C = 1500 give -200: the row shows 200, and since 1300 is not above 1500 it takes
    // the credit marker.
    const Money end = f.O + f.D - f.C;
    return PeriodRow(kind, code, description, opening, f.D, f.C, AmountText(end.Abs()),
                     EndMarker(f.O + f.D > f.C));
}

} // namespace

void BuildPeriodTrialBalance(const QSqlDatabase& db, const PeriodTrialBalanceRequest& request,
                             Report& report, const ReportProgress& progress)
{
    report.Columns = PeriodReportColumns();
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    const bool accountLevel = request.Level == PeriodLevel::Account;
    const PeriodFiguresOf figuresOf = [](const PeriodAccount& a) {
        return PeriodFigures{.O = a.Opening(), .D = a.Dr, .C = a.Cr, .B = {}};
    };

    // lastHeading starts empty, so the first line always gets a heading. It is kept across
    // sections, so a heading name that continues into the next section is not shown again.
    std::optional<QString> lastHeading;
    for (const Section& section : kSections) {
        if (progress)
            progress(section.Group);
        // Each section runs its own grouped query.
        const std::vector<PeriodAccount> accounts =
            ReadPeriodAccounts(db, request.Range, request.Fyear,
                               {.Names = PeriodChart::By::Group,
                                .Of = {section.Group},
                                .CurrentYearOnly = section.CurrentYearOnly});
        // At account level MovesUpTo drops the accounts whose debits and credits up to To sum to
        // zero. SubLedgerLines applies the same test per sub-ledger.
        const std::vector<PeriodLine> lines = accountLevel
                                                  ? AccountLines(accounts, MovesUpTo, figuresOf)
                                                  : SubLedgerLines(accounts, figuresOf);
        // The sums start at zero, so a section with no lines still gets a zero total.
        PeriodFigures sums;
        for (const PeriodLine& line : lines) {
            if (line.GroupName != lastHeading) {
                rows->Add(PeriodSpacerRow());
                rows->Add(PeriodHeadingRow(line.GroupName, line.GroupCode));
                lastHeading = line.GroupName;
            }
            rows->Add(BalanceRow(accountLevel ? ReportRowKind::Account : ReportRowKind::SubLedger,
                                 line.Code, PeriodLineText(line.Name), OpeningText(line.Figures.O),
                                 line.Figures));
            sums += line.Figures;
        }
        rows->Add(PeriodRuleRow());
        // The total uses code 0. Its opening is shown with its sign only for the sections marked
        // SignedOpening.
        rows->Add(BalanceRow(ReportRowKind::Total, 0, section.TotalCaption,
                             OpeningText(sums.O, section.SignedOpening), sums));
        rows->Add(PeriodRuleRow());
    }
}
