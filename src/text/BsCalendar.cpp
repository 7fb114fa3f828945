// The Bikram Sambat calendar. The month-length table is built once from thirteen month patterns
// and one letter per year; prefix sums of the month lengths make every conversion a look-up
// or a binary search.
#include "text/BsCalendar.h"

#include <QLocale>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int kYears = LastBsYear - FirstBsYear + 1;

// Month lengths of the patterns A to M.
constexpr const char* kPatterns[13] = {
    "30 32 31 32 31 30 30 30 29 30 29 31", // A
    "30 32 31 32 31 31 29 30 29 30 29 31", // B
    "30 32 31 32 31 31 29 30 30 29 29 31", // C
    "31 31 31 32 31 31 29 30 30 29 29 31", // D
    "31 31 31 32 31 31 29 30 30 29 30 30", // E
    "31 31 31 32 31 31 30 29 30 29 30 30", // F
    "31 31 32 31 31 31 30 29 30 29 30 30", // G
    "31 31 32 31 32 30 30 29 30 29 30 30", // H
    "31 31 32 32 31 30 30 29 30 29 30 30", // I
    "31 32 31 32 31 30 30 29 30 29 30 30", // J
    "31 32 31 32 31 30 30 30 29 29 30 30", // K
    "31 32 31 32 31 30 30 30 29 29 30 31", // L
    "31 32 31 32 31 30 30 30 29 30 29 31", // M
};

// The pattern letters of the years 1500 to 2499, one row per century, one group per decade.
constexpr const char* kCenturies[10] = {
    "GLAGILBGIL DGILEGILFG KMFGKMGGLA GILBGILDGI LEGILEGJMF GKMGGLAGIL AGILDGILEG ILEGJMFGKM "
    "GGLAGHLAGI LDGILEGILE", // 1500
    "GJLFGKMFGK MGHLAGILBG ILEGILEGJL FGKMFGKMGG LAGILBGILD GILEGILFGK MFGKMGGLAG ILBGILDGIL "
    "EGILEGJMFG KMGGLAGILA", // 1600
    "GILDGILEGI LEGJMFGKMG GLAGHLAGIL DGILEGILEG JLFGKMFGKM GHLAGILBGI LEGILEGJLF GKMFGKMGHL "
    "AGILBGILDG ILEGJLFGKM", // 1700
    "FGKMGGLAGI LBGILDGILE GILFGKMFGK MGGLAGILAG ILDGILEGIL EGJMFGKMGG LAGHLAGILD GILEGILEGJ "
    "MFGKMFGLAG HLAGILBGIL", // 1800
    "EGILEGJLFG KMFGKMGHLA GILBGILDGI LEGJLFGKMF GKMGGLAGIL BGILDGILEG ILFGKMFGKM GGLAGILAGI "
    "LDGILEGILE GJMFGKMGGL", // 1900
    "AGILAGILDG ILEGILEGJM FGKMGGLAGH LAGILCGILE GILEGJLFGK MFGKMGHLAG ILBGILDGIL EGJLFGKMFG "
    "KMGGLAGILB GILDGILEGI", // 2000
    "LFGKMFGKMG GLAGILBGIL DGILEGILEG JMFGKMGGLA GILAGILDGI LEGILEGJMF GKMGGLAGHL AGILDGILEG "
    "ILEGJLFGKM FGKMGHLAGI", // 2100
    "LBGILDGILE GJLFGKMFGK MGGLAGILBG ILDGILEGIL FGKMFGKMGG LAGILBGILD GILEGILEGJ MFGKMGGLAG "
    "ILAGILDGIL EGILEGJMFG", // 2200
    "KMGGLAGHLA GILDGILEGI LEGJLFGKMF GKMGHLAGIL BGILDGILEG JLFGKMFGKM GGLAGILBGI LDGILEGILF "
    "GKMFGKMGGL AGILBGILDG", // 2300
    "ILEGILEGJM FGKMGGLAGI LAGILDGILE GILEGJMFGK MGGLAGHLAG ILDGILEGIL EGJLFGKMFG KMGHLAGILB "
    "GILEGILEGJ LFGKMFGKMG", // 2400
};

// From 2500 on a year repeats the year 1,000 years earlier, except these.
const std::map<int, char> kExceptions = {
    {2655, 'J'}, {2684, 'F'}, {2686, 'K'}, {2778, 'G'}, {2896, 'C'}, {3116, 'A'},
    {4024, 'F'}, {4035, 'D'}, {4778, 'H'}, {4863, 'I'}, {4887, 'K'}, {4888, 'M'},
};

// Holds the lengths of all 3501 years and 42013 month starts (twelve per year plus the final
// total); TheTable builds it once and the conversions read it.
struct Table {
    std::array<BsYearLengths, kYears> Lengths{};
    // Days before each month, counted from 1500÷01÷01 (index (year - 1500) * 12 + month - 1);
    // the last entry is the number of days of the whole table.
    std::vector<std::int32_t> MonthStart;
};

// Reads the thirteen patterns, takes a letter for each year 1500 to 2499 from the century rows,
// derives 2500 to 5000 from the year 1,000 earlier, then lays out the lengths and their running
// sums.
Table BuildBsMonthLengths()
{
    std::array<BsYearLengths, 13> patterns{};
    for (int p = 0; p < 13; ++p) {
        // days[0] to days[11] are read, so each pattern must keep twelve numbers separated by
        // single spaces.
        const QStringList days = QString::fromLatin1(kPatterns[p]).split(' ');
        for (int m = 0; m < 12; ++m)
            patterns[p][m] = std::uint8_t(days[m].toInt());
    }

    std::array<char, kYears> letters{};
    for (int century = 0; century < 10; ++century) {
        // The blanks only group decades; with them removed each row has 100 letters, letter i of
        // row c being the year 1500 + c * 100 + i (row 0, letter 0 is 1500, 'G').
        const QString row = QString::fromLatin1(kCenturies[century]).remove(' ');
        for (int i = 0; i < 100; ++i)
            letters[century * 100 + i] = row[i].toLatin1();
    }
    // Years are filled in rising order, so the year 1,000 earlier is already set: 3500 copies
    // 2500, which copied 1500; 2655 takes 'J' from kExceptions instead.
    for (int year = 2500; year <= LastBsYear; ++year) {
        const auto exception = kExceptions.find(year);
        letters[year - FirstBsYear] =
            exception != kExceptions.end() ? exception->second : letters[year - 1000 - FirstBsYear];
    }

    Table table;
    table.MonthStart.reserve(kYears * 12 + 1);
    std::int32_t total = 0;
    for (int y = 0; y < kYears; ++y) {
        table.Lengths[y] = patterns[letters[y] - 'A'];
        for (int m = 0; m < 12; ++m) {
            // The start is pushed before the month's days are added, so each entry counts the days
            // before its month: with 1500 on pattern G the entries begin 0, 31, 62, 94.
            table.MonthStart.push_back(total);
            total += table.Lengths[y][m];
        }
    }
    table.MonthStart.push_back(total);
    return table;
}

const Table& TheTable()
{
    // A function-local static: built on the first call, and C++ initialises it once even with
    // concurrent callers.
    static const Table table = BuildBsMonthLengths();
    return table;
}

[[noreturn]] void Fail(const QString& message)
{
    throw BsCalendarError(message);
}

QString OutsideMessage(const QString& date)
{
    return QStringLiteral("The date %1 is outside the calendar (%2 to %3).")
        .arg(date, FirstBsDate, LastBsDate);
}

// A date's parts read by position: year characters 1-4, month 6-7, day the last two.
struct DateParts {
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

// The number of a part that must be all digits (blanks around it allowed).
bool StrictNumber(const QString& part, int& value)
{
    // An empty part or any non-digit inside it makes the date unreadable: " 5" reads 5, "5="
    // fails.
    const QString digits = part.trimmed();
    if (digits.isEmpty())
        return false;
    value = 0;
    for (const QChar c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    return true;
}

// The value of a part's leading digits after leading blanks; 0 when there are none.
int LeadingNumber(const QString& part)
{
    // Unlike StrictNumber this never fails: "1=" gives 1, "==" and "" give 0; only leading spaces
    // are skipped.
    int value = 0;
    int i = 0;
    while (i < part.size() && part[i] == ' ')
        ++i;
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i)
        value = value * 10 + (part[i].unicode() - '0');
    return value;
}

DateParts ReadStrict(const QString& date)
{
    DateParts parts;
    // The characters between the three parts are never checked; only the parts themselves must be
    // digits.
    if (!StrictNumber(date.mid(0, 4), parts.Year) || !StrictNumber(date.mid(5, 2), parts.Month) ||
        !StrictNumber(date.right(2), parts.Day))
        Fail(QStringLiteral("Not a valid date: \"%1\".").arg(date));
    return parts;
}

DateParts ReadLoose(const QString& date)
{
    // For the counting functions, which take half-typed dates; nothing throws here.
    return {LeadingNumber(date.mid(0, 4)), LeadingNumber(date.mid(5, 2)),
            LeadingNumber(date.right(2))};
}

// Index of a month in MonthStart; throws for a month outside the table.
int MonthIndex(const QString& date, int year, int month)
{
    // The day is not checked, so day 32 or 00 passes.
    if (year < FirstBsYear || year > LastBsYear || month < 1 || month > 12)
        Fail(OutsideMessage(date));
    return (year - FirstBsYear) * 12 + month - 1;
}

// The date whose day number, counted from 1500÷01÷01 as day 1, is absolute.
QString DateOfDayNumber(std::int64_t absolute, const QString& from)
{
    const Table& table = TheTable();
    // The final total is the last valid day number: equal to it gives the last day of 5000÷12, one
    // more fails.
    if (absolute > table.MonthStart.back())
        Fail(QStringLiteral("%1 runs past %2, the end of the calendar.").arg(from, LastBsDate));
    // The last month that starts before the day.
    const auto next = std::lower_bound(table.MonthStart.begin(), table.MonthStart.end(), absolute);
    // Stepping back from the first start not below the day gives its month: with starts 0, 31, 62,
    // day 31 gives index 0 and 1500÷01÷31, day 32 index 1 and 1500÷02÷01.
    const int index = int(next - table.MonthStart.begin()) - 1;
    return MakeBsDate(FirstBsYear + index / 12, index % 12 + 1,
                      int(absolute - table.MonthStart[index]));
}

QString AddDays(const QString& date, std::int64_t days)
{
    if (days < 0)
        Fail(QStringLiteral("A date cannot be moved by a negative number of days (%1).").arg(days));
    const DateParts parts = ReadStrict(date);
    const int index = MonthIndex(date, parts.Year, parts.Month);
    // Day 32 is just a day number here: 1500÷01÷32 plus 0 days falls on 1500÷02÷01 when the first
    // month has 31 days.
    const std::int64_t inMonth = std::int64_t(parts.Day) + days;
    // The day reads as digits and days is never negative, so only day 00 plus 0 days lands here;
    // every other case reaches DateOfDayNumber with a day number of at least 1, so its index never
    // drops below 0.
    if (inMonth <= 0) // day 00 plus nothing stays day 00 of its month
        return MakeBsDate(parts.Year, parts.Month, int(inMonth));
    return DateOfDayNumber(TheTable().MonthStart[index] + inMonth,
                           QStringLiteral("%1 plus %2 days").arg(date).arg(days));
}

const QString kMonthNames[12] = {
    QStringLiteral(u"a}zfv"),  QStringLiteral(u"h]i&"),          QStringLiteral(u"cfiff("),
    QStringLiteral(u">fj)F"),  QStringLiteral(u"efb|"),          QStringLiteral(u"cflZjg"),
    QStringLiteral(u"sflt{s"), QStringLiteral(u"d+;L/"),         QStringLiteral(u"kf}if"),
    QStringLiteral(u"df#"),    QStringLiteral(u"kmfNu\u00DA)F"), QStringLiteral(u"r}q"),
};

} // namespace

void InitBsCalendar()
{
    TheTable();
}

const BsYearLengths& BsMonthLengths(int year)
{
    // Checked before indexing Lengths, whose index runs 0 to 3500.
    if (year < FirstBsYear || year > LastBsYear)
        Fail(QStringLiteral("The year %1 is outside the calendar (%2 to %3).")
                 .arg(year)
                 .arg(FirstBsYear)
                 .arg(LastBsYear));
    return TheTable().Lengths[year - FirstBsYear];
}

int BsMonthLength(int year, int month)
{
    if (month < 1 || month > 12)
        Fail(QStringLiteral("There is no month %1.").arg(month));
    return BsMonthLengths(year)[month - 1];
}

int BsYearLength(int year)
{
    int days = 0;
    for (const std::uint8_t length : BsMonthLengths(year))
        days += length;
    return days;
}

QString ConvertAdToBs(const QDate& ad)
{
    // The AD date of origin itself gives 0 days, which AddDays turns into day number 1,
    // 1500÷01÷01; the next AD day gives 1500÷01÷02.
    static const QDate origin(1443, 4, 5); // BS 1500÷01÷01
    if (!ad.isValid())
        Fail(QStringLiteral("Not a valid AD date."));
    const std::int64_t days = origin.daysTo(ad);
    if (days < 0)
        Fail(QStringLiteral("The AD date %1 lies before %2, the start of the calendar.")
                 .arg(ad.toString(Qt::ISODate), origin.toString(Qt::ISODate)));
    return AddDays(FirstBsDate, days);
}

QString ConvertAdToBs(const QString& adText)
{
    const QString text = adText.trimmed();
    QDate date;
    // The numeric formats come first, in this order; M and d take one or two digits, so "2024/1/5"
    // and "2024-01-05" both read. The system's short and then long formats are tried only when
    // none fits.
    for (const QString& format :
         {QStringLiteral("yyyy/M/d"), QStringLiteral("yyyy-M-d"), QStringLiteral("yyyy.M.d")}) {
        date = QDate::fromString(text, format);
        if (date.isValid())
            break;
    }
    if (!date.isValid())
        date = QLocale::system().toDate(text, QLocale::ShortFormat);
    if (!date.isValid())
        date = QLocale::system().toDate(text, QLocale::LongFormat);
    if (!date.isValid())
        Fail(QStringLiteral("Not a valid AD date: \"%1\".").arg(adText));
    return ConvertAdToBs(date);
}

QString TodayBs()
{
    return ConvertAdToBs(QDate::currentDate());
}

QString AddBsDays(const QString& date, int days)
{
    return AddDays(date, days);
}

QString AddBsMonths(const QString& date, int months)
{
    if (months < 0)
        Fail(QStringLiteral("A date cannot be moved by a negative number of months (%1).")
                 .arg(months));
    const DateParts parts = ReadStrict(date);
    // Counting from 1 lands an exact multiple of 12 on month 12: month 11 plus 13 gives total 24,
    // month 12 of year + 23 / 12 = year + 1; month 5 plus 9 gives 14, month 2 of year + 1.
    const std::int64_t total = std::int64_t(parts.Month) + months;
    int month = 12;
    std::int64_t year = parts.Year + (total - 1) / 12;
    if (total % 12 != 0) {
        month = int(total % 12);
        year = parts.Year + total / 12;
    }
    // The day is carried over unchanged, so 2080÷05÷32 plus one month is 2080÷06÷32.
    if (year > 9999)
        Fail(QStringLiteral("%1 plus %2 months has no four-digit year.").arg(date).arg(months));
    return MakeBsDate(int(year), month, parts.Day);
}

int CountBsDays(QString& first, QString& second)
{
    InitBsCalendar();
    // Text order is date order for well-formed dates; the exchange writes back through the
    // references.
    if (first > second)
        std::swap(first, second);
    const DateParts from = ReadLoose(first);
    const DateParts to = ReadLoose(second);
    if (from.Year == to.Year && from.Month == to.Month)
        return to.Day - from.Day;
    const Table& table = TheTable();
    // From 2080÷01÷30 to 2080÷02÷02 with a 31-day first month, end - start is 31 and the count is
    // 31 + 2 - 30 = 3.
    const std::int64_t start = table.MonthStart[MonthIndex(first, from.Year, from.Month)];
    const std::int64_t end = table.MonthStart[MonthIndex(second, to.Year, to.Month)];
    return int(end + to.Day - start - from.Day);
}

double CountBsMonths(QString first, QString second)
{
    if (first > second)
        std::swap(first, second);
    const DateParts from = ReadLoose(first);
    const DateParts to = ReadLoose(second);
    // From 2080÷01÷15 to 2080÷03÷10 the difference is 2 months, and the smaller day 10 brings it
    // to 1.
    int months = 12 * (to.Year - from.Year) + (to.Month - from.Month);
    if (to.Day < from.Day)
        --months;
    return months;
}

QString GetMonthName(const QString& month)
{
    // The value of the leading digits, as the month parts of dates are read.
    QString digits = month.trimmed();
    // Only the leading digit run is kept: "1=" leaves "1", "=1" leaves nothing.
    qsizetype end = 0;
    while (end < digits.size() && digits[end] >= '0' && digits[end] <= '9')
        ++end;
    digits.truncate(end);
    // Leading zeros go before the length test, so "004" still names month 4.
    while (digits.startsWith('0'))
        digits.remove(0, 1);
    // More than two significant digits give 0; 0 or anything above 12 gives the empty text.
    const int value = digits.size() <= 2 ? digits.toInt() : 0;
    if (value < 1 || value > 12)
        return QString();
    return kMonthNames[value - 1];
}
