// Text comparison rules. Names in the legacy Nepali encoding are equal only when exactly
// equal (upper and lower case are different letters there); where a rule compares without
// case, only the ASCII letters A to Z are folded. The same rules in SQL: db/PrefixMatch.h.
#pragma once

#include <QString>
#include <QStringList>

// Upper-cases the ASCII letters a-z and leaves every other character as it is.
QString AsciiUpper(const QString& text);

// True when both texts are equal after folding ASCII letters only.
bool EqualsNoCase(const QString& a, const QString& b);

// True when text begins with prefix, ASCII letters folded.
bool StartsWithNoCase(const QString& text, const QString& prefix);

// The first item of a list that the text begins, ASCII letters folded; -1 when none does (an
// empty text begins every item).
qsizetype FirstBegunBy(const QString& text, const QStringList& items);

// The item of a list that a typed text names, blanks around the text aside: the one equal to it,
// else the first equal to it with ASCII letters folded, else the first that it begins (folded, as
// a pop-up list finds one); -1 for a blank text or when none is. This is the one rule by which a
// box takes a name from a list.
qsizetype ListedItemNamed(const QString& text, const QStringList& items);

// The words that refuse a text naming no item of a box's list, naming the box (`what`: "counter"
// gives "The counter "Zeta" is none of the list's names: choose one from the list."), and those
// that refuse a blank box where the record needs one ("Choose the counter from the list.").
QString NotListedMessage(const QString& what, const QString& text, bool blankAllowed = false);
QString NoneChosenMessage(const QString& what);
