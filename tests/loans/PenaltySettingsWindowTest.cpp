// The penalty settings window: what it shows, and Save writing the one row and the session's
// rates at once (or, when it fails, changing neither).
#include "loans/windows/PenaltySettingsWindow.h"
#include "loans/windows/LoansWindows.h"

#include "app/PanelLoaders.h"
#include "db/Sql.h"
#include "loans/TypedFigureBoxes.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/TypedKeyByKey.h"
#include "support/WindowHarness.h"

#include <QLineEdit>

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

#include <utility>
#include <vector>

namespace {

QString Rows(const QSqlDatabase& db)
{
    QStringList rows;
    for (const SqlRow& r : RowsSql(db, "SELECT Monthly, P1, p2, p3, p4 FROM OtherSetting")) {
        QStringList values;
        for (const QVariant& v : r)
            values << v.toString();
        rows << values.join(' ');
    }
    return rows.join('|');
}

QStringList Texts(const PenaltySettingsWindow& w)
{
    return {w.TxtP1->text(), w.TxtP2->text(), w.TxtP3->text(), w.TxtP4->text()};
}

void Leave(QLineEdit* box, const QString& typed)
{
    box->setText(typed);
    emit box->editingFinished();
}

} // namespace

TEST(PenaltySettings, SaveWritesTheRowAndTheSessionsRatesAtOnce)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    WindowHarness windows(s, RegisterLoansCommands);
    auto* w = windows.Open<PenaltySettingsWindow>(Command::PenaltySettings, "OtherSetting");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Penalty Setting");
    EXPECT_EQ(Texts(*w), QStringList({"0.00", "0.00", "0.00", "0.00"})) << "an empty table";

    w->CmdSave->click();
    EXPECT_EQ(Rows(office.Db()), "1 0 0 0 0");
    EXPECT_EQ(prompt.Shown, QStringList{"Record(s) saved."});
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Information);

    Leave(w->TxtP1, "1.5");
    Leave(w->TxtP2, "");
    Leave(w->TxtP3, "3");
    Leave(w->TxtP4, "");
    EXPECT_EQ(Texts(*w), QStringList({"1.50", "", "3.00", "0.00"}));
    w->CmdSave->click();
    EXPECT_EQ(Rows(office.Db()), "1 1.5 0 3 0");
    EXPECT_EQ(s.PenaltyRate1, 1.5);
    EXPECT_EQ(s.PenaltyRate2, 0);
    EXPECT_EQ(s.PenaltyRate3, 3);
    EXPECT_EQ(s.PenaltyRate4, 0);

    // Opened again, it shows the stored row whole, each rate as the shortest text of its value
    // (7.255 was shown 7.26 and saved so by any save).
    RunSql(office.Db(), "UPDATE OtherSetting SET p2 = 12.3456789, p4 = 7.255");
    PenaltySettingsWindow again(s);
    again.LoadWindow();
    EXPECT_EQ(Texts(again), QStringList({"1.50", "12.3456789", "3.00", "7.255"}));
}

// The stored rates opened and saved again, with no change or with another box changed, are
// written as they were stored: left unchanged, a rate of more decimals is neither refused nor
// rounded; changed, the box's own rule applies.
TEST(PenaltySettings, StoredRatesOpenedAndSavedAgainKeepEveryFigure)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    const QString stored = "1 1.125 18.0625 1234567.891 0.3";
    RunSql(office.Db(), "INSERT INTO OtherSetting (Monthly, P1, p2, p3, p4) "
                        "VALUES (1, 1.125, 18.0625, 1234567.891, 0.3)");
    // Passed through, or each rate touched and put back: a key and Backspace, a key and Ctrl+Z,
    // the same rate typed again (1.125 and 18.0625 were saved as 1.13 and 18.06).
    for (const std::optional<PutBack> touch : kPassedOrPutBack)
        for (const bool change : {false, true}) {
            SCOPED_TRACE(touch ? PutBackName(*touch) : "passed through");
            PenaltySettingsWindow w(s);
            w.LoadWindow();
            for (QLineEdit* box : {w.TxtP1, w.TxtP2, w.TxtP3, w.TxtP4}) {
                if (touch)
                    PutBackKeys(box, *touch);
                emit box->editingFinished();
            }
            EXPECT_EQ(Texts(w), QStringList({"1.125", "18.0625", "1234567.891", "0.30"}));
            if (change)
                Leave(w.TxtP4, "0.305");
            w.CmdSave->click();
            EXPECT_EQ(prompt.Shown.last(), "Record(s) saved.");
            EXPECT_EQ(Rows(office.Db()), change ? "1 1.125 18.0625 1234567.891 0.31" : stored);
            RunSql(office.Db(), "UPDATE OtherSetting SET p4 = 0.3");
        }
    EXPECT_EQ(s.PenaltyRate1, 1.125);
}

TEST(PenaltySettings, AFailedSaveKeepsTheRowAndTheRates)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    // A table whose insert fails after the delete: the delete is undone with it.
    ExecSql(office.Db(), "DROP TABLE OtherSetting");
    ExecSql(office.Db(), "CREATE TABLE OtherSetting (Monthly smallint, P1 double precision, p2 "
                         "double precision, p3 double precision, p4 double precision, X int "
                         "NOT NULL)");
    RunSql(office.Db(), "INSERT INTO OtherSetting VALUES (1, 2, 3, 4, 5, 0)");
    LoadPenaltyRates(s);
    PenaltySettingsWindow w(s);
    w.LoadWindow();
    Leave(w.TxtP1, "9");
    w.CmdSave->click();
    EXPECT_EQ(prompt.Shown.size(), 1);
    EXPECT_NE(prompt.Shown.value(0), "Record(s) saved.");
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);
    EXPECT_EQ(Rows(office.Db()), "1 2 3 4 5");
    EXPECT_EQ(s.PenaltyRate1, 2);
    EXPECT_EQ(s.PenaltyRate4, 5);
}

// Every rate box reads a pasted text by the one grammar, whether it was left before Save or not:
// a rate is saved as its value (an empty box as 0); any other text is refused on leaving and by
// Save, naming the box, and the row stays as it was (it was saved as 0). A rate typed key by key
// with a comma, a second point or a sign keeps every key and is read alike ("12,5" was 125).
TEST(PenaltySettings, EveryBoxReadsATypedFigureOneWay)
{
    OfficeFixture office;
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterLoansCommands);
    auto* w = windows.Open<PenaltySettingsWindow>(Command::PenaltySettings, "OtherSetting");
    ASSERT_TRUE(w);
    windows.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
    const std::array<QLineEdit*, 4> boxes = {w->TxtP1, w->TxtP2, w->TxtP3, w->TxtP4};
    const QString instalments[] = {"first instalment", "second instalment", "third instalment",
                                   "fourth and later instalments"};
    std::vector<std::pair<TypedFigureCase, bool>> cases; // pasted, or typed key by key
    for (const TypedFigureCase& c : kTypedFigureCases)
        cases.push_back({c, false});
    for (const TypedFigureCase& c : kTypedCommaCases)
        cases.push_back({c, true});
    for (int i = 0; i < 4; ++i)
        for (const auto& [c, byKeys] : cases)
            for (const bool left : {false, true}) {
                if (byKeys && i > 0)
                    continue; // one box of the kind
                QLineEdit* box = boxes[size_t(i)];
                const QString typed = QString::fromUtf8(c.Text);
                SCOPED_TRACE(
                    (box->objectName() + " \"" + typed + (left ? "\" left" : "\" not left"))
                        .toStdString());
                RunSql(office.Db(), "DELETE FROM OtherSetting");
                RunSql(office.Db(), "INSERT INTO OtherSetting (Monthly, P1, p2, p3, p4) VALUES "
                                    "(1, 9, 9, 9, 9)");
                for (QLineEdit* other : boxes)
                    other->setText("0.00");
                prompt.Shown.clear();
                if (byKeys) {
                    TypeKeyByKeyAndLeave(box, typed, Leaving::NotLeft, nullptr);
                    EXPECT_EQ(box->text(), typed) << "every key reached the box";
                } else {
                    Paste(box, typed);
                }
                if (left)
                    emit box->editingFinished();
                const QStringList leftMessages = prompt.Shown;
                prompt.Shown.clear();
                w->CmdSave->click();
                if (IsRefused(c.Number)) {
                    ExpectRefused(box, "penalty rate of the " + instalments[i], typed, prompt.Shown,
                                  left, leftMessages);
                    EXPECT_EQ(Rows(office.Db()), "1 9 9 9 9");
                    continue;
                }
                EXPECT_TRUE(leftMessages.isEmpty()) << leftMessages.join('|').toStdString();
                EXPECT_EQ(prompt.Shown, QStringList{"Record(s) saved."});
                SqlRow rates = {0.0, 0.0, 0.0, 0.0};
                rates[size_t(i)] = QString(c.Number).toDouble();
                EXPECT_EQ(RowsSql(office.Db(), "SELECT P1, p2, p3, p4 FROM OtherSetting"),
                          std::vector<SqlRow>{rates});
            }
}

// A rate with more decimals than its box shows is saved as leaving the box shows it, whether
// the box was left before Save or not (12.345 was saved when not left, 12.35 when left).
TEST(PenaltySettings, ARateIsSavedAsLeavingItsBoxShowsIt)
{
    OfficeFixture office;
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterLoansCommands);
    auto* w = windows.Open<PenaltySettingsWindow>(Command::PenaltySettings, "OtherSetting");
    ASSERT_TRUE(w);
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "left" : "not left");
        const QStringList typed = {"12.345", "0.005", "1,234.5649", "18"};
        const std::array<QLineEdit*, 4> boxes = {w->TxtP1, w->TxtP2, w->TxtP3, w->TxtP4};
        for (int i = 0; i < 4; ++i) {
            boxes[size_t(i)]->setText(typed[i]);
            if (left)
                emit boxes[size_t(i)]->editingFinished();
        }
        if (left) {
            EXPECT_EQ(Texts(*w), QStringList({"12.35", "0.01", "1234.56", "18.00"}));
        }
        w->CmdSave->click();
        EXPECT_EQ(RowsSql(office.Db(), "SELECT P1, p2, p3, p4 FROM OtherSetting"),
                  std::vector<SqlRow>({{12.35, 0.01, 1234.56, 18.0}}));
        EXPECT_EQ(office.session().PenaltyRate1, 12.35);
    }
}
