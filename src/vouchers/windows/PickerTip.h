// A tip beside a voucher window's account picker: a framed line at the top right of the picker's
// list about the entry selected. It is read only once the selection has rested a moment, since
// its text may take a query, and it goes with the list.
#pragma once

#include "vouchers/AccountPicker.h"

#include <QFrame>
#include <QString>

#include <functional>

class QFont;
class QLabel;
class QTimer;
class VoucherAccountPicker;

class PickerTip : public QFrame {
public:
    // The tip's text for the entry selected; an empty text shows no tip.
    using Text = std::function<QString(const PickerEntry& selected)>;

    // The frame and its label by those names, the text in that font; hidden until shown.
    PickerTip(QWidget* window, const char* name, const char* labelName, const QFont& font,
              const VoucherAccountPicker* picker, Text text);

    // The selection moved: the tip is read again once it rests.
    void SelectionMoved();
    // The list hidden: the tip too, and no reading waits.
    void ListHidden();

private:
    void ShowNow();

    const VoucherAccountPicker* picker_;
    Text text_;
    QLabel* label_;
    QTimer* timer_;
};
