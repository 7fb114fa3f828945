// The three buttons of the vendor windows: "&Add" and "&Edit" read "&Cancel" while adding or
// editing, and the third button deletes the chosen entry, or saves or updates the one typed
// ("&Delete", "&Save", "&Update"). The window's list and boxes follow the mode.
#pragma once

#include <functional>

class QPushButton;
class QWidget;

class EditButtons {
public:
    enum class Mode { Browse, Adding, Editing };

    // Makes the buttons CmdAdd, CmdEdit and CmdDelete (the last two disabled) in the window;
    // follow(browsing) sets what the window enables with the mode (its list, its boxes).
    EditButtons(QWidget* window, std::function<void(bool browsing)> follow);

    QPushButton* Add() const { return add_; }
    QPushButton* Edit() const { return edit_; }
    QPushButton* Delete() const { return delete_; }

    Mode Current() const { return mode_; }
    // Captions and enabled states. Back in Browse, Delete is disabled, and Edit stays enabled
    // only when asked (after Edit's own Cancel).
    void Apply(Mode mode, bool editEnabled = false);
    // Add: adding, or Cancel back to Browse; Edit: editing, or Cancel back with Edit enabled.
    void AddPressed();
    void EditPressed();
    // An entry was chosen: Edit and Delete apply to it.
    void EntryChosen();

private:
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* delete_;
    std::function<void(bool)> follow_;
    Mode mode_ = Mode::Browse;
};
