// The tip beside an account picker's list.
#include "vouchers/windows/PickerTip.h"

#include "vouchers/windows/VoucherAccountPicker.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {

// How long the selection rests before the tip is read.
constexpr int kRestMs = 250;

} // namespace

// The tip starts hidden. Its timer is single-shot, so each rest in the selection reads the tip
// once.
PickerTip::PickerTip(QWidget* window, const char* name, const char* labelName, const QFont& font,
                     const VoucherAccountPicker* picker, Text text)
    : QFrame(window), picker_(picker), text_(std::move(text)),
      label_(NamedLabel(this, {}, labelName)), timer_(new QTimer(this))
{
    setObjectName(name);
    setFrameShape(QFrame::Box);
    label_->setFont(font);
    (new QHBoxLayout(this))->addWidget(label_);
    hide();
    timer_->setSingleShot(true);
    timer_->setInterval(kRestMs);
    connect(timer_, &QTimer::timeout, this, &PickerTip::ShowNow);
}

void PickerTip::SelectionMoved()
{
    // Restarting on each move means the tip is read only after the selection has stayed put for
    // kRestMs; quick moves through the list show no tip.
    timer_->start();
}

void PickerTip::ListHidden()
{
    // Stopping the timer keeps a pending read from showing the tip after the list is gone.
    timer_->stop();
    hide();
}

void PickerTip::ShowNow()
{
    const std::optional<PickerEntry> selected = picker_->Selected();
    // No selection, a hidden list or an empty tip text each leave the tip hidden.
    const QString text = selected && picker_->List()->isVisible() ? text_(*selected) : QString();
    if (text.isEmpty()) {
        hide();
        return;
    }
    label_->setText(text);
    // The width is the text's advance plus 20 pixels for the frame and margins, and the tip is
    // placed at the list's top-right corner; raise keeps it above the list.
    resize(label_->fontMetrics().horizontalAdvance(text) + 20, sizeHint().height());
    move(picker_->List()->geometry().topRight());
    show();
    raise();
}
