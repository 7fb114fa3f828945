// Whether closing a voucher window loses work. In New mode every line on screen is unsaved. In
// Edit mode the window keeps the voucher as it showed it right after loading, and the work is
// unsaved when the voucher on screen (its boxes or its lines) no longer equals that; before a
// voucher is loaded, and after a save, nothing is lost. Shown is the window's own picture of
// its voucher, compared with ==.
#pragma once

#include <QString>

#include <optional>
#include <utility>

// The question that a voucher window asks before it closes over unsaved work (No the default).
inline const QString kExitWithoutSavingQuestion = QStringLiteral("Exit without Saving Record(s) ?");

template <typename Shown> class UnsavedWork {
public:
    // The voucher as the window shows it once loaded (or once its changes were given up).
    void Loaded(Shown shown) { loaded_ = std::move(shown); }
    // No voucher loaded: a change of mode, a voucher not found, a save.
    void Forget() { loaded_.reset(); }

    bool HeldBy(bool editMode, bool holdsLines, const Shown& shown) const
    {
        if (!editMode)
            return holdsLines;
        return loaded_.has_value() && !(shown == *loaded_);
    }

private:
    std::optional<Shown> loaded_;
};
