// How the penalty boxes read when the user leaves them: the first three format a rate and keep
// an empty text, the fourth always shows a rate; a text that is no rate stays for the box to
// refuse.
#include "loans/PenaltySettings.h"

#include <gtest/gtest.h>

TEST(PenaltySettings, BoxesReadWhenLeft)
{
    struct Case {
        int box;
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {0, "2.5", "2.50"},    {1, "", ""},          {2, "12", "12.00"},
        {2, ".", "."},         {3, "", "0.00"},      {3, ".", "."},
        {3, "3.125", "3.13"},  {0, "0.125", "0.13"}, {1, "1,00,000", "100000.00"},
        {3, "12abc", "12abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeftPenaltyBox(c.box, c.typed), c.shown) << c.box << " " << c.typed.toStdString();
}
