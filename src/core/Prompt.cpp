// The one way the program shows message boxes and asks yes/no questions.
#include "core/Prompt.h"

#include "core/NumberedError.h"

#include <QtGlobal>

namespace {

// Before the program installs its message boxes: the log, and the default answer.
class LogPrompt : public PromptHandler {
public:
    // The icon is not used: the log line is the title, a colon and the text.
    void Message(const QString& text, PromptIcon, const QString& title) override
    {
        qWarning("%s: %s", qPrintable(title), qPrintable(text));
    }
    // Questions are logged like messages and answered with the caller's default, so AskYesNo with
    // its default of false answers no.
    bool YesNo(const QString& text, bool defaultYes, PromptIcon icon, const QString& title) override
    {
        Message(text, icon, title);
        return defaultYes;
    }
};

// A function-local static, handed out by reference so that SetPromptHandler can assign it in
// place.
PromptHandler*& Current()
{
    static PromptHandler* handler = nullptr;
    return handler;
}

// A slot of its own, so that setting the current handler back to nullptr falls back to this one
// and not to the log.
PromptHandler*& Default()
{
    static PromptHandler* handler = nullptr;
    return handler;
}

// Chooses the set handler first, then the default one, then the log. For example, a test sets its
// own handler, and SetPromptHandler(nullptr) brings back the installed message boxes.
PromptHandler& Handler()
{
    static LogPrompt log;
    if (Current())
        return *Current();
    return Default() ? *Default() : log;
}

} // namespace

void SetPromptHandler(PromptHandler* handler)
{
    Current() = handler;
}

void SetDefaultPromptHandler(PromptHandler* handler)
{
    Default() = handler;
}

QString LegacyInMessage(const QString& legacyText)
{
    return QChar(kLegacyInMessageStart) + legacyText + QChar(kLegacyInMessageEnd);
}

void ShowMessage(const QString& text, PromptIcon icon, const QString& title)
{
    Handler().Message(text, icon, title);
}

bool AskYesNo(const QString& text, bool defaultYes, PromptIcon icon, const QString& title)
{
    return Handler().YesNo(text, defaultYes, icon, title);
}

void ShowError(const NumberedError& error)
{
    ShowMessage(error.Text(), PromptIcon::Critical);
}

// A NumberedError gives its "number: description" text; any other exception gives what() read as
// UTF-8.
QString ErrorText(const std::exception& error)
{
    if (const auto* numbered = dynamic_cast<const NumberedError*>(&error))
        return numbered->Text();
    return QString::fromUtf8(error.what());
}

void ShowError(const std::exception& error)
{
    ShowMessage(ErrorText(error), PromptIcon::Critical);
}

// With descriptionFirst, number "7" and description "Locked" show as "Locked: 7"; without it, as
// "7: Locked". A failure that is not numbered shows what() either way.
void ShowErrorAs(const std::exception& error, PromptIcon icon, bool descriptionFirst)
{
    const auto* numbered = dynamic_cast<const NumberedError*>(&error);
    if (!numbered) {
        ShowMessage(QString::fromUtf8(error.what()), icon);
        return;
    }
    ShowMessage(descriptionFirst ? numbered->Description() + ": " + numbered->Number()
                                 : numbered->Text(),
                icon);
}
