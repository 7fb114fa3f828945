// A figure of the books shown in a box: shown whole, kept as stored while the box is not
// changed, refused and rounded by the box's own rule once it is.
#include "widgets/FigureBoxes.h"

#include "support/PasteByKeys.h"
#include "support/RecordingPrompt.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A rate box that takes two decimals at most, and a box of whole numbers.
const FigureBox kRate{"rate", "TxtRate", FigureKind::Number, false, std::nullopt, 2};
const FigureBox kBills{"number of bills", "TxtBills", FigureKind::WholeNumber};

} // namespace

TEST(StoredFigureBox, ShowsTheShortestTextThatReadsBackAsTheFigure)
{
    const struct {
        double Stored;
        int Least;
        QString Shown;
    } cases[] = {
        {12345.67, 2, "12345.67"},
        {1.125, 2, "1.125"},
        {2500000, 2, "2500000.00"},
        {1000000, 0, "1000000"},
        {100000.5, 2, "100000.50"},
        {123456.78, 2, "123456.78"},
        {1234567.891, 2, "1234567.891"},
        {9999999999999.99, 2, "9999999999999.99"},
        {0.1 + 0.2, 2, "0.30000000000000004"},
        {1e20, 0, "100000000000000000000"},
        {-12.5, 2, "-12.50"},
        {-0.0, 2, "0.00"},
        {0, 0, "0"},
    };
    for (const auto& c : cases) {
        const QString shown = StoredFigureText(c.Stored, c.Least);
        EXPECT_EQ(shown, c.Shown) << c.Stored;
        EXPECT_EQ(shown.toDouble(), c.Stored) << c.Stored; // the very same double
    }
    EXPECT_EQ(StoredFigureText(Money::FromPaisa(123456789)), "1234567.89");
}

TEST(StoredFigureBox, AStoredFigureIsKeptUntilTheTextChanges)
{
    RecordingPrompt prompt;
    QLineEdit box;
    box.setObjectName("TxtRate");
    box.show();
    // More decimals than the box takes when typed: not refused on leaving, and held as stored.
    ShowStoredFigure(&box, 1.125);
    EXPECT_EQ(box.text(), "1.125");
    EXPECT_FALSE(RefuseOnLeaving(&box, kRate));
    EXPECT_FALSE(LeftWithTypedFigure(&box, kRate));
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_EQ(HeldIn(&box).Stored, 1.125);
    EXPECT_TRUE(CheckFigure(HeldIn(&box), kRate).Passed());
    EXPECT_EQ(NumberIn(HeldIn(&box), kRate, 2), 1.125);
    // The program showing the same text again keeps it.
    box.setText("1.125");
    EXPECT_EQ(StoredFigureIn(&box), 1.125);

    // Changed, the box's own rule applies.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "1.12");
    EXPECT_EQ(StoredFigureIn(&box), std::nullopt);
    EXPECT_TRUE(LeftWithTypedFigure(&box, kRate));
    EXPECT_EQ(NumberIn(HeldIn(&box), kRate, 2), 1.12);
    // The program showing another figure, or emptying the box, forgets the stored one: the same
    // text typed then is read by the box's rule.
    ShowStoredFigure(&box, 1.125);
    box.clear();
    box.setFocus();
    QTest::keyClicks(&box, "1.125");
    EXPECT_EQ(StoredFigureIn(&box), std::nullopt) << "emptied by the program";
    box.setText("7.00");
    box.selectAll();
    QTest::keyClicks(&box, "1.125");
    EXPECT_EQ(StoredFigureIn(&box), std::nullopt);
    EXPECT_FALSE(CheckFigure(HeldIn(&box), kRate).Passed());
    EXPECT_TRUE(RefuseOnLeaving(&box, kRate));
    EXPECT_EQ(prompt.Shown.value(0), "The rate \"1.125\" has more than 2 decimals.");

    // Shown again, it is held again; a fraction in a box of whole numbers likewise.
    ShowStoredFigure(&box, 2147483647.5, 0);
    EXPECT_EQ(box.text(), "2147483647.5");
    EXPECT_TRUE(CheckFigure(HeldIn(&box), kBills).Passed());
    EXPECT_EQ(NumberIn(HeldIn(&box), kBills), 2147483647.5);
    EXPECT_EQ(AmountIn(HeldIn(&box), kBills), Money::FromPaisa(214748364750));
    box.clear();
    EXPECT_EQ(HeldIn(&box).Stored, std::nullopt);
}

// Whenever the box shows the text it was shown with, it holds the stored figure: a key typed and
// taken back with Backspace, a key then Ctrl+Z, the same figure typed or pasted again.
TEST(StoredFigureBox, TheTextShownAgainHoldsTheStoredFigureAgain)
{
    RecordingPrompt prompt;
    QLineEdit box;
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    const struct {
        const char* Name;
        std::function<void()> PutBack;
    } ways[] = {
        {"a key and Backspace",
         [&] {
             QTest::keyClick(&box, Qt::Key_End);
             QTest::keyClick(&box, Qt::Key_5);
             EXPECT_EQ(StoredFigureIn(&box), std::nullopt);
             QTest::keyClick(&box, Qt::Key_Backspace);
         }},
        {"a key and Ctrl+Z",
         [&] {
             box.selectAll();
             QTest::keyClick(&box, Qt::Key_7);
             EXPECT_EQ(StoredFigureIn(&box), std::nullopt);
             PressCtrlZ(&box);
         }},
        {"the same figure typed again",
         [&] {
             box.selectAll();
             QTest::keyClicks(&box, "12.1");
             EXPECT_EQ(StoredFigureIn(&box), std::nullopt);
             QTest::keyClicks(&box, "25");
         }},
        {"the same figure pasted again",
         [&] {
             box.selectAll();
             QTest::keyClick(&box, Qt::Key_Delete);
             PasteOverByKeys(&box, "12.125");
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        ShowStoredFigure(&box, 12.125);
        way.PutBack();
        EXPECT_EQ(box.text(), "12.125");
        EXPECT_EQ(StoredFigureIn(&box), 12.125);
        EXPECT_FALSE(RefuseOnLeaving(&box, kRate));
        EXPECT_EQ(NumberIn(HeldIn(&box), kRate, 2), 12.125);
    }
    EXPECT_TRUE(prompt.Shown.isEmpty());
}
