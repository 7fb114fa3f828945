// The voucher search: the ten columns a typed text is found in, taken literally, amounts and
// numbers in one text form on both engines, the year and care-of scopes, the list's columns,
// texts longer than their fields, and the window's checks, count, export and box length.
#include "vouchers/VoucherTextSearch.h"

#include "db/Dialect.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "support/NoSpreadsheet.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "vouchers/AccountPicker.h"
#include "vouchers/CheckList.h"
#include "vouchers/JournalBook.h"
#include "vouchers/JournalLookups.h"
#include "vouchers/VoucherSearch.h"
#include "vouchers/windows/VoucherSearchWindow.h"
#include "vouchers/windows/VouchersWindows.h"
#include "widgets/FormControls.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// Used both as the CareOf value stored on voucher lines and as the care-of scope passed to the
// search; its sub-ledger 102 is flagged CareOf = 1 below.
constexpr int kHari = 16; // a care-of account
const QString kMay10 = QString::fromUtf8("2081\u00F705\u00F710");
const QString kMay11 = QString::fromUtf8("2081\u00F705\u00F711");

// Four vouchers: 21 (class A) and 31 (class B) share the serial "0001", 23 is class C of the
// second branch, 24 belongs to the next year. Lines of 31 and 23 carry Hari as care-of.
class SearchBook {
public:
    explicit SearchBook(OfficeFixture& office) : book(office)
    {
        BookBuilder& b = book.Builder();
        b.SubLedger(102, 10, "members");
        RunSql(office.Db(), "UPDATE SubLedger SET CareOf = 1 WHERE SubCode = 102");
        b.Account(kHari, 102, "Hari");

        // Each Voucher call returns its lines in the order of the postings given, so v21[0] is the
        // bank line and v21[1] the fees line. Voucher 21 keeps the builder's default class, date,
        // branch and year; the list test shows that date as kBookDate.
        const auto v21 = b.Voucher({.VoucherNo = 21, .Vno = "0001", .Remarks = "Fees received"},
                                   {{JournalBook::kBank, 2400, 0}, {JournalBook::kFees, 0, 2400}});
        book.SetColumns(v21[0], {{"Particular", "rent 50%"}});
        book.SetColumns(v21[1], {{"Particular", "rent 500"}});
        const auto v31 = b.Voucher(
            {.VoucherNo = 31, .Vno = "0001", .Class = "B", .Type = "Journal-B", .Date = kMay10},
            {{JournalBook::kCash, 1500, 0}, {JournalBook::kFuel, 0, 1500}});
        // "chq_7" and "chqX7" likewise test that "_" is matched literally. Only the cash line of
        // 31 carries Hari as care-of.
        book.SetColumns(v31[0], {{"ChequeNo", "chq_7"}, {"CareOf", kHari}});
        book.SetColumns(v31[1], {{"ChequeNo", "chqX7"}, {"PaidTo", "Ram"}});
        const auto v23 = b.Voucher({.VoucherNo = 23,
                                    .Vno = "0002",
                                    .Class = "C",
                                    .Type = "Purchase",
                                    .Status = "SP",
                                    .Date = kMay11,
                                    .Branch = JournalBook::kOtherBranch},
                                   {{JournalBook::kBank, 2150, 0}, {JournalBook::kFees, 0, 2150}});
        book.SetColumns(v23[0], {{"CareOf", kHari}});
        const auto v24 = b.Voucher({.VoucherNo = 24,
                                    .Vno = "0003",
                                    .Date = QString::fromUtf8("2082\u00F704\u00F701"),
                                    .Fyear = JournalBook::kNextYear},
                                   {{JournalBook::kBank, 150, 0}, {JournalBook::kFees, 0, 150}});
        // Voucher 24 holds the amount 150 and the care-of Hari but belongs to the next year, so it
        // shows whether the year scope keeps it out.
        book.SetColumns(v24[0], {{"Particular", "rent 50%"}, {"CareOf", kHari}});
    }

    JournalBook book;
};

using Found = std::vector<std::pair<int, int>>; // voucher number, account

// Keeps the search's own order of lines, so each expected list checks the order as well as the
// set.
Found VouchersAndAccounts(const std::vector<FoundVoucherLine>& lines)
{
    Found found;
    for (const FoundVoucherLine& l : lines)
        found.emplace_back(l.VoucherNo, l.Accode);
    return found;
}

TEST(VoucherTextSearch, FindsTheTextLiterallyInTenColumnsOfTheYear)
{
    OfficeFixture office;
    SearchBook book(office);
    constexpr int bank = JournalBook::kBank, cash = JournalBook::kCash;
    constexpr int fees = JournalBook::kFees, fuel = JournalBook::kFuel;
    // Both lines of a voucher, in posting order, used as shorthand in the cases below.
    const Found v31 = {{31, cash}, {31, fuel}};
    const Found v23 = {{23, bank}, {23, fees}};
    const struct {
        QString Text;
        Found Expected;
    } cases[] = {
        {"Bank one", {{21, bank}, {23, bank}}},                                  // account name
        {QString::fromUtf8("\u00F705\u00F7"), {v31[0], v31[1], v23[0], v23[1]}}, // date
        {"50%", {{21, bank}}},                       // "%" a letter, not "rent 500"
        {"Fees received", {{21, bank}, {21, fees}}}, // the voucher's narration
        {"0002", v23},                               // class serial
        {"q_7", {{31, cash}}},                       // "_" a letter, not "chqX7"
        {"Ram", {{31, fuel}}},                       // paid to
        {"2400", {{21, bank}, {21, fees}}},          // an amount in its shortest text
        {"2400.0", {}},                              // ... never "2400.0"
        {"150", {v31[0], v31[1], v23[0], v23[1]}},   // 1500 and 2150, not next year's 150
        {"31", v31},                                 // voucher number
    };
    // Every case searches this year only; the searched text is printed on a failure.
    for (const auto& c : cases)
        EXPECT_EQ(
            VouchersAndAccounts(SearchVoucherLines(office.Db(), JournalBook::kThisYear, c.Text)),
            c.Expected)
            << c.Text.toStdString();
}

TEST(VoucherTextSearch, CareOfScopeKeepsTheLinesOfThatAccount)
{
    OfficeFixture office;
    SearchBook book(office);
    const QSqlDatabase db = office.Db();
    // With no text, the care-of scope alone returns this year's lines carrying Hari: the cash line
    // of 31 and the bank line of 23. Voucher 24 also carries Hari but is excluded by its year.
    EXPECT_EQ(VouchersAndAccounts(SearchVoucherLines(db, JournalBook::kThisYear, "", kHari)),
              (Found{{31, JournalBook::kCash}, {23, JournalBook::kBank}}));
    // Text and care-of combine: "2150" matches both lines of 23, but only its bank line carries
    // Hari.
    EXPECT_EQ(VouchersAndAccounts(SearchVoucherLines(db, JournalBook::kThisYear, "2150", kHari)),
              (Found{{23, JournalBook::kBank}}));
    // No line carries kFees as its care-of, so that scope finds nothing.
    EXPECT_TRUE(SearchVoucherLines(db, JournalBook::kThisYear, "", JournalBook::kFees).empty());
}

TEST(VoucherTextSearch, ListColumnsShowTheLegacyClassLetterAndTheCareOfName)
{
    OfficeFixture office;
    SearchBook book(office);
    const auto lines = SearchVoucherLines(office.Db(), JournalBook::kThisYear, "Bank one");
    ASSERT_EQ(lines.size(), 2u);
    // The third column joins a class letter to the serial: class A shows as "s", C as "u", B as
    // "v", while "S" passes through unchanged. Amounts have two decimals, a line without a
    // Particular shows "===", and the last column is the care-of name.
    EXPECT_EQ(VoucherSearchColumns(lines[0]),
              (QStringList{"11", "21", "s0001", "Bank one", kBookDate, "rent 50%", "", "2400.00",
                           "0.00", "", ""}));
    EXPECT_EQ(VoucherSearchColumns(lines[1]),
              (QStringList{"11", "23", "u0002", "Bank one", kMay11, "===", "", "2150.00", "0.00",
                           "", "Hari"}));
    EXPECT_EQ(SearchClassLetter("B"), "v");
    EXPECT_EQ(SearchClassLetter("S"), "S");
}

TEST(VoucherTextSearch, NumbersReadAsOneTextOnBothEngines)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    // NumberTextSql wraps the given column expression. The cases require the shortest decimal text
    // on both engines: 0.1 + 0.2 is not exactly 0.3 as a double, yet it must read "0.3". An
    // integer reads without decimals, and NULL stays NULL.
    const QString asText = DialectOf(db).NumberTextSql("t.v");
    const std::pair<double, QString> cases[] = {
        {2400, "2400"}, {1234.5, "1234.5"}, {0.1 + 0.2, "0.3"},
        {0.01, "0.01"}, {-5.25, "-5.25"},   {12345678901.23, "12345678901.23"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(
            ScalarSql(db, "SELECT " + asText + " FROM (SELECT CAST(? AS double precision) AS v) t",
                      {value})
                .toString(),
            text);
    EXPECT_EQ(ScalarSql(db, "SELECT " + asText + " FROM (SELECT CAST(? AS integer) AS v) t", {12})
                  .toString(),
              "12");
    EXPECT_TRUE(
        ScalarSql(db, "SELECT " + asText + " FROM (SELECT CAST(? AS integer) AS v) t", {NullInt()})
            .isNull());
}

TEST(VoucherTextSearch, EverySearchOfTheVouchersTakesATextLongerThanItsField)
{
    // SQLite refuses a LIKE pattern of more than 50,000 bytes as "too complex"; a text longer
    // than its field finds nothing on either engine.
    OfficeFixture office;
    SearchBook book(office);
    const QSqlDatabase db = office.Db();
    const Session& s = office.session();
    // One text is a plain letter and the other is made only of "%" characters, which a LIKE
    // pattern would treat as wildcards; each search must return nothing without throwing.
    for (const QString& text : {QString(100000, 'r'), QString(100000, '%')}) {
        const std::pair<const char*, std::function<size_t()>> searches[] = {
            {"voucher search", [&] { return SearchVoucherLines(db, 1, text).size(); }},
            {"voucher search, care-of",
             [&] { return SearchVoucherLines(db, 1, text, kHari).size(); }},
            {"journal search values",
             [&] { return size_t(LoadList(db, s, SearchField::PaidTo, text).Values.size()); }},
            {"journal search vouchers",
             [&] { return LoadVno(db, s, SearchField::BillNo, text).size(); }},
            {"account picker", [&] { return ValidItem(db, "Journal-A", text, true).size(); }},
            {"account of", [&] { return AccountOfNames(db, text).size(); }},
            {"care-of", [&] { return CareOfNames(db, text).size(); }},
            {"check list",
             [&] {
                 return ReadCheckList(db, {1, {kMay10, kMay11, kAllTypes, text}}).size();
             }},
        };
        for (const auto& [name, search] : searches) {
            // Starts at 1, so a search that throws still fails the count check as well as
            // EXPECT_NO_THROW.
            size_t found = 1;
            EXPECT_NO_THROW(found = search()) << name;
            EXPECT_EQ(found, 0u) << name;
        }
    }
}

TEST(VoucherSearchWindow, TheSearchBoxTakesTheWidestSearchedFieldAndSaysSo)
{
    OfficeFixture office;
    SearchBook book(office);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterVouchersCommands);
    auto* w = windows.Open<VoucherSearchWindow>(Command::SearchRecords, "VnoSearch");
    ASSERT_NE(w, nullptr);
    // The limit of 500 is the widest searched field, the voucher narration.
    EXPECT_EQ(LongestVoucherSearchText(), 500); // the voucher narration
    w->TxtSearch->setFocus();
    // Inserting 100,000 characters at once, as a paste would, is cut to 500 characters and raises
    // the tooltip naming that limit.
    w->TxtSearch->insert(QString(100000, 'r')); // as a paste
    EXPECT_EQ(w->TxtSearch->text().size(), 500);
    EXPECT_EQ(QToolTip::text(), kSearchTextLimitMessage.arg(500));
    w->CmdSearch->click();
    EXPECT_EQ(w->ListView1->model()->rowCount(), 0);
    // The cut text is not empty, so the search runs without a prompt and finds nothing.
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST(VoucherSearchWindow, ChecksSearchesCountsAndExportsExceptForUser)
{
    OfficeFixture office;
    SearchBook book(office);
    RecordingPrompt prompt;
    NoSpreadsheet noSpreadsheet;
    WindowHarness windows(office.session(), RegisterVouchersCommands);
    auto* w = windows.Open<VoucherSearchWindow>(Command::SearchRecords, "VnoSearch");
    ASSERT_NE(w, nullptr);

    // With empty text the first click prompts "Type Text for search". Picking the second care-of
    // option enables TxtCareOf, and searching with that box empty prompts for a care-of name.
    w->CmdSearch->click();
    w->CmbCareOf->setCurrentIndex(1);
    EXPECT_TRUE(w->TxtCareOf->isEnabled());
    w->CmdSearch->click();
    EXPECT_EQ(prompt.Shown, (QStringList{"Type Text for search", "Select CareOf from the list."}));

    // Back to the first option, "2400" finds the two lines of voucher 21.
    w->CmbCareOf->setCurrentIndex(0);
    w->TxtSearch->setText("2400");
    w->CmdSearch->click();
    EXPECT_EQ(w->ListView1->model()->rowCount(), 2);
    EXPECT_EQ(w->LblRecord->text(), "2 Record(s) Found.");
    w->TxtSearch->setText("no such text");
    w->CmdSearch->click();
    // With no rows, the count is left blank before " Record(s) Found.".
    EXPECT_EQ(w->LblRecord->text(), " Record(s) Found.");

    w->TxtSearch->setText("2400");
    w->CmdSearch->click();
    QApplication::clipboard()->setText("before");
    // The mixed-case name is still refused: the clipboard keeps "before" and no message is added
    // to the two already shown.
    office.session().CurrentUserName = "uSeR";
    w->CmdExport->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    EXPECT_EQ(prompt.Shown.size(), 2);
    office.session().CurrentUserName = "Admin";
    w->CmdExport->click();
    // Rows are separated by CRLF with no trailing break, so a caption row plus the two found lines
    // splits into exactly three parts, and the columns are tab-separated.
    const QStringList exported = QApplication::clipboard()->text().split("\r\n");
    ASSERT_EQ(exported.size(), 3);
    EXPECT_EQ(exported[0], VoucherSearchCaptions().join('\t'));
    EXPECT_TRUE(exported[1].startsWith("11\t21\ts0001\tBank one\t")) << exported[1].toStdString();
}

} // namespace
