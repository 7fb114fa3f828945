// The prompt service: messages reach the installed handler; errors read "number: description".
#include "core/Prompt.h"
#include "db/DbError.h"
#include "support/RecordingPrompt.h"

#include <gtest/gtest.h>

TEST(Prompt, ErrorsShowNumberAndDescription)
{
    // The recorder catches what ShowError and AskYesNo send, in Shown and LastIcon; nothing else
    // is set up first.
    RecordingPrompt prompt;
    ShowError(DbError("13", "Type mismatch"));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown.front(), "13: Type mismatch");
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);

    // An error that is no DbError shows its bare text, with no number in front.
    ShowError(std::runtime_error("disk full"));
    EXPECT_EQ(prompt.Shown.back(), "disk full");
}

TEST(Prompt, QuestionsTakeQueuedAnswersThenTheDefault)
{
    RecordingPrompt prompt;
    // One queued answer: the first question takes true, then the queue is empty and each later
    // question returns its own default, false and then true.
    prompt.Answers = {true};
    EXPECT_TRUE(AskYesNo("Are you sure?", false));
    EXPECT_FALSE(AskYesNo("Again?", false));
    EXPECT_TRUE(AskYesNo("Default yes?", true));
    EXPECT_EQ(prompt.Shown.size(), 3);
}

TEST(Prompt, ATrapWithAnEndingLeavesARefusalAsItIs)
{
    struct Refused : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    RecordingPrompt prompt;
    EXPECT_TRUE(TrapEnding<Refused>("\n\nContinue ...", [] {}));
    EXPECT_TRUE(prompt.Shown.empty());
    // A Refused shows as its bare text without the ending; any other error, here a DbError, shows
    // as number and description with the ending appended, and both return false.
    EXPECT_FALSE(TrapEnding<Refused>("\n\nContinue ...", [] { throw Refused("Not balanced."); }));
    EXPECT_FALSE(TrapEnding<Refused>("\n\nContinue ...", [] { throw DbError("13", "Lost"); }));
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown.at(0), "Not balanced.");
    EXPECT_EQ(prompt.Shown.at(1), "13: Lost\n\nContinue ...");
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);
}
