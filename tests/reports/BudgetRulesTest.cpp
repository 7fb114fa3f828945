// The budget windows' rules without a database: how a cell reads its number, which keys the
// in-place editor takes, the periods of the periodic budget reports with their bounds, and
// their columns.
#include "reports/BudgetSheet.h"
#include "reports/PeriodicBudget.h"

#include <gtest/gtest.h>

TEST(BudgetRules, ACellReadsTheNumberItBeginsWith)
{
    const std::pair<QString, double> cases[] = {
        {"7", 7}, {"1500.50", 1500.5}, {"-12.5", -12.5}, {" 42 ", 42}, {"12-3", 12}, {"1.2.3", 1.2},
        {"-", 0}, {"abc", 0},          {"", 0},          {".5", 0.5},  {"5.", 5},    {"--3", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(text), value) << text.toStdString();
}

// A cell's figure: an optional sign, at most 13 digits of rupees, plain or grouped in thousands
// or in lakhs and crores, and two decimals; anything else is none, never read or rounded into
// another figure.
TEST(BudgetRules, ACellTakesAFigureOfAtMostTwoDecimals)
{
    const std::pair<QString, std::optional<qint64>> cases[] = {
        {"60000", 6000000},
        {"-12.5", -1250},
        {" 7 ", 700},
        {".05", 5},
        {"5.", 500},
        {"", 0},
        {"9999999999999.99", 999999999999999},
        {"0.0060000", std::nullopt},
        {"60000.005", std::nullopt},
        {"12-3", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--3", std::nullopt},
        {"+5", 500},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1,000", 100000},
        {"1,00,000", 10000000},
        {"-12,34,567.50", -123456750},
        {"1,0000", std::nullopt},
        {"1.000,50", std::nullopt},
        {"10000000000000", std::nullopt},
        {QString::fromUtf8("\u0967"), std::nullopt}, // a digit of another script
    };
    for (const auto& [text, paisa] : cases) {
        const std::optional<Money> figure = AmountIn(text, kBudgetAmountCell);
        const std::optional<qint64> got =
            figure ? std::optional<qint64>(figure->Paisa()) : std::nullopt;
        EXPECT_EQ(got, paisa) << text.toStdString();
    }
}

// Each type's periods for the fiscal year 2069/70: the captions, the months they take (the
// yearly period every row of the year) and the end of the cash and bank balances.
TEST(BudgetRules, PeriodsOfEachType)
{
    const auto joined = [](const std::vector<BudgetPeriod>& periods) {
        QStringList parts;
        for (const BudgetPeriod& p : periods)
            parts << QString("%1 [%2] %3%4")
                         .arg(p.Caption, p.Months.join(' '), p.End, p.EndIsMonth ? " month" : "");
        return parts.join(" | ").toStdString();
    };
    const std::vector<BudgetPeriod> monthly = BudgetPeriods(BudgetPeriodType::Monthly, 2069);
    ASSERT_EQ(monthly.size(), 12u);
    EXPECT_EQ(monthly[0].Caption, "2069\u00F704");
    EXPECT_EQ(monthly[8].Caption, "2069\u00F712");
    EXPECT_EQ(monthly[9].Caption, "2070\u00F701");
    EXPECT_EQ(monthly[11].End, "2070\u00F703");
    EXPECT_TRUE(monthly[11].EndIsMonth);

    EXPECT_EQ(joined(BudgetPeriods(BudgetPeriodType::Quarterly, 2069)),
              QString("k|yd q}dfl;s [2069÷04 2069÷05 2069÷06] 2069÷06÷32 | "
                      "bf]>f] q}dfl;s [2069÷07 2069÷08 2069÷09] 2069÷09÷32 | "
                      "t]>f] q}dfl;s [2069÷10 2069÷11 2069÷12] 2069÷12÷32 | "
                      "rf}yf] q}dfl;s [2070÷01 2070÷02 2070÷03] 2070÷03÷32")
                  .toStdString());
    EXPECT_EQ(joined(BudgetPeriods(BudgetPeriodType::FourMonthly, 2069)),
              QString("k|yd r}dfl;s [2069÷04 2069÷05 2069÷06 2069÷07] 2069÷07÷32 | "
                      "bf]>f] r}dfl;s [2069÷08 2069÷09 2069÷10 2069÷11] 2069÷11÷32 | "
                      "t]>f] r}dfl;s [2069÷12 2070÷01 2070÷02 2070÷03] 2070÷03÷32")
                  .toStdString());
    EXPECT_EQ(joined(BudgetPeriods(BudgetPeriodType::HalfYearly, 2069)),
              QString("2069 kf}if [2069÷04 2069÷05 2069÷06 2069÷07 2069÷08 2069÷09] 2069÷09÷32 | "
                      "2070 cfiff( [2069÷10 2069÷11 2069÷12 2070÷01 2070÷02 2070÷03] 2070÷03÷32")
                  .toStdString());
    EXPECT_EQ(joined(BudgetPeriods(BudgetPeriodType::Yearly, 2069)),
              QString(" [] 2070÷03÷32").toStdString());
}

TEST(BudgetRules, ColumnsOfEachType)
{
    const std::pair<QString, size_t> counts[] = {{"dfl;s", 18},   {"q}dfl;s", 10},
                                                 {"rf}dfl;s", 9}, {"cw{ jflif{s", 8},
                                                 {"jflif{s", 6},  {"anything else", 6}};
    for (const auto& [type, count] : counts)
        EXPECT_EQ(PeriodicBudgetColumns(BudgetPeriodTypeOf(type), 2069).size(), count)
            << type.toStdString();
    const std::vector<ReportColumn> yearly = PeriodicBudgetColumns(BudgetPeriodType::Yearly, 2069);
    EXPECT_TRUE(yearly[0].Hidden);
    EXPECT_EQ(yearly[4].Heading, "hDdf vr{");
    EXPECT_EQ(yearly[5].Heading, "k|ult");
    const std::vector<ReportColumn> quarterly =
        PeriodicBudgetColumns(BudgetPeriodType::Quarterly, 2069);
    EXPECT_EQ(quarterly[4].Heading, "k|yd q}dfl;s");
    EXPECT_EQ(quarterly[8].Heading, "hDdf ?=");
    EXPECT_EQ(quarterly[9].WidthTwips, 1000);
}
