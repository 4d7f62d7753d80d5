#include "drive/script.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace Tumbletile
{
namespace
{

/// What the script wrote to standard error if it failed; empty if it passed.
std::string FailureOf(std::string_view script)
{
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    EXPECT_EQ(write(ends[1], script.data(), script.size()), std::ssize(script));
    close(ends[1]);

    testing::internal::CaptureStderr();
    const bool passed = RunScript(ends[0], {});
    const std::string errors = testing::internal::GetCapturedStderr();
    close(ends[0]);
    return passed ? "" : errors;
}

TEST(Script, StopsAtTheFirstFailedStepAndNamesItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "line 1: dance\nthere is no command 'dance'"},
        {"wait soon", "'soon' is not a number"},
        {"wait 0 2", "'2' is one argument too many"},
        {"skip to Someday 10:00", "'Someday' is not a day of the week"},
        {"skip to Monday 24:00", "'24:00' is not a time of day such as 10:00"},
        {"skip to Monday 9", "'9' is not a time of day such as 10:00"},
        {"zone Nowhere", "'Nowhere' is not a time zone"},
        {"kill dance", "only 'relaunch' or 'reboot' can follow 'kill'"},
        {"set a 1\n\n# A comment.\nrelaunch\nexpect a 2\ndance", "line 5: expect a 2\na is 1"},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT(FailureOf(script), testing::HasSubstr(message));
}

TEST(Script, CleanGivesAReportWhole)
{
    // A report's first line names no record: what was damaged, and why, follows on the lines after it. In Spain,
    // before the player's consent, the log alone holds it.
    EXPECT_THAT(FailureOf("device country ES\n"
                          "set need_more_coins_panel {\"NumberOfRewardedForNeedMoreCoinsShown\": -5}\nhome\nclean"),
                testing::AllOf(testing::HasSubstr("The stored record need_more_coins_panel is damaged"),
                               testing::HasSubstr("NumberOfRewardedForNeedMoreCoinsShown -5")));
}

TEST(Script, EndsAtAKill)
{
    EXPECT_EQ(FailureOf("kill\ndance"), "");
}

}
}
