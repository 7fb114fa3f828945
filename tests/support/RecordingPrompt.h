// A prompt handler for tests: records every message and answers questions from a queue.
#pragma once

#include "core/Prompt.h"

#include <QString>
#include <QStringList>

#include <deque>

class RecordingPrompt : public PromptHandler {
public:
    RecordingPrompt();           // installs itself
    ~RecordingPrompt() override; // restores the message boxes

    void Message(const QString& text, PromptIcon icon, const QString& title) override;
    bool YesNo(const QString& text, bool defaultYes, PromptIcon icon,
               const QString& title) override;

    QStringList Shown;        // every text shown, in order
    std::deque<bool> Answers; // answers to questions; the default answer when empty
    PromptIcon LastIcon = PromptIcon::None;
};
