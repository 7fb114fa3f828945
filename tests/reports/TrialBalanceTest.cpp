// The trial balance on both engines: its figures worked out by hand on the small book, the
// same figures as the per-group queries on a larger random book, a query count that does not
// grow with the chart, and the plan of its sums on the embedded engine.
#include "reports/TrialBalance.h"

#include "accounts/AccountLookups.h"
#include "accounts/ChartNames.h"
#include "app/FiscalYears.h"
#include "db/Sql.h"
#include "reports/ChartSums.h"
#include "reports/FinalBook.h"
#include "support/BookBuilder.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace FinalBook;

namespace {

// The figures as lines of text: "group <code> <balance> [count]", "  line <code> <balance>
// [count]", then the sides and the balancing amounts.
std::string FiguresText(const TrialFigures& f)
{
    const auto count = [](const std::optional<int>& n) {
        return n ? QString(" (%1)").arg(*n) : QString();
    };
    QString text;
    for (const TrialGroup& g : f.Groups) {
        text +=
            QString("group %1 %2%3\n").arg(g.Code).arg(g.Balance.ToText("0.00"), count(g.Count));
        for (const TrialLine& l : g.Lines)
            text += QString("  line %1 %2%3\n")
                        .arg(l.Code)
                        .arg(l.Balance.ToText("0.00"), count(l.Count));
    }
    text += QString("sides %1 %2, balancing %3 %4\n")
                .arg(f.SumDr.ToText("0.00"), f.SumCr.ToText("0.00"), f.BalancingDr().ToText("0.00"),
                     f.BalancingCr().ToText("0.00"));
    return text.toStdString();
}

} // namespace

// By hand from the vouchers of FinalBook.cpp: cash Dr 1645 (1602 up to the end date), capital
// Cr 750 without the profit-and-loss account and 1000 with it, income Cr 587 (507) of the
// current year, expense Dr 110, stock Dr 90 (65), untyped Dr 40, swing Cr 21. The old income
// ledger is listed by its earlier rows and has no current-year balance; up to the end date the
// swing ledger's rows of every year net to zero and it is not listed, although its year's rows
// do not. At ledger level the sides differ by 527: the earlier year's result (300 + 60 - 50 -
// 33) and the 250 in the profit-and-loss account; at sub-ledger level, which shows that
// account, by the earlier result, and up to the end date also by the swing ledger's 33.
TEST(TrialBalance, FiguresByHand)
{
    OfficeFixture office;
    WriteFinalBook(office);
    const QSqlDatabase db = office.Db();
    const Session& session = office.session();

    EXPECT_EQ(FiguresText(TrialLedgerFigures(db, WholeYear(session))),
              "group 10 -1645.00\n  line 11 -1645.00 (1)\n"
              "group 20 750.00\n  line 21 750.00 (1)\n"
              "group 30 587.00\n  line 31 587.00 (1)\n"
              "group 40 -110.00\n  line 41 -110.00 (1)\n"
              "group 50 -90.00\n  line 51 -90.00 (1)\n"
              "group 60 -40.00\n  line 61 -40.00 (1)\n"
              "group 70 21.00\n  line 71 21.00 (1)\n"
              "sides 1885.00 1358.00, balancing 0.00 527.00\n");
    EXPECT_EQ(FiguresText(TrialAcFigures(db, UpToPeriodEnd(session))),
              "group 11 -1602.00 (1)\n  line 110 -1602.00\n"
              "group 21 1000.00 (1)\n  line 210 750.00\n  line 211 250.00\n"
              "group 31 507.00 (1)\n  line 310 507.00\n"
              "group 41 -110.00 (1)\n  line 410 -110.00\n"
              "group 51 -65.00 (1)\n  line 510 -65.00\n"
              "group 61 -40.00 (1)\n  line 610 -40.00\n"
              "sides 1817.00 1507.00, balancing 0.00 310.00\n");
    // Without a current year only the opening rows count, and the sides agree.
    EXPECT_EQ(FiguresText(TrialLedgerFigures(db, NoCurrentYear(session))),
              "group 10 -1000.00\n  line 11 -1000.00 (1)\n"
              "group 20 1000.00\n  line 21 1000.00 (1)\n"
              "sides 1000.00 1000.00, balancing 0.00 0.00\n");
}

namespace {

// The trial balance's own road, group by group: the list of groups whose rows of every year up
// to the current one and of no year (up to the end date) do not net to zero, each one's balance
// from GetlBal or GetSubBal, its lines from a query of its own under the group's type, and the
// counts from CountSubLedgerAccounts.
TrialFigures PerGroupFigures(const QSqlDatabase& db, const FinalPeriod& period, bool ledgerLevel)
{
    const QString toDate = period.Periodic ? " AND Master.Date <= ?" : "";
    const QString noLaterYear = " AND (Master.Fyear IS NULL OR Master.Fyear <= ?)";
    SqlParams listParams{ProfitLossName};
    if (period.Periodic)
        listParams << period.EndDate;
    listParams << period.Fyear;
    const QString list =
        ledgerLevel
            ? "SELECT Ledger.Lcode, Ledger.Name, sum(Master.Debit), sum(Master.Credit) "
              "FROM Ledger INNER JOIN SubLedger ON Ledger.Lcode = SubLedger.LCode "
              "INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode INNER JOIN Master ON "
              "Acc.Accode = Master.Code WHERE coalesce(Acc.Name, '') <> ?" +
                  toDate + noLaterYear + " GROUP BY Ledger.Lcode, Ledger.Name ORDER BY Ledger.Lcode"
            : "SELECT SubLedger.SubCode, SubLedger.Name, sum(Master.Debit), "
              "sum(Master.Credit) FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode = "
              "Acc.SubCode INNER JOIN Master ON Acc.Accode = Master.Code WHERE "
              "coalesce(Acc.Name, '') <> ?" +
                  toDate + noLaterYear +
                  " GROUP BY SubLedger.SubCode, SubLedger.Name ORDER BY SubLedger.SubCode";
    TrialFigures f;
    for (const SqlRow& g : RowsSql(db, list, listParams)) {
        if (AmountOf(g[2]) == AmountOf(g[3]))
            continue;
        const int code = g[0].toInt();
        const Money balance =
            (ledgerLevel ? GetlBal(db, period, code) : GetSubBal(db, period, code))
                .value_or(Money());
        if (balance.IsZero())
            continue;
        TrialGroup group{.Code = code, .Name = g[1].toString(), .Balance = balance};
        SqlParams params{code};
        QString lines;
        if (ledgerLevel) {
            lines = "SELECT SubLedger.SubCode, SubLedger.Name, sum(Master.Debit), "
                    "sum(Master.Credit) FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode = "
                    "Acc.SubCode INNER JOIN Master ON Acc.Accode = Master.Code WHERE "
                    "SubLedger.LCode = ? AND coalesce(Acc.Name, '') <> ?";
            params << ProfitLossName;
        } else {
            group.Count = CountSubLedgerAccounts(db, period.Fyear, code);
            lines = "SELECT Acc.Accode, Acc.Name, sum(Master.Debit), sum(Master.Credit) FROM Acc "
                    "INNER JOIN Master ON Acc.Accode = Master.Code WHERE Acc.SubCode = ?";
        }
        lines += toDate;
        if (period.Periodic)
            params << period.EndDate;
        const QString type = ledgerLevel ? GetLedgerType(db, code) : GetSubLedgerType(db, code);
        lines += type == "PL" ? " AND Master.Fyear = ?" : " AND Master.Fyear <= ?";
        params << period.Fyear;
        lines += ledgerLevel
                     ? " GROUP BY SubLedger.SubCode, SubLedger.Name ORDER BY SubLedger.SubCode"
                     : " GROUP BY Acc.Accode, Acc.Name ORDER BY Acc.Accode";
        for (const SqlRow& l : RowsSql(db, lines, params)) {
            TrialLine line{.Code = l[0].toInt(),
                           .Name = l[1].toString(),
                           .Balance = AmountOf(l[3]) - AmountOf(l[2])};
            if (line.Balance.IsZero())
                continue;
            if (ledgerLevel)
                line.Count = CountSubLedgerAccounts(db, period.Fyear, line.Code);
            group.Lines.push_back(line);
        }
        if (balance < Money())
            f.SumDr -= balance;
        else
            f.SumCr += balance;
        f.Groups.push_back(group);
    }
    return f;
}

} // namespace

// Both levels, for the year and up to the end date, as the report shows them; beside each file
// a few cells worked out by hand (see FiguresByHand).
TEST(TrialBalance, ReportsAsReferenceFiles)
{
    OfficeFixture office;
    WriteFinalBook(office);
    const QSqlDatabase db = office.Db();
    const Session& session = office.session();
    const auto build = [&](TrialLevel level, const FinalPeriod& period,
                           QStringList* told = nullptr) {
        Report report;
        const ReportProgress progress = [told](const QString& what) {
            if (told)
                *told << what;
        };
        if (level == TrialLevel::Ledger)
            BuildTrialLedger(db, {.Period = period}, report, progress);
        else
            BuildTrialAc(db, {.Period = period}, report, progress);
        return report;
    };
    const struct {
        TrialLevel level;
        FinalPeriod period;
        const char* file;
    } cases[] = {
        {TrialLevel::Ledger, WholeYear(session), "fixtures/reports/trial-ledger-year.csv"},
        {TrialLevel::Ledger, UpToPeriodEnd(session), "fixtures/reports/trial-ledger-period.csv"},
        {TrialLevel::SubLedger, WholeYear(session), "fixtures/reports/trial-subledger-year.csv"},
        {TrialLevel::SubLedger, UpToPeriodEnd(session),
         "fixtures/reports/trial-subledger-period.csv"},
    };
    for (const auto& c : cases) {
        const Report report = build(c.level, c.period);
        EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(), c.file)) << c.file;
    }

    QStringList told;
    const Report ledgers = build(TrialLevel::Ledger, WholeYear(session), &told);
    const auto& rows = dynamic_cast<const ReportRowList&>(*ledgers.Rows).Rows();
    ASSERT_EQ(rows.size(), 7 * 3 + 4u); // 7 groups of one line, the balancing line, the totals
    EXPECT_EQ(rows[0].Cells, QStringList({" ", CashLedgerName, " ", "1645.00", " "}));
    EXPECT_EQ(rows[0].Kind, ReportRowKind::Group);
    EXPECT_EQ(rows[0].Target.Code, kCash);
    EXPECT_EQ(rows[0].Style, CellStyle({true, kGroupColour}));
    EXPECT_EQ(rows[1].Cells,
              QStringList({"0011", "  " + CashLedgerName + " sub -1_", "-1645.00_", " ", " "}));
    EXPECT_EQ(rows[1].Kind, ReportRowKind::SubLedger);
    EXPECT_EQ(rows[1].Target.Code, SubOf(kCash));
    EXPECT_EQ(rows[21].Cells, QStringList({" ", kTrialBalancingCaption, " ", " ", "527.00"}));
    EXPECT_EQ(rows[23].Cells,
              QStringList({" ", "           hDdf /sd ?=", " ", "1885.00", "1885.00"}));
    EXPECT_EQ(ledgers.TotalDr, Money::FromPaisa(188500));
    EXPECT_EQ(ledgers.TotalCr, Money::FromPaisa(188500));
    EXPECT_EQ(told.size(), 7);

    const Report accounts = build(TrialLevel::SubLedger, UpToPeriodEnd(session));
    const auto& lines = dynamic_cast<const ReportRowList&>(*accounts.Rows).Rows();
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[3].Cells.at(1), CapitalAccountLedgerName + " sub -1_");
    EXPECT_EQ(lines[3].Cells.at(4), "1000.00");
    EXPECT_EQ(lines[5].Cells, QStringList({"0211", "  " + ProfitLossName, "250.00", " ", " "}));
    EXPECT_EQ(lines[5].Kind, ReportRowKind::Account);
    EXPECT_EQ(accounts.TotalDr, Money::FromPaisa(181700));
}

// The chart as the builders fold it: each account under its sub-ledger, ledger and group.
TEST(TrialBalance, ChartAccounts)
{
    OfficeFixture office;
    WriteFinalBook(office);
    BookBuilder(office).SubLedger(81, 80, "Orphan");
    BookBuilder(office).Account(810, 81, "Orphan account");
    BookBuilder(office).Account(820, 82, "No sub-ledger");
    QStringList chart;
    for (const ChartAccount& a : ReadChartAccounts(office.Db()))
        chart << QString("%1 %2 %3 %4 %5%6%7%8")
                     .arg(a.Accode)
                     .arg(a.SubCode)
                     .arg(a.Lcode.value_or(-1))
                     .arg(a.GroupName)
                     .arg(a.IsStock ? "stock " : "", a.IsCostOfGoodsSold ? "cgs " : "",
                          a.IsProfitLoss() ? "pl " : "", a.SubType + "/" + a.LedgerType);
    EXPECT_EQ(chart.join("\n").toStdString(),
              QStringList({"110 11 10 " + AssetsGroupName + " BS/BS",
                           "210 21 20 " + CapitalLiabilitiesGroupName + " BS/BS",
                           "211 21 20 " + CapitalLiabilitiesGroupName + " pl BS/BS",
                           "310 31 30 " + IncomeGroupName + " PL/PL",
                           "360 36 35 " + IncomeGroupName + " PL/PL",
                           "410 41 40 " + ExpenseGroupName + " cgs PL/PL",
                           "510 51 50 " + AssetsGroupName + " stock TR/TR",
                           "610 61 60 " + AssetsGroupName + " /",
                           "710 71 70 " + IncomeGroupName + " PL/PL", "810 81 -1  BS/"})
                  .join("\n")
                  .toStdString());
}

TEST(TrialBalance, SameFiguresAsThePerGroupQueries)
{
    OfficeFixture office;
    BookBuilder book(office);
    book.FiscalYear(2079, false);
    book.FiscalYear(2080, false);
    book.FiscalYear(2081, true);
    Session& session = office.session();
    session.CurrentFyear = GetCurrentFyear(session);
    for (int did = 1; did <= 4; ++did)
        book.Group(did, QString("Group %1").arg(did), did > 2 ? "PL" : "BS");
    WriteRandomBook(office, 10, 8, 160);

    const QSqlDatabase db = office.Db();
    FinalPeriod periodic = FinalPeriodOf(session, true, BsDay(2080, 9, 15));
    for (const FinalPeriod& period : {WholeYear(session), periodic, NoCurrentYear(session)}) {
        const std::string which =
            QString("year %1, periodic %2").arg(period.Fyear).arg(period.Periodic).toStdString();
        const std::string ledgers = FiguresText(TrialLedgerFigures(db, period));
        EXPECT_EQ(ledgers, FiguresText(PerGroupFigures(db, period, true))) << which;
        EXPECT_EQ(FiguresText(TrialAcFigures(db, period)),
                  FiguresText(PerGroupFigures(db, period, false)))
            << which;
        EXPECT_NE(ledgers.find("group"), std::string::npos) << which; // not an empty report
    }
}

// Each build reads its figures with the same two statements however large the chart.
TEST(TrialBalance, StatementsDoNotGrowWithTheChart)
{
    OfficeFixture office;
    WriteFinalBook(office);
    const QSqlDatabase db = office.Db();
    const Session& session = office.session();
    const auto [small, large] = StatementsAsTheChartGrows(office, [&] {
        for (const FinalPeriod& period : {WholeYear(session), UpToPeriodEnd(session)}) {
            Report report;
            BuildTrialLedger(db, {.Period = period}, report);
            BuildTrialAc(db, {.Period = period}, report);
        }
    });
    EXPECT_EQ(large, small);
    EXPECT_EQ(small, 4 * 2);
}

// On the embedded engine the sums read a covering index in its own order: no table look-up,
// no sort.
TEST(TrialBalance, SumsReadACoveringIndex)
{
    OfficeFixture office;
    if (office.engine() != "sqlite")
        GTEST_SKIP() << "the plan is the embedded engine's";
    WriteFinalBook(office);
    const QSqlDatabase db = office.Db();
    ExecSql(db, "ANALYZE");
    const struct {
        FinalPeriod period;
        QString index;
    } cases[] = {{WholeYear(office.session()), "IX_Master_Code_Sums"},
                 {UpToPeriodEnd(office.session()), "IX_Master_Code_Fyear_Date_Sums"}};
    for (const auto& c : cases) {
        const AccountSumsQuery query = AccountSumsSql(c.period);
        QStringList plan;
        for (const SqlRow& step : RowsSql(db, "EXPLAIN QUERY PLAN " + query.Sql, query.Params))
            plan << step.at(3).toString();
        const QString text = plan.join(" | ");
        EXPECT_TRUE(text.contains("USING COVERING INDEX " + c.index)) << text.toStdString();
        EXPECT_FALSE(text.contains("TEMP B-TREE")) << text.toStdString();
    }
}
