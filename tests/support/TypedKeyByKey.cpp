// Figures typed into a box key by key.
#include "support/TypedKeyByKey.h"

#include "support/DisplayClicks.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QTest>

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
    return "";
}

void TypeKeyByKeyAndLeave(QLineEdit* box, const QString& text, Leaving way, QLineEdit* other)
{
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    box->selectAll();
    TypeKeyByKey(text);
    if (way == Leaving::Tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    } else if (way == Leaving::Click) {
        ClickAsOnADisplay(other, DisplayClick::FromAnotherBox, box);
    }
}

void PasteOver(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->setText(text);
    box->selectAll();
    box->paste();
    QCoreApplication::processEvents();
}
