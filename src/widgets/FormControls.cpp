// Building windows: named controls and the frame style of working windows.
#include "widgets/FormControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolTip>

// Gives the window its own top-level frame with a title and a close button only; setWindowFlags
// replaces the whole set of flags, and in Qt it hides a widget already shown, so it belongs before
// show().
void SetFixedWindow(QWidget* window, const char* objectName, const QString& caption)
{
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    // CustomizeWindowHint turns off the default title-bar buttons, so only the hints listed here
    // appear.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}

QLabel* NamedLabel(QWidget* owner, const QString& text, const char* name)
{
    auto* label = new QLabel(text, owner);
    // A null name leaves the label without an object name, so a look-up by name cannot find it.
    if (name)
        label->setObjectName(name);
    return label;
}

QLineEdit* NamedBox(QWidget* owner, const char* name, int maxLength)
{
    auto* box = new QLineEdit(owner);
    box->setObjectName(name);
    // Zero or a negative length leaves QLineEdit's own limit in place.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

void LimitSearchBox(QLineEdit* box, int fieldWidth)
{
    // The box itself cuts typed or pasted text at fieldWidth; the tip below only tells the user
    // why.
    box->setMaxLength(fieldWidth);
    // inputRejected also fires when a validator refuses a key, so the length check tells the two
    // apart: with fieldWidth 10, a key refused at 4 characters shows nothing, and one refused at
    // 10 shows the tip. Because the box is the receiver, the connection ends with the box.
    QObject::connect(box, &QLineEdit::inputRejected, box, [box, fieldWidth] {
        if (box->text().size() >= fieldWidth) // not a validator's refusal
            QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                               kSearchTextLimitMessage.arg(fieldWidth), box);
    });
}

QCheckBox* NamedTick(QWidget* owner, const QString& text, const char* name)
{
    auto* tick = new QCheckBox(text, owner);
    tick->setObjectName(name);
    return tick;
}

QPushButton* NamedButton(QWidget* owner, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, owner);
    button->setObjectName(name);
    return button;
}

QListWidget* NamedValueList(QWidget* owner, const char* name, const QFont& font)
{
    auto* list = new QListWidget(owner);
    list->setObjectName(name);
    list->setFont(font);
    // Without focus, typing stays in the owner box while the list is shown; the caller shows the
    // list when it needs it.
    list->setFocusPolicy(Qt::NoFocus);
    list->hide();
    return list;
}
