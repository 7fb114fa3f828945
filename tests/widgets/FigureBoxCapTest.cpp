// The cap on the characters a figure box takes: it leaves room for the grouping commas, a key
// typed past it or a longer paste is refused whole in words by every way of pasting, and the
// program's own texts are shown whole.
#include "widgets/FigureBoxes.h"

#include "support/PasteByKeys.h"
#include "support/RecordingPrompt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const FigureBox kBudget{"budget", "txtNumber", FigureKind::Amount, true, kIntColumnMost, 2};
// A figure of twelve plain characters takes seventeen with its grouping commas.
constexpr int kPlain = 12;
constexpr int kCap = 17;

// A box of a figure of twelve plain characters holding "7", shown and in focus, the cursor at its
// end.
struct CappedBox {
    CappedBox()
    {
        CapFigureBox(&box, kPlain, kBudget);
        box.setText("7");
        box.show();
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        box.setFocus();
        box.end(false);
    }
    RecordingPrompt prompt;
    QLineEdit box;
};

// The box's own menu, opened by the right mouse button, and its Paste chosen.
void PasteFromMenu(QLineEdit& box)
{
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                box.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&box, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
        if (action->text().startsWith("&Paste"))
            action->trigger();
    menu->close();
    QCoreApplication::processEvents();
}

// Dragged in and dropped at the box's end, as from another program.
void Drop(QLineEdit& box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint end(box.width() - 2, box.height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &drop);
    QCoreApplication::processEvents();
}

} // namespace

TEST(FigureBoxCap, ALongerPasteIsRefusedWholeInWordsHoweverItComes)
{
    const struct {
        const char* Name;
        std::function<void(QLineEdit&, const QString&)> Paste;
    } ways[] = {
        {"Ctrl+V",
         [](QLineEdit& box, const QString& text) {
             QApplication::clipboard()->setText(text);
             PressCtrlV(&box);
         }},
        {"Shift+Insert",
         [](QLineEdit& box, const QString& text) {
             QApplication::clipboard()->setText(text);
             QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"the context menu",
         [](QLineEdit& box, const QString& text) {
             QApplication::clipboard()->setText(text);
             PasteFromMenu(box);
         }},
        {"a drop", [](QLineEdit& box, const QString& text) { Drop(box, text); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        // A longer paste cut would be another figure: "10,00,00,00,000.95" as "10,00,00,00,000".
        for (const char* longer :
             {"10,00,00,00,000.95", "10000000000000000", "12345678901234567"}) {
            CappedBox b;
            way.Paste(b.box, longer);
            EXPECT_EQ(b.box.text(), "7") << longer;
            EXPECT_EQ(b.prompt.Shown,
                      QStringList{TooLongMessage("budget", QString("7") + longer, kCap)});
        }
        CappedBox b;
        way.Paste(b.box, ",23,45,678.95");
        EXPECT_EQ(b.box.text(), "7,23,45,678.95");
        EXPECT_TRUE(b.prompt.Shown.isEmpty()) << b.prompt.Shown.join('|').toStdString();
    }
}

// A grouped figure typed key by key fits ("1,23,45,678.90" in a budget cell of twelve characters
// was cut to "1,23,45,678."); a key typed past the cap is refused in words naming the box, the box
// kept as it was, while a box of a list or a code stops there without a word. Over a selection a
// paste counts what it replaces; a longer text the program shows stays whole, and may be
// shortened or typed over but not added to.
TEST(FigureBoxCap, AGroupedFigureFitsAndAKeyPastTheCapIsRefusedInWords)
{
    EXPECT_EQ(GroupedChars(kPlain), kCap);
    EXPECT_EQ(GroupedChars(10), 14); // "2,14,74,83,647"
    EXPECT_EQ(GroupedChars(3), 3);
    CappedBox b;
    b.box.clear();
    QTest::keyClicks(&b.box, "1,23,45,678.90");
    EXPECT_EQ(b.box.text(), "1,23,45,678.90");
    EXPECT_TRUE(b.prompt.Shown.isEmpty()) << b.prompt.Shown.join('|').toStdString();
    PasteOverByKeys(&b.box, "1,00,00,00,000.50");
    EXPECT_EQ(b.box.text(), "1,00,00,00,000.50");

    b.box.clear();
    QTest::keyClicks(&b.box, "123456789012345678");
    EXPECT_EQ(b.box.text(), "12345678901234567");
    EXPECT_EQ(b.prompt.Shown, QStringList{"The budget \"123456789012345678\" is longer than the 17 "
                                          "characters the box takes."});
    b.prompt.Shown.clear();
    b.box.setSelection(0, 1);
    QTest::keyClicks(&b.box, "9");
    EXPECT_EQ(b.box.text(), "92345678901234567");

    b.box.setText("1,234,567,890,123.456789");
    EXPECT_EQ(b.box.text(), "1,234,567,890,123.456789") << "never cut";
    b.box.end(false);
    QTest::keyClicks(&b.box, "6");
    EXPECT_EQ(b.box.text(), "1,234,567,890,123.456789");
    EXPECT_EQ(b.prompt.Shown.size(), 1);
    b.prompt.Shown.clear();
    b.box.setSelection(23, 1);
    QTest::keyClicks(&b.box, "8");
    EXPECT_EQ(b.box.text(), "1,234,567,890,123.456788");
    EXPECT_TRUE(b.prompt.Shown.isEmpty()) << b.prompt.Shown.join('|').toStdString();
    QTest::keyClick(&b.box, Qt::Key_Backspace);
    QTest::keyClicks(&b.box, "7");
    EXPECT_EQ(b.box.text(), "1,234,567,890,123.45678");
    EXPECT_EQ(b.prompt.Shown.size(), 1);
    b.prompt.Shown.clear();

    // A box of whole numbers of nine digits takes a fraction typed whole, for its check to refuse
    // it, rather than stopping it at its point ("1,23,45,678." would read as 12345678).
    QLineEdit whole;
    CapFigureBox(&whole, 9, FigureBox{"number of bills per pad", "w", FigureKind::WholeNumber});
    whole.show();
    whole.setFocus();
    QTest::keyClicks(&whole, "1,23,45,678.90");
    EXPECT_EQ(whole.text(), "1,23,45,678.90");
    EXPECT_TRUE(b.prompt.Shown.isEmpty()) << b.prompt.Shown.join('|').toStdString();

    QLineEdit list;
    CapFigureBox(&list, 12, [] { return QStringLiteral("list of vouchers"); });
    list.show();
    list.setFocus();
    QTest::keyClicks(&list, "1234567890123");
    EXPECT_EQ(list.text(), "123456789012");
    EXPECT_TRUE(b.prompt.Shown.isEmpty()) << b.prompt.Shown.join('|').toStdString();
}
