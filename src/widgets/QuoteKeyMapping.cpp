// The quote-key mapping: a typed key whose character maps to another legacy letter is sent on
// as a key press of that letter.
#include "widgets/QuoteKeyMapping.h"

#include "text/LegacyText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

int ReplaceQuoteKey(int code)
{
    switch (code) {
    case 39:
        return 210;
    case 34:
        return 218;
    case '[':
        return 171;
    default:
        return code;
    }
}

bool IsSafeName(const QString& text)
{
    return !text.contains('\'') && !text.contains('[');
}

void QuoteKeyMapping::Install(QWidget* box)
{
    box->installEventFilter(new QuoteKeyMapping(box));
}

bool QuoteKeyMapping::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().size() != 1)
        return false;
    const int code = LegacyCode(key->text()[0]);
    const int mapped = ReplaceQuoteKey(code);
    if (code < 0 || mapped == code)
        return false;
    QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(LegacyChar(mapped)),
                       key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(watched, &replaced);
    return true;
}
