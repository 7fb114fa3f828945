// The prompt service: messages reach the installed handler; errors read "number: description".
#include "core/Prompt.h"
#include "db/DbError.h"
#include "support/RecordingPrompt.h"

#include <gtest/gtest.h>

TEST(Prompt, ErrorsShowNumberAndDescription)
{
    RecordingPrompt prompt;
    ShowError(DbError("13", "Type mismatch"));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown.front(), "13: Type mismatch");
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);

    ShowError(std::runtime_error("disk full"));
    EXPECT_EQ(prompt.Shown.back(), "disk full");
}

TEST(Prompt, QuestionsTakeQueuedAnswersThenTheDefault)
{
    RecordingPrompt prompt;
    prompt.Answers = {true};
    EXPECT_TRUE(AskYesNo("Are you sure?", false));
    EXPECT_FALSE(AskYesNo("Again?", false));
    EXPECT_TRUE(AskYesNo("Default yes?", true));
    EXPECT_EQ(prompt.Shown.size(), 3);
}
