// Fiscal years: names, proposals, one current year, duplicates and the delete guard.
#include "app/FiscalYears.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
const QString D = QString(QChar(0x00F7));

QString Y(const char* a, const char* b)
{
    return QString(a) + D + b;
}

FiscalYearInput Year(const QString& name, bool current)
{
    return {name, FyearFromDate(name), FyearToDate(name), current};
}

QList<int> CurrentYears(const QSqlDatabase& db)
{
    QList<int> sns;
    for (const SqlRow& r :
         RowsSql(db, "SELECT Sn FROM YearSetting WHERE \"Using\" <> 0 ORDER BY Sn"))
        sns << r.at(0).toInt();
    return sns;
}
} // namespace

TEST(FiscalYears, NamesAndProposedDates)
{
    EXPECT_TRUE(IsValidFyearText(Y("2069", "70")));
    EXPECT_TRUE(IsValidFyearText(Y("2009", "10")));
    EXPECT_FALSE(IsValidFyearText(Y("2069", "71")));
    EXPECT_FALSE(IsValidFyearText(Y("2099", "00")));
    EXPECT_FALSE(IsValidFyearText(Y("====", "==")));
    EXPECT_EQ(FyearFromDate(Y("2069", "70")), Y("2069", "04") + D + "01");
    EXPECT_EQ(FyearToDate(Y("2069", "70")), Y("2070", "03") + D + "32");
    // Save refuses an untouched or zero name and puts the focus in its box.
    EXPECT_EQ(CheckFiscalYearName(Y("====", "==")).Box, "TxtFyear");
    EXPECT_EQ(CheckFiscalYearName(Y("0000", "00")).Message, "Enter valid fiscal year.");
    EXPECT_TRUE(CheckFiscalYearName(Y("2069", "70")).Passed());
}

TEST(FiscalYears, ALastDayBeforeTheFirstIsRefusedInTheEndingDateBox)
{
    const QString first = Y("2082", "04") + D + "01";
    struct Case {
        QString from, to;
        bool passes;
    };
    for (const Case& c : std::vector<Case>{
             {first, Y("2081", "03") + D + "31", false}, // the year typed the wrong way round
             {first, Y("2082", "03") + D + "32", false}, // the month before, its last day
             {first, Y("2082", "04") + D + "00", false},
             {first, first, true},                      // a one-day year is allowed
             {first, Y("2082", "04") + D + "32", true}, // "32" is the month's last day
             {first, Y("2083", "03") + D + "32", true}}) {
        const InputCheck check = CheckFiscalYearDates(c.from, c.to);
        EXPECT_EQ(check.Passed(), c.passes) << c.to.toStdString();
        if (!c.passes) {
            EXPECT_EQ(check.Message, "Enter valid ending date.");
            EXPECT_EQ(check.Box, "TxtTo");
        }
    }
}

TEST(FiscalYears, OneCurrentYearAndTheFirstIsAlwaysCurrent)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    EXPECT_EQ(GetCurrentFyear(s), 0);

    int sn = 0;
    EXPECT_EQ(AddFiscalYear(db, Year(Y("2079", "80"), false), &sn), "");
    EXPECT_EQ(sn, 1);
    EXPECT_EQ(CurrentYears(db), QList<int>{1});
    EXPECT_EQ(GetCurrentFyear(s), 1);
    EXPECT_EQ(s.CurrentFyearFrom, Y("2079", "04") + D + "01");

    EXPECT_EQ(AddFiscalYear(db, Year(Y("2080", "81"), false)), "");
    EXPECT_EQ(CurrentYears(db), QList<int>{1});
    EXPECT_EQ(AddFiscalYear(db, Year(Y("2081", "82"), true)), "");
    EXPECT_EQ(CurrentYears(db), QList<int>{3});

    EXPECT_EQ(AddFiscalYear(db, Year(Y("2081", "82"), false)), "Same Record already exists.");
    EXPECT_EQ(UpdateFiscalYear(db, 2, Year(Y("2081", "82"), false)), "Same Record already exists.");
    EXPECT_EQ(AddFiscalYear(db, Year(Y("====", "=="), false)), "Enter valid fiscal year.");

    // Removing the tick of the current year leaves none; the year texts stay as they were.
    EXPECT_EQ(UpdateFiscalYear(db, 3, Year(Y("2081", "82"), false)), "");
    EXPECT_EQ(GetCurrentFyear(s), 0);
    EXPECT_EQ(s.CurrentFyearFrom, Y("2079", "04") + D + "01");
    EXPECT_EQ(GetFyearText(db, 3), Y("2081", "82"));
    EXPECT_EQ(GetFyearSN(db, Y("2080", "81")), 2);
}

TEST(FiscalYears, DeleteGuardAndDateTests)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    AddFiscalYear(db, Year(Y("2080", "81"), true));
    AddFiscalYear(db, Year(Y("2081", "82"), false));
    BookBuilder(office).Line({.Fyear = 1});
    EXPECT_EQ(DeleteFiscalYear(db, 1), "Record exists in the selected year.");
    EXPECT_EQ(DeleteFiscalYear(db, 2), "");
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM YearSetting").toInt(), 1);

    s.CurrentFyear = GetCurrentFyear(s);
    EXPECT_TRUE(IsDateInFyear(s, Y("2080", "04") + D + "01"));
    EXPECT_TRUE(IsDateInFyear(s, Y("2081", "03") + D + "32"));
    EXPECT_FALSE(IsDateInFyear(s, Y("2081", "04") + D + "01"));
    EXPECT_FALSE(HasPreviousYearData(s));
    s.CurrentFyear = 2;
    EXPECT_TRUE(HasPreviousYearData(s));
    // Opening rows (year 0) are not an earlier year's data.
    RunSql(db, "UPDATE Master SET Fyear = 0");
    EXPECT_FALSE(HasPreviousYearData(s));
}

// Years are numbered in the order of their dates: a year that does not begin after the last
// day of every year is refused when added, and new dates that would take a year out of that
// order when it is changed, each naming the other year. Saving a year with its own dates again
// (to make it current) is not tested, and neither are dates written with "/".
TEST(FiscalYears, AYearIsAddedOnlyAfterTheOthersAndKeepsItsPlaceInTheOrder)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    const QString later = Y("2081", "82");
    const QString earlier = Y("2080", "81");
    ASSERT_EQ(AddFiscalYear(db, Year(later, true)), "");
    EXPECT_EQ(AddFiscalYear(db, Year(earlier, false)),
              kYearBeginsTooEarlyMessage.arg(later, Y("2082", "03") + D + "32"));
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM YearSetting").toInt(), 1);

    RunSql(db, "UPDATE YearSetting SET Dto = '2082/03/32'");
    FiscalYearInput overlapping = Year(Y("2082", "83"), false);
    overlapping.From = Y("2082", "03") + D + "15";
    EXPECT_EQ(AddFiscalYear(db, overlapping),
              kYearBeginsTooEarlyMessage.arg(later, Y("2082", "03") + D + "32"));
    int sn = 0;
    ASSERT_EQ(AddFiscalYear(db, Year(Y("2082", "83"), false), &sn), "");
    EXPECT_EQ(sn, 2);

    struct Case {
        int sn;
        QString from, to, message;
    };
    const QString firstEnd = Y("2082", "03") + D + "32";
    const QString secondStart = Y("2082", "04") + D + "01";
    for (const Case& c :
         std::vector<Case>{{1, Y("2081", "04") + D + "01", secondStart,
                            kYearEndsTooLateMessage.arg(Y("2082", "83"), secondStart)},
                           {2, firstEnd, Y("2083", "03") + D + "32",
                            kYearBeginsTooEarlyMessage.arg(later, firstEnd)},
                           {1, Y("2081", "04") + D + "01", Y("2082", "03") + D + "31", ""},
                           {2, secondStart, Y("2083", "03") + D + "32", ""}}) {
        const std::optional<FiscalYearInput> stored = LoadFiscalYear(db, c.sn);
        ASSERT_TRUE(stored);
        FiscalYearInput year = *stored;
        year.From = c.from;
        year.To = c.to;
        EXPECT_EQ(UpdateFiscalYear(db, c.sn, year), c.message) << c.sn << c.to.toStdString();
    }

    // Books whose years were out of order already: a year saved with its own dates passes.
    RunSql(db, "UPDATE YearSetting SET Dfrom = '2079/04/01' WHERE Sn = 2");
    FiscalYearInput second = *LoadFiscalYear(db, 2);
    second.Current = true;
    EXPECT_EQ(UpdateFiscalYear(db, 2, second), "");
    EXPECT_EQ(ScalarSql(db, "SELECT Sn FROM YearSetting WHERE \"Using\" <> 0").toInt(), 2);
}

// A year keeps its vouchers: new dates that would leave a row of the year outside them are
// refused, naming the first such row (a voucher line first, then an order or a bill pad's
// record), with the dates unchanged; dates that keep every row pass. A year keeps its number: a
// year deleted while only an order carried its number, then added again, takes a new number,
// so the order stays with the year it was taken in.
TEST(FiscalYears, AYearKeepsItsRowsAndItsNumber)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    ASSERT_EQ(AddFiscalYear(db, Year(Y("2081", "82"), true)), "");
    const QString day = Y("2081", "12") + D + "20";
    BookBuilder(office).Line({.VoucherNo = 5, .Date = day, .Fyear = 1});
    RunSql(db, "INSERT INTO PO (SN, PNo, Date, Code, Fyear) VALUES (1, 3, ?, 0, 1)",
           {Y("2082", "01") + D + "05"});
    FiscalYearInput year = *LoadFiscalYear(db, 1);
    const struct {
        QString to, message;
    } cases[] = {
        {Y("2081", "12") + D + "10", kYearLeavesRowMessage.arg("voucher No. 5 dated " + day)},
        {Y("2081", "12") + D + "25",
         kYearLeavesRowMessage.arg("purchase order No. 3 dated " + Y("2082", "01") + D + "05")},
        {Y("2082", "01") + D + "05", ""},
    };
    for (const auto& c : cases) {
        year.To = c.to;
        EXPECT_EQ(UpdateFiscalYear(db, 1, year), c.message) << c.to.toStdString();
        EXPECT_EQ(LoadFiscalYear(db, 1)->To, c.message.isEmpty() ? c.to : FyearToDate(year.Name));
    }
    // A voucher's unchanged save stays in its year: the year's dates still hold it.
    EXPECT_EQ(DateOutsideYearRefusal(db, 1, day), "");

    int second = 0;
    ASSERT_EQ(AddFiscalYear(db, Year(Y("2082", "83"), false), &second), "");
    RunSql(db, "INSERT INTO PO (SN, PNo, Date, Code, Fyear) VALUES (2, 1, ?, 0, ?)",
           {Y("2082", "05") + D + "01", second});
    EXPECT_EQ(DeleteFiscalYear(db, second), "");
    int again = 0;
    ASSERT_EQ(AddFiscalYear(db, Year(Y("2082", "83"), false), &again), "");
    EXPECT_EQ(again, second + 1);
}
