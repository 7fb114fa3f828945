// Whether closing a voucher window loses work. In New mode every line on screen is unsaved. In
// Edit mode the window keeps the voucher as it showed it right after loading, and the work is
// unsaved when the voucher on screen (its boxes or its lines) no longer equals that; before a
// voucher is loaded, and after a save, nothing is lost.
#pragma once

#include <QString>

#include <functional>

// The question that a voucher window asks before it closes over unsaved work (No the default).
inline const QString kExitWithoutSavingQuestion = QStringLiteral("Exit without Saving Record(s) ?");

class UnsavedWork {
public:
    // The voucher as the window shows it now, once loaded (or once its changes were given up):
    // `shown` gives the window's own picture of its voucher, now and later, as a value compared
    // with ==.
    template <typename Show> void Loaded(Show shown)
    {
        changed_ = [shown, was = shown()] { return !(shown() == was); };
    }
    // No voucher loaded: a change of mode, a voucher not found, a save.
    void Forget() { changed_ = nullptr; }

    bool HeldBy(bool editMode, bool holdsLines) const
    {
        if (!editMode)
            return holdsLines;
        return changed_ && changed_();
    }

private:
    std::function<bool()> changed_;
};
