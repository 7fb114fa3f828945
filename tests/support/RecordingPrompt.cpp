// A prompt handler for tests.
#include "support/RecordingPrompt.h"

RecordingPrompt::RecordingPrompt()
{
    // From construction on, prompts reach this object instead of message boxes.
    SetPromptHandler(this);
}

RecordingPrompt::~RecordingPrompt()
{
    SetPromptHandler(nullptr);
}

void RecordingPrompt::Message(const QString& text, PromptIcon icon, const QString&)
{
    Shown << text;
    LastIcon = icon;
}

bool RecordingPrompt::YesNo(const QString& text, bool defaultYes, PromptIcon icon, const QString&)
{
    Shown << text;
    LastIcon = icon;
    // Answers are taken front first; once the queue runs dry, each question gets its default.
    if (Answers.empty())
        return defaultYes;
    const bool answer = Answers.front();
    Answers.pop_front();
    return answer;
}
