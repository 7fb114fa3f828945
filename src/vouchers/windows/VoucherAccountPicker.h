// The account picker of the voucher windows (the journal, inventory and purchase-order windows):
// the box where a line's account is typed, over a pop-up list of the entries that the window's
// source offers for the typed text. An entry is data computed in logic (vouchers/AccountPicker.h:
// the name with its side mark, the code, the side); the picker gives the window the entry chosen,
// never a list item's text to read back, or the reason why none was.
#pragma once

#include "vouchers/AccountPicker.h"
#include "widgets/PopupLookupList.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;

// How an entry came to be chosen, or refused: Enter in the box, or leaving it.
enum class PickerStep { Enter, Leave };

class VoucherAccountPicker : public QObject {
public:
    // When the list is filled: by the first Enter after the text changed (the entry the text
    // begins selected, else the first; the next Enter chooses), or as the user types and on
    // entering a box whose entry is not chosen (the entry the text begins selected, if any). An
    // entry held while the box shows it (Hold: a line taken back) is chosen again by Enter.
    enum class Listing { OnEnter, AsTyped };
    // What leaving the box takes when no entry is chosen: the first entry the text begins, or
    // only an entry whose whole text the box holds.
    enum class Leaving { TakesBeginning, TakesWhole };
    using Source = std::function<std::vector<PickerEntry>(const QString& typed)>;

    // The list ("LstAc") is the box's pop-up list.
    VoucherAccountPicker(QLineEdit* box, Listing listing, Leaving leaving, Source source);

    PopupLookupList* List() const { return list_; }

    // An entry chosen: by Enter (also a double click on a listed entry), or by leaving the box
    // with the entry chosen before, or with a text that names one.
    std::function<void(const PickerEntry&, PickerStep)> Chosen;
    // Enter with no entry selected, or leaving with a text that names none: the message
    // (kSelectProperAccountStatus, or what Locked said). The list is hidden on leaving.
    std::function<void(const QString& message, PickerStep)> Refused;
    // Why no entry may be chosen now ("" when one may): asked on Enter and on leaving.
    std::function<QString()> Locked;
    // The selection moved (a search, Up or Down); the list shown or hidden.
    std::function<void()> SelectionMoved;
    std::function<void(bool shown)> ListShown;

    // The entry chosen, while the box still shows it, and its side.
    std::optional<PickerEntry> Held() const;
    std::optional<LineSide> HeldSide() const;
    // The entry selected in the list.
    std::optional<PickerEntry> Selected() const;

    // Lists what the source offers for the text, shown under the box.
    void Search(const QString& typed);
    // A line's account back in the box: the entry chosen, the only one listed (hidden).
    void Hold(const PickerEntry& entry);
    // The same for the entry the source offers under exactly this text; none when it offers
    // none (the box then shows the text, nothing chosen).
    std::optional<PickerEntry> Restore(const QString& text);
    void Hide();
    // A new line: the box, the list and the choice emptied.
    void Empty();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill(std::vector<PickerEntry> entries);
    void Enter();
    void Leave();
    void Choose(const PickerEntry& entry, PickerStep step);
    void Refuse(const QString& message, PickerStep step);
    void SetText(const QString& text);

    QLineEdit* box_;
    PopupLookupList* list_;
    Listing listing_;
    Leaving leaving_;
    Source source_;
    std::vector<PickerEntry> entries_; // what the list shows, item for item
    std::optional<PickerEntry> chosen_;
    bool listed_ = false;  // the list follows the text (OnEnter: the next Enter chooses)
    bool setting_ = false; // the picker itself writes the box
};
