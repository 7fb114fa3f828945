// Text comparison rules.
#include "text/TextMatch.h"

// Shifts only a to z by the fixed ASCII distance. A legacy text's characters above 127 keep their
// codes, and the length never changes.
QString AsciiUpper(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - (u'a' - u'A')));
    }
    return out;
}

bool EqualsNoCase(const QString& a, const QString& b)
{
    return a.size() == b.size() && AsciiUpper(a) == AsciiUpper(b);
}

bool StartsWithNoCase(const QString& text, const QString& prefix)
{
    // An empty prefix always matches, since left(0) is empty and equals it.
    return text.size() >= prefix.size() && EqualsNoCase(text.left(prefix.size()), prefix);
}

// Three passes, from strongest to weakest: the list's own case-sensitive indexOf, then a name
// equal with letters folded, then the first folded prefix. With items "Cash" and "CASH book",
// typing " cash " finds index 0 by the second pass, and "cash b" finds index 1 by the third.
qsizetype ListedItemNamed(const QString& typed, const QStringList& items)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return -1;
    if (const qsizetype equal = items.indexOf(text); equal >= 0)
        return equal;
    // The item the text spells in other letters' case before one it only begins.
    for (qsizetype i = 0; i < items.size(); ++i)
        if (EqualsNoCase(items[i], text))
            return i;
    return FirstBegunBy(text, items);
}

QString NotListedMessage(const QString& what, const QString& text, bool blankAllowed)
{
    return "The " + what + " \"" + text.trimmed() +
           "\" is none of the list's names: choose one from the list" +
           (blankAllowed ? QStringLiteral(", or leave the box empty.") : QStringLiteral("."));
}

QString NoneChosenMessage(const QString& what)
{
    return "Choose the " + what + " from the list.";
}

qsizetype FirstBegunBy(const QString& text, const QStringList& items)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (StartsWithNoCase(items[i], text))
            return i;
    return -1;
}
