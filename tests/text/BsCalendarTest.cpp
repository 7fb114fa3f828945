// The Bikram Sambat calendar: the table's totals, conversions checked against a day-by-day walk,
// arithmetic around month ends and day 32, and the errors at the ends of the table.
#include "text/BsCalendar.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>

namespace {

// Table day n is kOrigin.addDays(n), which lets the walk compare AD conversion with its own day
// count.
const QDate kOrigin(1443, 4, 5); // BS 1500÷01÷01

// "2070/01/05" written with the date separator.
QString D(const char* text)
{
    // Tests write dates with '/'; every '/' is swapped for BsDateSeparator so the strings compare
    // equal to the library's output.
    return QString::fromLatin1(text).replace('/', BsDateSeparator);
}

int TotalDays()
{
    // The size of the whole table in days, summed from year lengths; the walk, the last-date
    // checks and the full-range count are measured against it.
    int days = 0;
    for (int year = FirstBsYear; year <= LastBsYear; ++year)
        days += BsYearLength(year);
    return days;
}

} // namespace

TEST(BsCalendar, TableHasTheStatedYearsAndPatterns)
{
    // Every year must be 365 or 366 days; 907 long plus 2594 short is 3501 years, matching 1500
    // through 5000 inclusive, the range the throws below allow.
    int longYears = 0;
    int shortYears = 0;
    for (int year = FirstBsYear; year <= LastBsYear; ++year) {
        const int length = BsYearLength(year);
        ASSERT_TRUE(length == 365 || length == 366) << year;
        (length == 366 ? longYears : shortYears)++;
    }
    EXPECT_EQ(longYears, 907);
    EXPECT_EQ(shortYears, 2594);

    const BsYearLengths G = {31, 31, 32, 31, 31, 31, 30, 29, 30, 29, 30, 30};
    const BsYearLengths L = {31, 32, 31, 32, 31, 30, 30, 30, 29, 29, 30, 31};
    const BsYearLengths A = {30, 32, 31, 32, 31, 30, 30, 30, 29, 30, 29, 31};
    const BsYearLengths D = {31, 31, 31, 32, 31, 31, 29, 30, 30, 29, 29, 31};
    const BsYearLengths J = {31, 32, 31, 32, 31, 30, 30, 29, 30, 29, 30, 30};
    const BsYearLengths M = {31, 32, 31, 32, 31, 30, 30, 30, 29, 30, 29, 31};
    // Each year is compared with a whole twelve-month pattern, so a single wrong month length
    // fails the row.
    EXPECT_EQ(BsMonthLengths(1500), G);
    EXPECT_EQ(BsMonthLengths(1501), L);
    EXPECT_EQ(BsMonthLengths(1502), A);
    EXPECT_EQ(BsMonthLengths(1510), D);
    EXPECT_EQ(BsMonthLengths(2499), G);
    EXPECT_EQ(BsMonthLengths(2081), M);
    EXPECT_EQ(BsMonthLengths(3500), BsMonthLengths(1500)); // repeats 1,000 years earlier
    EXPECT_EQ(BsMonthLengths(2655), J);                    // one of the exceptions
    EXPECT_EQ(BsMonthLengths(3655), J);                    // repeats the exception
    EXPECT_EQ(BsMonthLengths(4888), M);
    EXPECT_EQ(BsMonthLengths(5000), A);
    // BsMonthLength agrees with the pattern lists: 2070's fourth month has 32 days and its twelfth
    // has 30.
    EXPECT_EQ(BsMonthLength(2070, 12), 30);
    EXPECT_EQ(BsMonthLength(2070, 4), 32);

    // Years outside 1500..5000 and months outside 1..12 throw BsCalendarError instead of returning
    // a length.
    EXPECT_THROW(BsMonthLengths(1499), BsCalendarError);
    EXPECT_THROW(BsMonthLengths(5001), BsCalendarError);
    EXPECT_THROW(BsMonthLength(2070, 0), BsCalendarError);
    EXPECT_THROW(BsMonthLength(2070, 13), BsCalendarError);
}

// Walks the whole calendar one day at a time and checks conversion and counting on the way.
TEST(BsCalendar, ConversionsAgreeWithADayByDayWalk)
{
    QString first = FirstBsDate;
    int day = 0;
    for (int year = FirstBsYear; year <= LastBsYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int length = BsMonthLength(year, month);
            for (int d = 1; d <= length; ++d, ++day) {
                // Only every 97th day and the last day of each month are checked, which keeps the
                // run short yet reaches every month end.
                if (day % 97 != 0 && d != length)
                    continue;
                const QString date = MakeBsDate(year, month, d);
                // day is both the AD offset from kOrigin and the BS count from the first date, so
                // conversion, counting and adding must all agree on it.
                ASSERT_EQ(ConvertAdToBs(kOrigin.addDays(day)), date);
                // Copies are passed because CountBsDays takes its dates by reference and may
                // exchange them.
                QString from = first;
                QString to = date;
                ASSERT_EQ(CountBsDays(from, to), day) << date.toStdString();
                ASSERT_EQ(AddBsDays(first, day), date);
            }
        }
    }
    // The walk's count, built from month lengths, must equal TotalDays, built from year lengths.
    EXPECT_EQ(day, TotalDays());
}

TEST(BsCalendar, ConvertsAdDates)
{
    const struct {
        QDate Ad;
        const char* Bs;
    } cases[] = {
        {QDate(1443, 4, 5), "1500/01/01"},  {QDate(1943, 4, 14), "2000/01/01"},
        {QDate(2013, 4, 14), "2070/01/01"}, {QDate(2024, 4, 13), "2081/01/01"},
        {QDate(2024, 4, 12), "2080/12/30"}, // last day of a fiscal year's last month
        {QDate(2024, 7, 16), "2081/04/01"}, // first day of a fiscal year
        {QDate(2024, 7, 15), "2081/03/31"}, {QDate(2024, 6, 14), "2081/02/32"}, // a real 32nd day
        {QDate(2024, 2, 29), "2080/11/17"}, // Gregorian leap day
        {QDate(2024, 3, 1), "2080/11/18"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertAdToBs(c.Ad), D(c.Bs)) << c.Bs;

    // Century years: 1900 has no 29 February, 2000 has one.
    EXPECT_EQ(ConvertAdToBs(QDate(1900, 3, 1)), AddBsDays(ConvertAdToBs(QDate(1900, 2, 28)), 1));
    EXPECT_EQ(ConvertAdToBs(QDate(2000, 3, 1)), AddBsDays(ConvertAdToBs(QDate(2000, 2, 28)), 2));

    // The text form accepts '/' or '-' and unpadded month and day.
    EXPECT_EQ(ConvertAdToBs(QStringLiteral("2024/04/13")), D("2081/01/01"));
    EXPECT_EQ(ConvertAdToBs(QStringLiteral("2024-7-16")), D("2081/04/01"));
    EXPECT_EQ(ConvertAdToBs(QDate::currentDate()), TodayBs());

    // The far end of the table, and one day past either end.
    const QDate last = kOrigin.addDays(TotalDays() - 1);
    // kOrigin plus TotalDays()-1 is the last table date; one day beyond it, or one day before
    // kOrigin, throws.
    EXPECT_EQ(ConvertAdToBs(last), LastBsDate);
    EXPECT_THROW(ConvertAdToBs(last.addDays(1)), BsCalendarError);
    EXPECT_THROW(ConvertAdToBs(QDate(1443, 4, 4)), BsCalendarError);
    // Unreadable AD text throws like a date outside the table.
    EXPECT_THROW(ConvertAdToBs(QStringLiteral("no date")), BsCalendarError);
}

TEST(BsCalendar, AddsDays)
{
    // Days past a month's length roll over: 2070's first month ends at 31, so "2070/01/32" with 0
    // days is "2070/02/01", while its fourth month really has 32 days and stays. 2081's third
    // month has 31 days, so "2081/03/32" is 04/01 and one day more is 04/02.
    const struct {
        const char* From;
        int Days;
        const char* To;
    } cases[] = {
        {"2070/12/30", 1, "2071/01/01"},   {"2070/01/32", 0, "2070/02/01"},
        {"2070/04/32", 0, "2070/04/32"},   {"2081/02/32", 1, "2081/03/01"},
        {"2081/02/31", 1, "2081/02/32"},   {"2081/03/32", 1, "2081/04/02"},
        {"2081/01/01", 366, "2082/01/01"}, {"2080/01/01", 365, "2081/01/01"},
        {"2070/05/00", 0, "2070/05/00"},   {"1500/01/01", 0, "1500/01/01"},
        {"4999/12/31", 30, "5000/01/30"},  {"5000/12/30", 1, "5000/12/31"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddBsDays(D(c.From), c.Days), D(c.To)) << c.From << " + " << c.Days;
    // A slash-separated literal reads the same, since fields are taken by position and the
    // separator is not checked.
    EXPECT_EQ(AddBsDays(QStringLiteral("1500/01/01"), 0), FirstBsDate); // read by position
    EXPECT_EQ(AddBsDays(FirstBsDate, TotalDays() - 1), LastBsDate);

    // Outside the table, unreadable or negative: an error, never a date.
    for (const char* date : {"5000/12/31", "5000/12/32"})
        EXPECT_THROW(AddBsDays(D(date), 1), BsCalendarError) << date;
    // A count near the int limit throws rather than running past the table.
    EXPECT_THROW(AddBsDays(FirstBsDate, 2147483647), BsCalendarError);
    // Year zero, years outside the table, month 13 or 0, and non-digit fields all throw.
    for (const char* date : {"0000/00/00", "1499/12/30", "5001/01/01", "2070/13/01", "2070/00/05",
                             "2070/1=/01", "====/==/=="})
        EXPECT_THROW(AddBsDays(D(date), 0), BsCalendarError) << date;
    // Negative day counts throw; this function only adds.
    EXPECT_THROW(AddBsDays(D("2070/01/01"), -1), BsCalendarError);
}

TEST(BsCalendar, AddsMonthsKeepingTheDay)
{
    // The day is kept as written, even 32, and the month carries into the year: 5+7 stays in 2070
    // at month 12, 5+8 becomes 2071/01. Years past the table are allowed here, and month 0 with no
    // months added becomes month 12 of the same year.
    const struct {
        const char* From;
        int Months;
        const char* To;
    } cases[] = {
        {"2070/12/05", 12, "2071/12/05"}, {"2070/05/15", 7, "2070/12/15"},
        {"2070/05/15", 8, "2071/01/15"},  {"2070/11/32", 3, "2071/02/32"},
        {"2070/01/31", 0, "2070/01/31"},  {"2070/12/05", 24, "2072/12/05"},
        {"5000/12/05", 1, "5001/01/05"},  {"0000/00/00", 0, "0000/12/00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddBsMonths(D(c.From), c.Months), D(c.To)) << c.From << " + " << c.Months;
    // Negative counts, an unreadable month and a count that would overflow all throw.
    EXPECT_THROW(AddBsMonths(D("2070/01/01"), -1), BsCalendarError);
    EXPECT_THROW(AddBsMonths(D("2070/0=/01"), 1), BsCalendarError);
    EXPECT_THROW(AddBsMonths(D("2070/01/01"), 2147483647), BsCalendarError);
}

TEST(BsCalendar, CountsDaysAndPutsTheCallersDatesInOrder)
{
    // Worked count: from 2080/12/30 one day reaches 2081/01/01, then 2081's months of 31, 32 and
    // 31 days add 94, giving 95.
    const struct {
        const char* Earlier;
        const char* Later;
        int Days;
    } cases[] = {
        {"2070/01/01", "2071/01/01", 365}, {"2069/01/01", "2070/01/01", 366},
        {"2070/01/01", "2070/01/01", 0},   {"2081/02/31", "2081/02/32", 1},
        {"2081/02/32", "2081/03/01", 1},   {"2070/01/32", "2070/02/01", 0},
        {"2080/12/30", "2081/04/01", 95},  {"1500/01/01", "5000/12/31", TotalDays() - 1},
        {"0000/00/00", "0000/00/00", 0},   {"6000/05/01", "6000/05/09", 8},
    };
    for (const auto& c : cases) {
        QString a = D(c.Earlier);
        QString b = D(c.Later);
        // The second call passes the later date first; CountBsDays swaps the caller's variables so
        // they end earliest first, which the next two checks confirm.
        EXPECT_EQ(CountBsDays(a, b), c.Days) << c.Earlier << " " << c.Later;
        EXPECT_EQ(CountBsDays(b, a), c.Days);
        EXPECT_EQ(b, D(c.Earlier)); // exchanged for the caller
        EXPECT_EQ(a, D(c.Later));
    }
    // Dates in different months are checked against the table: an unreadable date or a year
    // outside it throws, while two dates in one month count by day difference even in year 6000.
    for (const auto& pair : {std::pair{"0000/00/00", "2070/01/01"},
                             std::pair{"2070/01/01", "5001/01/01"},
                             {"2070/01/01", "2070/13/01"}}) {
        QString a = D(pair.first);
        QString b = D(pair.second);
        EXPECT_THROW(CountBsDays(a, b), BsCalendarError) << pair.first << " " << pair.second;
    }
}

TEST(BsCalendar, CountsWholeMonths)
{
    const struct {
        const char* First;
        const char* Second;
        double Months;
    } cases[] = {
        {"2070/05/15", "2072/05/14", 23},    {"2070/05/15", "2072/05/15", 24},
        {"2070/05/15", "2070/06/15", 1},     {"2072/05/14", "2070/05/15", 23},
        {"2070/05/15", "2070/05/32", 0},     {"2070/01/32", "2070/02/31", 0},
        {"0000/00/00", "2070/01/01", 24841},
    };
    // Counts are whole months in either order: one day short of two years gives 23. The all-zero
    // date against 2070/01/01 gives 2070×12+1 = 24841, so no table check applies.
    for (const auto& c : cases) {
        QString first = D(c.First);
        QString second = D(c.Second);
        EXPECT_EQ(CountBsMonths(first, second), c.Months) << c.First << " " << c.Second;
        // Unlike CountBsDays, this count leaves the caller's dates as they were.
        EXPECT_EQ(first, D(c.First)); // left alone
    }
}

TEST(BsCalendar, NamesTheMonths)
{
    EXPECT_EQ(GetMonthName("04"), QStringLiteral(">fj)F"));
    EXPECT_EQ(GetMonthName("4"), QStringLiteral(">fj)F"));
    EXPECT_EQ(GetMonthName(" 5"), QStringLiteral("efb|"));
    EXPECT_EQ(GetMonthName("1"), QStringLiteral("a}zfv"));
    EXPECT_EQ(GetMonthName("11"), QStringLiteral("kmfNu") + LegacyChar(218) + ")F");
    EXPECT_EQ(GetMonthName("12"), QStringLiteral("r}q"));
    // The number is read from its leading digits, with spaces and leading zeros allowed: "1="
    // names month 1 while "=1" names none, and anything outside 1..12 gives an empty string.
    EXPECT_EQ(GetMonthName("1="), QStringLiteral("a}zfv"));
    EXPECT_EQ(GetMonthName("000000000004"), QStringLiteral(">fj)F"));
    for (const char* other : {"13", "", "0", "00", "-1", "x", "=1", "100000000001"})
        EXPECT_EQ(GetMonthName(other), QString()) << other;
}
