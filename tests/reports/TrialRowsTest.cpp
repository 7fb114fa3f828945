// The trial balance's rows from its figures: the texts of each row kind at both levels, and
// the balancing line on the smaller side, or none when the sides agree.
#include "reports/TrialBalance.h"

#include "layout/ReportTexts.h"

#include <gtest/gtest.h>

namespace {

Money Rupees(double rupees)
{
    return Money::FromRupeesChecked(rupees);
}

// Each call builds into a fresh list, so a case sees only the rows of its own figures.
std::vector<ReportRow> RowsOf(const TrialFigures& figures, TrialLevel level)
{
    ReportRowList rows;
    AddTrialRows(rows, figures, level);
    return rows.Rows();
}

// Each rule row has one rule per column, in the same five columns as every other row; the totals
// row sits between two of them.
const QStringList kRule = {RuleText(11), RuleText(52), RuleText(22), RuleText(22), RuleText(22)};

QStringList Totals(const QString& dr, const QString& cr)
{
    return {" ", "           hDdf /sd ?=", " ", dr, cr};
}

} // namespace

TEST(TrialRows, GroupsAndLinesAtBothLevels)
{
    TrialFigures ledger{
        .Groups = {{.Code = 7,
                    .Name = "Ledger",
                    .Balance = Rupees(-1234.5),
                    .Lines = {{.Code = 12, .Name = "Sub", .Balance = Rupees(-150), .Count = 3},
                              {.Code = 13, .Name = "Other", .Balance = Rupees(150), .Count = 0}}}},
        .SumDr = Rupees(1234.5)};
    // With Ledger level, the group's own row has no count, and each line carries its sub-ledger
    // count.
    const std::vector<ReportRow> rows = RowsOf(ledger, TrialLevel::Ledger);
    // There are eight rows: the group, its two lines, the blank after the group, the balancing
    // line, then rule, totals and rule.
    ASSERT_EQ(rows.size(), 8u);
    // The group's balance of -1234.5 is a debit, so it shows without its sign in the fourth (Dr)
    // cell.
    EXPECT_EQ(rows[0].Cells, QStringList({" ", "Ledger", " ", "1234.50", " "}));
    EXPECT_EQ(rows[0].Style, CellStyle({true, kGroupColour}));
    // A line's count is appended to its name, as " -3_" for 3. A count of 0 still shows as " -0_"
    // on the next row.
    EXPECT_EQ(rows[1].Cells, QStringList({"0012", "  Sub -3_", "-150.00_", " ", " "}));
    EXPECT_EQ(rows[1].Kind, ReportRowKind::SubLedger);
    EXPECT_EQ(rows[1].Style, CellStyle());
    EXPECT_EQ(rows[2].Cells, QStringList({"0013", "  Other -0_", "150.00", " ", " "}));
    EXPECT_EQ(rows[3].Cells, QStringList(5, " "));
    EXPECT_EQ(rows[3].Kind, ReportRowKind::Blank);
    // SumCr is zero and SumDr is 1234.5, so the credit side is smaller and takes the whole
    // 1234.50.
    EXPECT_EQ(rows[4].Cells, QStringList({" ", kTrialBalancingCaption, " ", " ", "1234.50"}));

    TrialFigures subLedgers{
        .Groups = {{.Code = 12,
                    .Name = "Sub",
                    .Balance = Rupees(80),
                    .Count = 2,
                    .Lines = {{.Code = 5, .Name = "Account", .Balance = Rupees(80)}}}},
        .SumCr = Rupees(80)};
    const std::vector<ReportRow> lines = RowsOf(subLedgers, TrialLevel::SubLedger);
    // At sub-ledger level the group row has no code, and carries the group's count of 2 in its
    // name. Its credit of 80 sits in the fifth cell.
    EXPECT_EQ(lines[0].Cells, QStringList({" ", "Sub -2_", " ", " ", "80.00"}));
    EXPECT_EQ(lines[0].Kind, ReportRowKind::Group);
    EXPECT_EQ(lines[0].Target, GroupTarget(12));
    EXPECT_EQ(lines[1].Cells, QStringList({"0005", "  Account", "80.00", " ", " "}));
    EXPECT_EQ(lines[1].Kind, ReportRowKind::Account);
    EXPECT_EQ(lines[1].Target, AccountTarget(5));
}

// The sides as the groups leave them, and what closes the report.
TEST(TrialRows, BalancingLineOnTheSmallerSide)
{
    const struct {
        const char* what;
        double dr, cr;
        QStringList balancing; // none when empty
        QStringList totals;
    } cases[] = {
        {"debit side larger",
         1000,
         900,
         {" ", kTrialBalancingCaption, " ", " ", "100.00"},
         Totals("1000.00", "1000.00")},
        {"credit side larger",
         900.25,
         1000,
         {" ", kTrialBalancingCaption, " ", "99.75", " "},
         Totals("1000.00", "1000.00")},
        {"sides agree to the paisa", 1000.1, 1000.1, {}, Totals("1000.10", "1000.10")},
        {"an empty year", 0, 0, {}, Totals("0.00", "0.00")},
    };
    for (const auto& c : cases) {
        // With no groups, the only rows are the balancing line, when the sides differ, and the
        // closing rule, totals and rule.
        const TrialFigures figures{.SumDr = Rupees(c.dr), .SumCr = Rupees(c.cr)};
        std::vector<QStringList> expected;
        if (!c.balancing.isEmpty())
            expected.push_back(c.balancing);
        expected.insert(expected.end(), {kRule, c.totals, kRule});
        std::vector<QStringList> cells;
        for (const ReportRow& row : RowsOf(figures, TrialLevel::Ledger))
            cells.push_back(row.Cells);
        EXPECT_EQ(cells, expected) << c.what;
        // The totals agree whichever side is smaller: a Dr side of 1000 against a Cr side of
        // 900.25 gets 99.75 on the Cr side, and both totals come to 1000.00.
        EXPECT_EQ(figures.TotalDr(), figures.TotalCr()) << c.what;
    }
}
