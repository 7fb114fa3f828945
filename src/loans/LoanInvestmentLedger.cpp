// The loan investment ledger.
#include "loans/LoanInvestmentLedger.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"
#include "loans/LoanFigures.h"
#include "loans/LoanReportFigures.h"
#include "reports/FinalRows.h"
#include "reports/StatementFamily.h"

std::vector<ReportColumn> LoanInvLoadColumns()
{
    const auto latin = TextScript::Latin;
    return {
        {"l;=g+=", 800, LayoutAlign::Left, false, ColumnKind::Code, latin},
        {"ldlt", 1600, LayoutAlign::Left, false, ColumnKind::Date, latin},
        {"C)fLsf] gfd", 5600, LayoutAlign::Left},
        {";dÚx", 2400, LayoutAlign::Left},
        {"&]ufgf", 1800, LayoutAlign::Left},
        {"nufgL /sd", 2000, LayoutAlign::Right, false, ColumnKind::Figure, latin},
    };
}

std::vector<ReportColumn> LoanInvSumColumns()
{
    const auto latin = TextScript::Latin;
    return {
        {"l;=g+=", 800, LayoutAlign::Left, false, ColumnKind::Code, latin},
        // A day or a month ("2081÷04").
        {"ldlt÷dlxgf", 1800, LayoutAlign::Left, false, ColumnKind::Date, latin},
        {"nufgL /sd", 2000, LayoutAlign::Right, false, ColumnKind::Figure, latin},
    };
}

InputCheck CheckLoanInvInput(const QString& from, const QString& to, InvestmentPeriod period)
{
    if (IsNoDateText(from))
        return InputCheck::Fail("Enter Initial date.", "txtdate", PromptIcon::Critical);
    if (IsNoDateText(to))
        return InputCheck::Fail("Enter ending date.", "txtdate1", PromptIcon::Critical);
    if (period == InvestmentPeriod::None)
        return InputCheck::Fail("Select Report Options from the list.", "TxtVType",
                                PromptIcon::Critical);
    return InputCheck::Pass();
}

void BuildLoanInvLedger(const QSqlDatabase& db, const LoanInvLedgerRequest& request, Report& report,
                        [[maybe_unused]] const ReportProgress& progress)
{
    const QString& from = request.From;
    const QString& to = request.To;
    const InvestmentPeriod period = request.Period;
    // Only Daily and Monthly produce anything. All and None return before StartFinalReport, so the
    // report gets no columns and no rows.
    if (period != InvestmentPeriod::Daily && period != InvestmentPeriod::Monthly)
        return;
    // The rows added below must each carry three cells, in the order of LoanInvSumColumns: serial,
    // day or month, amount.
    const std::shared_ptr<ReportRowList> rows = StartFinalReport(report, LoanInvSumColumns());
    const bool daily = period == InvestmentPeriod::Daily;
    // Months are compared on whole dates: every date of a month lies between its "YYYY÷MM" and
    // "YYYY÷MM÷99", so the index on dates serves.
    const QString group = daily ? "Master.Date" : "substr(Master.Date, 1, 7)";
    // For months both bounds are cut to their first seven characters, "YYYY÷MM". Appending "÷99"
    // to the upper one lets the text comparison take in every day of the To month, whatever days
    // were typed. For days the dates are compared exactly as typed.
    const QString first = daily ? from : from.left(7);
    const QString last = daily ? to : to.left(7) + "÷99";
    Money total;
    int serial = 0;
    // The values must follow the placeholders in order: sub-ledger name, lower bound, upper bound.
    // params then goes to PayOutCondition with the condition's text. Any values that condition
    // needs therefore come after these three, matching where the condition sits in the WHERE
    // clause.
    SqlParams params{LoansGivenSubLedgerName, first, last};
    const QString paidOut = PayOutCondition("Master", params);
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT " + group +
                     ", sum(Master.Debit) FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode = "
                     "Acc.SubCode INNER JOIN Master ON Acc.Accode = Master.Code "
                     "WHERE SubLedger.Name = ? AND Master.Date >= ? AND Master.Date <= ? AND " +
                     paidOut + " GROUP BY " + group + " ORDER BY " + group,
                 params)) {
        // Each group's debit sum is added to the running total. The serial counts from 1 in the
        // sort order of the grouped date text.
        const Money sum = AmountOf(r.at(1));
        total += sum;
        rows->Add(FinalRow({QString::number(++serial), r.at(0).toString(), AmountText(sum)},
                           ReportRowKind::Plain));
    }
    // The total row sits between two rule rows. Its blank first cell puts the label in the date
    // column and the grand sum under the amounts.
    rows->Add(RuleRow({7, 13, 20}));
    rows->Add(FinalRow({" ", "hDdf /sd", AmountText(total)}, ReportRowKind::Total));
    rows->Add(RuleRow({7, 13, 20}));
}
