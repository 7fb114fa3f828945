// The one way the program shows message boxes and asks yes/no questions, so that tests can
// answer them and read what was shown. The program installs the message boxes at start (see
// widgets/MessageBoxPrompt.h); until a handler is installed, messages go to the log and
// questions take their default answer.
#pragma once

#include <QString>

#include <exception>

class NumberedError;

inline const QString kProgramTitle = "Vessa Jux";

enum class PromptIcon { None, Information, Warning, Critical, Question };

class PromptHandler {
public:
    virtual ~PromptHandler() = default;
    virtual void Message(const QString& text, PromptIcon icon, const QString& title) = 0;
    virtual bool YesNo(const QString& text, bool defaultYes, PromptIcon icon,
                       const QString& title) = 0;
};

// Replaces the handler; nullptr restores the one installed with SetDefaultPromptHandler. The
// caller keeps ownership.
void SetPromptHandler(PromptHandler* handler);
// The handler that serves when none is set (the program's message boxes).
void SetDefaultPromptHandler(PromptHandler* handler);

void ShowMessage(const QString& text, PromptIcon icon = PromptIcon::Information,
                 const QString& title = kProgramTitle);
bool AskYesNo(const QString& text, bool defaultYes = false, PromptIcon icon = PromptIcon::Question,
              const QString& title = kProgramTitle);

// A text in the legacy encoding (a ledger's name) inside a message: the message box draws it in
// the legacy font and the rest of the message in the ordinary one. The text stands between the
// invisible isolate marks U+2068 and U+2069, which legacy texts never hold.
QString LegacyInMessage(const QString& legacyText);
inline constexpr char16_t kLegacyInMessageStart = 0x2068;
inline constexpr char16_t kLegacyInMessageEnd = 0x2069;

// The text a failure is shown with: "number: description" for a numbered error, else its own.
QString ErrorText(const std::exception& error);
// Shows an error as "number: description" with the critical icon.
void ShowError(const NumberedError& error);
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

// Trap, with `ending` after the failure's text, the critical icon; a failure of type Plain (a
// refusal that says all there is to say) shows its own text alone.
template <typename Plain, typename Step> bool TrapEnding(const QString& ending, Step&& step)
{
    try {
        step();
        return true;
    } catch (const Plain& e) {
        ShowMessage(ErrorText(e), PromptIcon::Critical);
    } catch (const std::exception& e) {
        ShowMessage(ErrorText(e) + ending, PromptIcon::Critical);
    }
    return false;
}

// Shows a failure with the icon given: "number: description", or "description: number".
void ShowErrorAs(const std::exception& error, PromptIcon icon, bool descriptionFirst = false);
// Trap, showing the failure with the icon given.
template <typename Step> bool TrapAs(PromptIcon icon, bool descriptionFirst, Step&& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        ShowErrorAs(e, icon, descriptionFirst);
        return false;
    }
}
