// The cap on the characters a figure box takes: typing stops at it, a longer paste is refused
// whole in words by every way of pasting, and the program's own texts are shown whole.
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
constexpr int kCap = 12;

// A box of twelve characters holding "7", shown and in focus, the cursor at its end.
struct CappedBox {
    CappedBox()
    {
        CapFigureBox(&box, kCap, kBudget);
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
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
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
        // "1,23,45,678.95" would have been cut to "1,23,45,678." and read as 12345678.
        for (const char* longer : {"1,23,45,678.95", "10000000000000", "123456789012"}) {
            CappedBox b;
            way.Paste(b.box, longer);
            EXPECT_EQ(b.box.text(), "7") << longer;
            EXPECT_EQ(b.prompt.Shown,
                      QStringList{TooLongMessage("budget", QString("7") + longer, kCap)});
        }
        CappedBox b;
        way.Paste(b.box, "2345678.95");
        EXPECT_EQ(b.box.text(), "72345678.95");
        EXPECT_TRUE(b.prompt.Shown.isEmpty()) << b.prompt.Shown.join('|').toStdString();
    }
}

// Over a selection a paste counts what it replaces; typing stops at the cap without a word; a
// longer text the program shows stays whole, and may be shortened or typed over but not added to.
TEST(FigureBoxCap, TypingStopsAtTheCapAndTheProgramsTextIsWhole)
{
    CappedBox b;
    PasteOverByKeys(&b.box, "1,00,00,000.5");
    EXPECT_EQ(b.box.text(), "7");
    EXPECT_EQ(b.prompt.Shown.value(0),
              "The budget \"1,00,00,000.5\" is longer than the 12 characters the box takes.");
    b.prompt.Shown.clear();
    PasteOverByKeys(&b.box, "1,00,000.50");
    EXPECT_EQ(b.box.text(), "1,00,000.50");

    b.box.clear();
    QTest::keyClicks(&b.box, "1234567890123");
    EXPECT_EQ(b.box.text(), "123456789012");
    b.box.setSelection(0, 1);
    QTest::keyClicks(&b.box, "9");
    EXPECT_EQ(b.box.text(), "923456789012");

    b.box.setText("1,234,567,890,123.45");
    EXPECT_EQ(b.box.text(), "1,234,567,890,123.45") << "never cut";
    b.box.end(false);
    QTest::keyClicks(&b.box, "6");
    EXPECT_EQ(b.box.text(), "1,234,567,890,123.45");
    b.box.setSelection(19, 1);
    QTest::keyClicks(&b.box, "6");
    EXPECT_EQ(b.box.text(), "1,234,567,890,123.46");
    QTest::keyClick(&b.box, Qt::Key_Backspace);
    QTest::keyClicks(&b.box, "7");
    EXPECT_EQ(b.box.text(), "1,234,567,890,123.4");
    EXPECT_TRUE(b.prompt.Shown.isEmpty()) << b.prompt.Shown.join('|').toStdString();
}
