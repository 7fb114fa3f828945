// What the statement windows share on the screen: their side of OpenerLock (the opener found in
// the frame by its object name and disabled or enabled), the registration of a window that takes
// an account from its opener, the error boxes of the handlers whose form differs from the
// working window's trap, and the account picker and "Data" menu they are built with.
#pragma once

#include "core/Prompt.h"
#include "reports/OpenerLock.h"
#include "reports/StatementAccounts.h"
#include "reports/StatementFamily.h"
#include "widgets/Commands.h"
#include "widgets/WindowHost.h"
#include "widgets/WindowRegistry.h"

#include <QString>

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class DateBox;
class PopupLookupList;
class QAction;
class QEvent;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QObject;
class QPushButton;
class QWidget;

struct Session;

// The load rule: disables the opener the session's StatementCaller names, when it is open.
void ApplyOpenerOnLoad(const Session& session, WindowHost* frame, OpenerRule rule);
// The close rule: enables the opener, then clears StatementCaller as the rule says.
void ApplyOpenerOnClose(Session& session, WindowHost* frame, OpenerRule rule);

// Registers a window whose command also hands it an account: the command opens the window as
// the registry opens any (a new one is loaded first, so that its load sees the caller's tag, an
// open one comes to the front), then gives it the command's arguments (W::TakeHandOff).
template <typename W>
void RegisterHandOff(const QString& command, const QString& objectName, WindowPlace place,
                     WindowAccess access = Access::Anyone)
{
    const QString show = command + ".Show";
    RegisterWindow<W>(show, objectName, place, access);
    RegisterCommand(command, [show, objectName](WindowHost& frame, const CommandArgs& args) {
        RunCommand(show, frame, args);
        if (auto* window = qobject_cast<W*>(frame.FindChildWindow(objectName)))
            window->TakeHandOff(args);
    });
}

// Shows a failure with the icon given: "number: description", or "description: number".
void ShowErrorAs(const std::exception& error, PromptIcon icon, bool descriptionFirst = false);
template <typename Step> bool TrapAs(PromptIcon icon, bool descriptionFirst, Step&& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        ShowErrorAs(e, icon, descriptionFirst);
        return false;
    }
}

// Ctrl+C anywhere in the window runs the action (the spreadsheet export), also in a text box,
// whose own copy it takes the place of.
void InstallCopyKey(QWidget* window, std::function<void()> action);

// Enter or Return pressed: whether it moves forward (no Shift); empty for any other event.
std::optional<bool> EnterPress(const QEvent* event);

// What a window does when its name box gets or loses the focus, and on Enter in it.
struct PickerSteps {
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> Enter;
};

// The captions of an account picker, the text its hidden code starts with, and whether the name
// box maps the quote keys.
struct StatementPickerTexts {
    QString Name = "Select A/C Name";
    QString From = "Beginning Date";
    QString To = "Ending Date";
    QString Code = {};
    bool QuoteKeys = true;
};

// The account picker of a statement window: the name box with its look-up list and its code
// (hidden), and the two date boxes after their captions. A window holds it as a base, so that
// the widgets are its own by name.
struct StatementPicker {
    QLabel* Label1 = nullptr;
    QLineEdit* TxtSearch = nullptr;
    PopupLookupList* LstText = nullptr;
    QLabel* lblaccode = nullptr;
    QLabel* lbl1 = nullptr;
    DateBox* txtdate = nullptr;
    QLabel* lbl2 = nullptr;
    DateBox* txtdate1 = nullptr;

    // Makes the widgets as children of the window.
    void BuildPicker(QWidget* window, const StatementPickerTexts& texts = {});
    // The name box across the top row, the two dates with their captions below it.
    QGridLayout* PickerGrid() const;

    // The names of the choices in the list, shown under the typed text.
    void ShowChoices(const std::vector<AccountChoice>& choices);
    // The row of the highlighted name among `count` choices; -1 when the list names none.
    int ChosenRow(size_t count) const;
    // The highlighted choice, its name put into the name box and the list hidden; empty when
    // the list names none.
    std::optional<AccountChoice> TakeChoice(const std::vector<AccountChoice>& choices);

    // The name box's events to the window's filter, its changes to `changed`, and each date
    // box to `dateLeft` when its editing ends.
    void ConnectPicker(QObject* window, std::function<void()> changed,
                       std::function<void(QLineEdit&)> dateLeft);
    // The name box's part of the window's event filter: the steps on focus in and out, and on
    // Enter, after which the focus moves on (back with Shift). True when it took the event.
    bool PickerEvent(QObject* watched, QEvent* event, const PickerSteps& steps);

    // The dates as the boxes hold them.
    StatementDates PickedDates() const;
    // The first and last date of an account's rows into the boxes; none leaves them.
    void ShowDateSpan(const std::optional<AccountDateSpan>& span);
};

// The pop-up "Data" menu over a statement's lines: "Load Voucher", then "Export to Ms Excel".
struct StatementDataMenu {
    QMenu* MnuData = nullptr;
    QAction* MnuVno = nullptr;
    QAction* mnucopy = nullptr;

    void BuildDataMenu(QWidget* window);
};

// The top of a statement window: the picker, then the buttons at the right.
QHBoxLayout* StatementTopRow(QLayout* picker, std::initializer_list<QPushButton*> buttons);
