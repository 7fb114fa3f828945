// The criteria pieces of a report window: the account picker (a name box with its look-up list
// and the hidden code of the account chosen), the pair of dates under it, and the top row that
// puts them beside the window's buttons. The picker connects its own boxes: the window gives
// only what it does when the name changes, when the name box gets or loses the focus, on Enter
// in it (after which the focus moves on, back with Shift) and when a date box is left.
#pragma once

#include "layout/ReportCriteria.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class DateBox;
class PopupLookupList;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// The captions of a picker, the text its hidden code starts with, and whether the name box maps
// the quote keys.
struct ReportPickerTexts {
    QString Name = "Select A/C Name";
    QString From = "Beginning Date";
    QString To = "Ending Date";
    QString Code = {};
    bool QuoteKeys = true;
};

// What the window does on the picker's events; an empty step does nothing.
struct ReportPickerSteps {
    std::function<void()> Changed;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> Enter;
    std::function<void(QLineEdit&)> DateLeft;
};

// A window holds the picker as a base, so that the boxes are its own by name.
struct ReportPicker {
    QLabel* Label1 = nullptr;
    QLineEdit* TxtSearch = nullptr;
    PopupLookupList* LstText = nullptr;
    QLabel* lblaccode = nullptr;
    QLabel* lbl1 = nullptr;
    DateBox* txtdate = nullptr;
    QLabel* lbl2 = nullptr;
    DateBox* txtdate1 = nullptr;

    // Makes the boxes as children of the window and connects them to the steps.
    void BuildPicker(QWidget* window, ReportPickerSteps steps, const ReportPickerTexts& texts = {});
    // The name box across the top row, the two dates with their captions below it.
    QGridLayout* PickerGrid() const;

    // The names of the choices in the list, shown under the typed text.
    void ShowChoices(const std::vector<AccountChoice>& choices);
    // The row of the highlighted name among `count` choices; -1 when the list names none.
    int ChosenRow(size_t count) const;
    // The highlighted choice, its name put into the name box and the list hidden; empty when
    // the list names none.
    std::optional<AccountChoice> TakeChoice(const std::vector<AccountChoice>& choices);

    // The dates as the boxes hold them.
    StatementDates PickedDates() const;
    // The first and last date of an account's rows into the boxes; none leaves them.
    void ShowDateSpan(const std::optional<AccountDateSpan>& span);
};

// The top of a report window: its criteria, then the buttons at the right.
QHBoxLayout* ReportTopRow(QLayout* criteria, std::initializer_list<QPushButton*> buttons);
