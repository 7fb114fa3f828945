// The two schedule generators on a table of terms: the worked twelve-month loan, the last
// instalment's rules, due dates, halves that go to the even rupee on their decimal value, and
// the terms they refuse.
#include "loans/RepaymentSchedule.h"
#include "loans/LoanRefused.h"
#include "text/BsCalendarError.h"

#include <QStringList>

#include <string>

#include <gtest/gtest.h>

namespace {

// Chooses the generator under test. With Principal the fixed figure of the terms is the principal
// repaid each period (1000 a row on a loan of 12000); with Instalment it is the whole instalment.
enum class Fixed { Principal, Instalment };

// A row as "date begin instalment principal interest ending".
QString Shown(const ScheduleRow& r)
{
    QStringList figures{r.tDate};
    // The five amounts follow the date in the order the expected rows list them. The mask 0.##
    // drops a zero fraction, so whole rupees show with no decimal point while leftover paise would
    // show, and that lets the paise cases prove the rows carry whole rupees.
    for (const Money m : {r.BegBalance, r.Installment, r.Principal, r.Interest, r.EndingBalance})
        figures << m.ToText("0.##");
    return figures.join(' ');
}

// The rows, one a line.
std::string Build(Fixed fixed, const LoanTerms& terms)
{
    const auto rows =
        fixed == Fixed::Principal ? BuildPrincipalSchedule(terms) : BuildInstalmentSchedule(terms);
    QStringList shown;
    for (const ScheduleRow& r : rows) {
        // Rows must be numbered 1, 2, 3 and so on. shown.size() counts the rows already added, so
        // a gap, a repeat or a first number other than 1 fails here.
        EXPECT_EQ(r.SN, shown.size() + 1);
        shown << Shown(r);
    }
    // One string for the whole schedule lets a single comparison show every differing row at once.
    return shown.join('\n').toStdString();
}

LoanTerms Monthly(double loan, double rate, double fixed, const QString& start = "2079÷01÷15")
{
    // Positional terms: the loan, the rate in percent a year, 1 in the field that Yearly fills
    // with its instalments a year, the start, the fixed principal or instalment, and the monthly
    // type.
    return {loan, rate, 1, start, fixed, kMonthlySchedule};
}

LoanTerms Yearly(double loan, double rate, int nop, double fixed)
{
    // nop is the count of instalments a year, so due dates fall 12 / nop months apart. With nop 4
    // they fall three months apart and each interest is balance x rate / 400.
    return {loan, rate, nop, "2080÷04÷10", fixed, kYearlySchedule};
}

// The worked loan of 12000 at 12 % a year from 2079÷01÷15, at equal instalments of 1066.
const QStringList kWorkedInstalments = {
    "2079÷02÷15 12000 1066 946 120 11054", "2079÷03÷15 11054 1066 955 111 10099",
    "2079÷04÷15 10099 1066 965 101 9134",  "2079÷05÷15 9134 1066 975 91 8159",
    "2079÷06÷15 8159 1066 984 82 7175",    "2079÷07÷15 7175 1066 994 72 6181",
    "2079÷08÷15 6181 1066 1004 62 5177",   "2079÷09÷15 5177 1066 1014 52 4163",
    "2079÷10÷15 4163 1066 1024 42 3139",   "2079÷11÷15 3139 1066 1035 31 2104",
    "2079÷12÷15 2104 1066 1045 21 1059",   "2080÷01÷15 1059 1070 1059 11 0"};

} // namespace

TEST(RepaymentSchedule, RowsOfTheTerms)
{
    struct Case {
        const char* why;
        Fixed fixed;
        LoanTerms terms;
        // The expected rows as Shown prints them. An empty list means the generator returns no
        // row, as when an instalment of 120 does not exceed the first month's interest of 12000 x
        // 12 / 1200 = 120.
        QStringList rows;
    };
    // Each month's interest is balance x rate / 1200, rounded to the whole rupee before the
    // principal is taken. In the worked loan, 120 leaves 946 of 1066 as principal. The last row
    // pays the balance plus its interest: 1059 + 11 = 1070. In the yearly case at 10 %, the fifth
    // interest of 71.8 rounds to 72, giving 718 + 72 = 790.
    const Case cases[] = {
        {"equal principal: 12000 at 12 % in 12 months",
         Fixed::Principal,
         Monthly(12000, 12, 1000),
         {"2079÷02÷15 12000 1120 1000 120 11000", "2079÷03÷15 11000 1110 1000 110 10000",
          "2079÷04÷15 10000 1100 1000 100 9000", "2079÷05÷15 9000 1090 1000 90 8000",
          "2079÷06÷15 8000 1080 1000 80 7000", "2079÷07÷15 7000 1070 1000 70 6000",
          "2079÷08÷15 6000 1060 1000 60 5000", "2079÷09÷15 5000 1050 1000 50 4000",
          "2079÷10÷15 4000 1040 1000 40 3000", "2079÷11÷15 3000 1030 1000 30 2000",
          "2079÷12÷15 2000 1020 1000 20 1000", "2080÷01÷15 1000 1010 1000 10 0"}},
        {"equal instalment: the same loan at 1066 a month, the last one larger", Fixed::Instalment,
         Monthly(12000, 12, 1066), kWorkedInstalments},
        {"a fixed principal larger than the loan: one row repays it all",
         Fixed::Principal,
         Monthly(5000, 12, 8000),
         {"2079÷02÷15 5000 5050 5000 50 0"}},
        {"yearly, four a year: three months apart, interest balance x rate / 400",
         Fixed::Principal,
         Yearly(10000, 12, 4, 2500),
         {"2080÷07÷10 10000 2800 2500 300 7500", "2080÷10÷10 7500 2725 2500 225 5000",
          "2081÷01÷10 5000 2650 2500 150 2500", "2081÷04÷10 2500 2575 2500 75 0"}},
        {"yearly, an instalment below the annuity: past its three years, the last pays the rest",
         Fixed::Instalment,
         Yearly(10000, 10, 1, 3000),
         {"2081÷04÷10 10000 3000 2000 1000 8000", "2082÷04÷10 8000 3000 2200 800 5800",
          "2083÷04÷10 5800 3000 2420 580 3380", "2084÷04÷10 3380 3000 2662 338 718",
          "2085÷04÷10 718 790 718 72 0"}},
        {"a start on day 31 keeps it in every due date, past the year's end",
         Fixed::Principal,
         Monthly(3000, 0, 1000, "2080÷11÷31"),
         {"2080÷12÷31 3000 1000 1000 0 2000", "2081÷01÷31 2000 1000 1000 0 1000",
          "2081÷02÷31 1000 1000 1000 0 0"}},
        {"a start on day 32 (the month's last day) keeps 32",
         Fixed::Instalment,
         Monthly(2000, 0, 1000, "2081÷03÷32"),
         {"2081÷04÷32 2000 1000 1000 0 1000", "2081÷05÷32 1000 1000 1000 0 0"}},
        {"an instalment not above the first interest: no row",
         Fixed::Instalment,
         Monthly(12000, 12, 120),
         {}},
        {"paise: the ending balance starts from the whole rupees", Fixed::Instalment,
         Monthly(12000.40, 12, 1066), kWorkedInstalments},
        {"paise in an equal-principal loan: the 60 paise take a last row of one rupee",
         Fixed::Principal,
         Monthly(1000.60, 0, 500),
         {"2079÷02÷15 1001 500 500 0 501", "2079÷03÷15 501 500 500 0 1", "2079÷04÷15 1 1 1 0 0"}},
        // 7000 x (15 / 100 / 12) is 87.5, which a double holds as 87.49999999999999.
        {"an interest of exactly half a rupee above: 87.5 goes to 88",
         Fixed::Principal,
         Monthly(7000, 15, 6000),
         {"2079÷02÷15 7000 6088 6000 88 1000", "2079÷03÷15 1000 1012 1000 12 0"}},
        {"12.5 goes to 12, and the last of 18 rupees bears 0.225",
         Fixed::Instalment,
         Monthly(1000, 15, 500),
         {"2079÷02÷15 1000 500 488 12 512", "2079÷03÷15 512 500 494 6 18",
          "2079÷04÷15 18 18 18 0 0"}},
        {"a last instalment of 501.50 shows 502",
         Fixed::Instalment,
         Monthly(501.5, 0, 1000),
         {"2079÷02÷15 502 502 502 0 0"}},
        {"and one of 500.50 shows 500",
         Fixed::Instalment,
         Monthly(500.5, 0, 1000),
         {"2079÷02÷15 500 500 500 0 0"}},
    };
    // Halves go to the even rupee on the decimal value. 87.5 goes to 88 although its double lies
    // below the half, 12.5 goes to 12, and loans of 501.50 and 500.50 become 502 and 500. A
    // mismatch prints the case's reason.
    for (const Case& c : cases)
        EXPECT_EQ(Build(c.fixed, c.terms), c.rows.join('\n').toStdString()) << c.why;
}

TEST(RepaymentSchedule, RefusedTerms)
{
    struct Case {
        const char* why;
        Fixed fixed;
        LoanTerms terms;
        QString message;
    };
    // The message takes the limit as its argument. Exactly 1200 instalments are still accepted, as
    // the check after the loop shows with 12000 repaid at 10 a month.
    const QString tooMany = kTooManyInstalmentsMessage.arg(1200);
    LoanTerms otherType = Monthly(12000, 12, 1000);
    // Neither schedule type, so both generators must refuse it.
    otherType.Type = 3;
    // No instalments a year, given here only to the instalment generator.
    LoanTerms noInstalments = Yearly(12000, 12, 0, 1000);
    // 12000 / 5 makes 2400 rows, over the limit. A principal of 0.4 passes the check for a
    // positive principal, but it rounds to no whole rupee, so the balance never falls and the
    // count runs past the limit instead.
    const Case cases[] = {
        {"a fixed principal of 0", Fixed::Principal, Monthly(12000, 12, 0), kFixedPrincipalMessage},
        {"a negative one", Fixed::Principal, Monthly(12000, 12, -5), kFixedPrincipalMessage},
        {"2400 instalments of 5", Fixed::Principal, Monthly(12000, 12, 5), tooMany},
        {"a principal of 40 paise: the instalments round it away", Fixed::Principal,
         Monthly(12000, 0, 0.4), tooMany},
        // 0.50 of principal a month: the balance 119999.50 rounds back to 120000.
        {"an instalment that never lowers the whole-rupee balance", Fixed::Instalment,
         Monthly(120000, 12, 1200.5), tooMany},
        {"a type other than Monthly or Yearly", Fixed::Principal, otherType, kLoanTypeMessage},
        {"and for the other generator", Fixed::Instalment, otherType, kLoanTypeMessage},
        {"no instalment a year", Fixed::Instalment, noInstalments, kInstalmentsPerYearMessage},
    };
    for (const Case& c : cases) {
        try {
            Build(c.fixed, c.terms);
            // Reached only when Build returns normally, that is, when the terms were accepted.
            ADD_FAILURE() << c.why << ": not refused";
        } catch (const LoanRefused& e) {
            // Only LoanRefused is caught here, so any other exception fails the test.
            EXPECT_EQ(e.Message(), c.message) << c.why;
        }
    }
    // 1200 rows are still a schedule.
    EXPECT_EQ(BuildPrincipalSchedule(Monthly(12000, 0, 10)).size(), 1200u);
    // A start whose month has one digit is not read as a date. The calendar's own error passes
    // through rather than becoming a LoanRefused.
    EXPECT_THROW(BuildPrincipalSchedule(Monthly(12000, 12, 1000, "2079÷1÷15")), BsCalendarError);
}

TEST(RepaymentSchedule, TypesOfTheStoredLoanTypes)
{
    EXPECT_EQ(ScheduleTypeOf("Monthly"), kMonthlySchedule);
    EXPECT_EQ(ScheduleTypeOf("Yearly"), kYearlySchedule);
    // The stored names must match exactly, case included. Lower case, empty or unknown names all
    // give 0.
    for (const char* other : {"monthly", "", "Quarterly"})
        EXPECT_EQ(ScheduleTypeOf(other), 0) << other;
}
