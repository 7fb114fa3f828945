// The outcome of checking a window's input: the first message to show, and the name of the box
// that gets the focus. Checks are pure functions of the typed values, so tests call them
// without a window.
#pragma once

#include "core/Prompt.h"

#include <QString>

#include <initializer_list>

struct InputCheck {
    QString Message; // empty when the input passes
    QString Box;     // object name of the box to focus, when one is meant
    PromptIcon Icon = PromptIcon::Information;

    bool Passed() const { return Message.isEmpty(); }
    static InputCheck Pass() { return {}; }
    static InputCheck Fail(const QString& message, const QString& box = {},
                           PromptIcon icon = PromptIcon::Information)
    {
        return {message, box, icon};
    }
};

// The first of the checks that fails, or a pass.
inline InputCheck FirstFailed(std::initializer_list<InputCheck> checks)
{
    for (const InputCheck& check : checks)
        if (!check.Passed())
            return check;
    return InputCheck::Pass();
}
