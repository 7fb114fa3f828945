// The boxes of the accounts editor's frames: every box selects its text on entry, a number box
// refuses a text that is no figure on leaving, else formats its figure, and drops a lone zero
// on entry, a pop-up box opens its list on
// entry, and a name box refuses the quote characters.
#pragma once

#include "widgets/PopupLookupList.h"

#include <QStringList>

#include <functional>

struct FigureBox;
class QLineEdit;
class QWidget;

QLineEdit* EditorBox(QWidget* owner, const char* name, int maxLength = 0);
// A box of whole numbers takes digits and shows its number plainly; others take a "." and show
// their figure with two decimals. A stored figure shown in it (ShowStoredFigure) stays as shown
// until the user changes it.
QLineEdit* EditorNumberBox(QWidget* owner, const FigureBox& figure);
// The list of a pop-up box, with its fixed names when given.
PopupLookupList* EditorLookup(QLineEdit* box, const char* name, const QStringList& items = {});

// The frames' boxes that take a name from their lists, as their refusals name them. Each takes
// the name its text names or refuses it in words (PopupLookupList::LeaveNamed, CheckNamed); none
// may stay blank where the record is written with it.
inline const ListedName kAccountTypeName{QStringLiteral("account type")};
inline const ListedName kGroupName{QStringLiteral("account group")};
inline const ListedName kMinimumBalanceSideName{QStringLiteral("side of the minimum balance")};
inline const ListedName kBudgetSideName{QStringLiteral("side of the budget")};
inline const ListedName kUnitName{QStringLiteral("unit")};

// The type box of a ledger or sub-ledger (PL or BS), with its list: it takes the type its text
// names when left, or refuses the text in words.
PopupLookupList* TypeLookup(QLineEdit* box, const char* name);
// At the save, focused or not: the type box takes the type its text names, as leaving it does; a
// text that names none is refused (a blank one is left to the input check, which asks for one).
InputCheck TakeTypeNamed(PopupLookupList* list);

// A code as the frames' labels show it: with leading zeros to width digits.
QString ZeroPadded(int code, int width);

// Runs action each time the box gets the focus, before the box's own handling of it.
void OnFocusIn(QWidget* box, std::function<void()> action);
// Opens the list when its box gets the focus.
void ShowListOnFocus(QLineEdit* box, PopupLookupList* list);
// A name typed with an apostrophe or "[" loses the letter just typed, with a message.
void RefuseQuotes(QLineEdit* box);
