// Figures typed into a box key by key.
#include "support/TypedKeyByKey.h"

#include "support/DisplayClicks.h"
#include "support/PasteByKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QTest>

// Every Reads in the table has two decimals, so ".00" marks a figure with no fraction: "2,50,000"
// reads "250000.00" and is whole, ".5" reads "0.50" and is not.
bool IsWhole(const KeyByKeyCase& c)
{
    return QString(c.Reads).endsWith(".00");
}

const char* LeavingName(Leaving way)
{
    switch (way) {
    case Leaving::Tab:
        return "left with Tab";
    case Leaving::Click:
        return "left with a click";
    case Leaving::NotLeft:
        return "not left";
    }
    // Reached only for a value outside the enum.
    return "";
}

void TypeKeyByKeyAndLeave(QLineEdit* box, const QString& text, Leaving way, QLineEdit* other)
{
    // Events run after taking the focus, so what the box does on entering has run before its text
    // is selected, and the first typed key replaces all of it.
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    box->selectAll();
    TypeKeyByKey(text);
    if (way == Leaving::Tab) {
        // Tab goes to whichever widget holds the focus after the typing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    } else if (way == Leaving::Click) {
        // With NotLeft nothing is done, and the focus stays in the box.
        ClickAsOnADisplay(other, DisplayClick::FromAnotherBox, box);
    }
}

const char* PutBackName(PutBack way)
{
    switch (way) {
    case PutBack::KeyAndBackspace:
        return "a key and Backspace";
    case PutBack::KeyAndUndo:
        return "a key and Ctrl+Z";
    case PutBack::TypedAgain:
        return "typed again";
    }
    return "";
}

void PutBackKeys(QLineEdit* box, PutBack way)
{
    // Taken before any key, so TypedAgain types the text the box showed once entered.
    const QString shown = box->text();
    switch (way) {
    case PutBack::KeyAndBackspace:
        // End puts the cursor after the text, so the "5" and Backspace leave it as it was.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, "5");
        QTest::keyClick(box, Qt::Key_Backspace);
        break;
    case PutBack::KeyAndUndo:
        // The "7" replaces the whole selected text, and Ctrl+Z brings that text back.
        box->selectAll();
        QTest::keyClicks(box, "7");
        PressCtrlZ(box);
        break;
    case PutBack::TypedAgain:
        box->selectAll();
        // One key at a time, with events run between the keys, as a hand types them.
        for (const QChar key : shown) {
            QTest::keyClicks(box, QString(key));
            QCoreApplication::processEvents();
        }
        break;
    }
    QCoreApplication::processEvents();
}

void TouchAndPutBack(QLineEdit* box, PutBack way, Leaving leaving)
{
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    PutBackKeys(box, way);
    // Only Tab leaves the box here; any other way leaves the focus in it.
    if (leaving == Leaving::Tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
}

void PasteOver(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // The paste reads the text from the application's clipboard, and it replaces the whole text
    // because that is selected first.
    QGuiApplication::clipboard()->setText(text);
    box->selectAll();
    box->paste();
    QCoreApplication::processEvents();
}
