// The three buttons of the vendor windows.
#include "admin/windows/EditButtons.h"

#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"

#include <QPushButton>

// The three buttons are made in the given window. The follow callback is only stored here and runs
// on each Apply.
EditButtons::EditButtons(QWidget* window, std::function<void(bool browsing)> follow)
    : add_(NamedButton(window, "&Add", "CmdAdd")), edit_(NamedButton(window, "&Edit", "CmdEdit")),
      delete_(NamedButton(window, "&Delete", "CmdDelete")), follow_(std::move(follow))
{
    edit_->setEnabled(false);
    delete_->setEnabled(false);
}

// Example, Adding: Add reads "&Cancel" and is marked as discarding, Edit is disabled, the third
// button reads "&Save" and is enabled, and follow(false) runs. In Browse the third button is
// disabled, and Edit is enabled only when editEnabled is true.
void EditButtons::Apply(Mode mode, bool editEnabled)
{
    mode_ = mode;
    const bool browsing = mode == Mode::Browse;
    add_->setText(mode == Mode::Adding ? "&Cancel" : "&Add");
    edit_->setText(mode == Mode::Editing ? "&Cancel" : "&Edit");
    delete_->setText(mode == Mode::Adding    ? "&Save"
                     : mode == Mode::Editing ? "&Update"
                                             : "&Delete");
    MarkDiscarding(add_, mode == Mode::Adding);
    MarkDiscarding(edit_, mode == Mode::Editing);
    add_->setEnabled(mode != Mode::Editing);
    edit_->setEnabled(mode == Mode::Editing || (browsing && editEnabled));
    delete_->setEnabled(!browsing);
    follow_(browsing);
}

void EditButtons::AddPressed()
{
    // Pressing Add while adding cancels back to Browse with Edit disabled.
    Apply(mode_ == Mode::Adding ? Mode::Browse : Mode::Adding);
}

void EditButtons::EditPressed()
{
    // Cancelling an edit keeps Edit enabled, since the edited entry is still the chosen one.
    if (mode_ == Mode::Editing)
        Apply(Mode::Browse, true);
    else
        Apply(Mode::Editing);
}

// Enables both buttons without touching the mode or the captions.
void EditButtons::EntryChosen()
{
    edit_->setEnabled(true);
    delete_->setEnabled(true);
}
