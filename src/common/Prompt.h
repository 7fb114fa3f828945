// The one way the program shows message boxes and asks yes/no questions, so that tests can
// answer them and read what was shown.
#pragma once

#include <QString>

#include <exception>

class DbError;

inline const QString kProgramTitle = "Vessa Jux";

enum class PromptIcon { None, Information, Warning, Critical, Question };

class PromptHandler {
public:
    virtual ~PromptHandler() = default;
    virtual void Message(const QString& text, PromptIcon icon, const QString& title) = 0;
    virtual bool YesNo(const QString& text, bool defaultYes, PromptIcon icon,
                       const QString& title) = 0;
};

// Replaces the handler (nullptr restores the message boxes). The caller keeps ownership.
void SetPromptHandler(PromptHandler* handler);

void ShowMessage(const QString& text, PromptIcon icon = PromptIcon::Information,
                 const QString& title = kProgramTitle);
bool AskYesNo(const QString& text, bool defaultYes = false, PromptIcon icon = PromptIcon::Question,
              const QString& title = kProgramTitle);

// Shows an error as "number: description" with the critical icon.
void ShowError(const DbError& error);
// Shows any other failure of an event handler.
void ShowError(const std::exception& error);

// Runs one step of an event handler: a failure is shown ("number: description" for database
// errors) and the window stays as it was. Gives false when the step failed.
template <typename Step> bool Trap(Step&& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        ShowError(e);
        return false;
    }
}
