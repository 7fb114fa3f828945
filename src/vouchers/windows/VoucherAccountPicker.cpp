// The voucher windows' account picker.
#include "vouchers/windows/VoucherAccountPicker.h"

#include "core/Prompt.h"
#include "text/TextMatch.h"
#include "widgets/PopupLookupList.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

// The picker's QObject parent is the box. The list is made as the box's pop-up, with the box's
// keys left to their owner, which is this picker's event filter.
VoucherAccountPicker::VoucherAccountPicker(QLineEdit* box, Listing listing, Leaving leaving,
                                           Source source)
    : QObject(box), box_(box), list_(new PopupLookupList(box, PopupLookupList::BoxKeys::Owner)),
      listing_(listing), leaving_(leaving), source_(std::move(source))
{
    list_->setObjectName("LstAc");
    // The filter sees the box's Enter, Up, Down and focus events before the box does.
    box->installEventFilter(this);
    // A text changed from outside is searched again before an entry can be chosen.
    connect(box, &QLineEdit::textChanged, this, [this] {
        // setting_ keeps the picker's own writes through SetText from clearing listed_. So Hold
        // and Choose leave the list counted as following the text.
        if (!setting_ && listing_ == Listing::OnEnter)
            listed_ = false;
    });
    connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (listing_ == Listing::AsTyped)
            Trap([&] { Search(text); });
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // A double click before a search has listed the current text is ignored, since the items
        // may not match that text.
        if (!listed_)
            return;
        list_->setCurrentItem(item);
        Trap([this] { Enter(); });
    });
}

std::optional<PickerEntry> VoucherAccountPicker::Held() const
{
    // The chosen entry counts only while the box shows exactly its text. With "Cash" chosen and
    // the box edited to "Cas", Held gives none.
    if (chosen_ && box_->text() == chosen_->Text)
        return chosen_;
    return std::nullopt;
}

std::optional<LineSide> VoucherAccountPicker::HeldSide() const
{
    const std::optional<PickerEntry> held = Held();
    return held ? std::optional(held->Side) : std::nullopt;
}

std::optional<PickerEntry> VoucherAccountPicker::Selected() const
{
    // An empty list text counts as no selection even when a row is current. A row past the entries
    // also gives none.
    const int row = list_->GetListText().isEmpty() ? -1 : list_->currentRow();
    if (row < 0 || row >= int(entries_.size()))
        return std::nullopt;
    return entries_[size_t(row)];
}

void VoucherAccountPicker::Search(const QString& typed)
{
    Fill(source_(typed));
    list_->ShowLookupList(typed);
    // In OnEnter mode, a search that leaves nothing selected selects the first entry, so the next
    // Enter chooses it.
    if (listing_ == Listing::OnEnter && !Selected() && !entries_.empty())
        list_->setCurrentRow(0);
    listed_ = true;
    if (ListShown)
        ListShown(true);
    if (SelectionMoved)
        SelectionMoved();
}

void VoucherAccountPicker::Fill(std::vector<PickerEntry> entries)
{
    entries_ = std::move(entries);
    list_->SetNames(EntryTexts(entries_));
}

void VoucherAccountPicker::Hold(const PickerEntry& entry)
{
    // The held entry becomes the only one listed and is selected, so Selected returns it as Held
    // does.
    Fill({entry});
    list_->setCurrentRow(0);
    Hide();
    SetText(entry.Text);
    chosen_ = entry;
    listed_ = true;
}

std::optional<PickerEntry> VoucherAccountPicker::Restore(const QString& text)
{
    // Only an entry whose text equals the given text is held. Otherwise the box shows the text and
    // chosen_ is reset, so Held gives none.
    for (const PickerEntry& entry : source_(text))
        if (entry.Text == text) {
            Hold(entry);
            return entry;
        }
    SetText(text);
    chosen_.reset();
    return std::nullopt;
}

void VoucherAccountPicker::Hide()
{
    list_->hide();
    if (ListShown)
        ListShown(false);
}

void VoucherAccountPicker::Empty()
{
    Fill({});
    Hide();
    SetText({});
    chosen_.reset();
    listed_ = false;
}

void VoucherAccountPicker::SetText(const QString& text)
{
    // The flag is raised only around setText, so the textChanged handler can tell the picker's own
    // writes from outside ones.
    setting_ = true;
    box_->setText(text);
    setting_ = false;
}

void VoucherAccountPicker::Enter()
{
    // A non-empty Locked reason refuses Enter before the list or the choice is touched.
    if (const QString locked = Locked ? Locked() : QString(); !locked.isEmpty())
        return Refuse(locked, PickerStep::Enter);
    if (!listed_) {
        // The entry held while the box shows it (a line taken back) is kept: it is chosen again
        // whatever the list would offer for a new line.
        if (const std::optional<PickerEntry> held = Held())
            return Choose(*held, PickerStep::Enter);
        // The first Enter lists what the text finds.
        if (!box_->text().isEmpty())
            Search(box_->text());
        // With nothing listed, nothing held and an empty box, Enter does nothing.
        return;
    }
    if (const std::optional<PickerEntry> selected = Selected())
        Choose(*selected, PickerStep::Enter);
    else
        Refuse(kSelectProperAccountStatus, PickerStep::Enter);
}

void VoucherAccountPicker::Leave()
{
    if (const QString locked = Locked ? Locked() : QString(); !locked.isEmpty()) {
        Hide();
        return Refuse(locked, PickerStep::Leave);
    }
    const QString text = box_->text();
    if (text.isEmpty()) {
        chosen_.reset();
        return Hide();
    }
    // The order of tries is: an empty text drops the choice, then the held entry, then the first
    // listed entry that fits the Leaving mode. With TakesBeginning, "Ca" over "Cash" and "Capital"
    // takes "Cash", the first in list order. TakesWhole needs the whole text "Cash".
    if (const std::optional<PickerEntry> held = Held())
        return Choose(*held, PickerStep::Leave);
    for (const PickerEntry& entry : entries_) {
        if (leaving_ == Leaving::TakesWhole ? entry.Text == text
                                            : StartsWithNoCase(entry.Text, text))
            return Choose(entry, PickerStep::Leave);
    }
    Hide();
    Refuse(kSelectProperAccountStatus, PickerStep::Leave);
}

void VoucherAccountPicker::Choose(const PickerEntry& entry, PickerStep step)
{
    // The text is set before chosen_, so Held matches at once. The list is hidden before Chosen
    // runs.
    SetText(entry.Text);
    chosen_ = entry;
    Hide();
    if (Chosen)
        Chosen(entry, step);
}

void VoucherAccountPicker::Refuse(const QString& message, PickerStep step)
{
    if (Refused)
        Refused(message, step);
}

bool VoucherAccountPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Trap([this] { Enter(); });
            // Enter is consumed, so the box never receives it.
            return true;
        }
        // With no entries, Up and Down pass on to the box.
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && !entries_.empty()) {
            list_->MoveListSelection(key);
            if (ListShown)
                ListShown(true);
            if (SelectionMoved)
                Trap(SelectionMoved);
            return true;
        }
        return false;
    }
    case QEvent::FocusIn:
        // On focus in, OnEnter mode forgets the listing, so the next Enter searches again. AsTyped
        // mode searches at once unless an entry is held.
        if (listing_ == Listing::OnEnter)
            listed_ = false;
        else if (!Held())
            Trap([this] { Search(box_->text()); });
        return false;
    case QEvent::FocusOut: {
        // Switching to another program or opening a menu is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Trap([this] { Leave(); });
        return false;
    }
    default:
        return false;
    }
}
