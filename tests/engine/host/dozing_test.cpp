#include "engine/host/dozing.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tumbletile
{
namespace
{

TEST(DozingTest, RestsAtOnceUntilWhatIsDueAndAfterAWhileWhateverRuns)
{
    constexpr double Frame = 1.0 / 60;
    constexpr double Never = std::numeric_limits<double>::infinity();
    struct Case
    {
        int quietFrames;
        double nextChange;
        std::optional<int> doze;
    };
    const Case cases[] = {
        // A frame that changed something is followed at the usual rate.
        {0, Never, std::nullopt},
        {0, 0.3, std::nullopt},
        // One that changed nothing rests until what is due, at most a tenth of a second at a time.
        {1, Never, Dozing::DozeMilliseconds},
        {1, 0.3, Dozing::DozeMilliseconds},
        {1, 0.0421, 43},
        {3, 0.02, 20},
        // What is due within a frame comes at the usual rate.
        {1, Frame, std::nullopt},
        {2, 0.01, std::nullopt},
        {Dozing::FramesBeforeDozing, 0.01, std::nullopt},
        // While something may change in any frame, frames come at the usual rate for a while, then a tenth apart.
        {1, 0, std::nullopt},
        {Dozing::FramesBeforeDozing - 1, 0, std::nullopt},
        {Dozing::FramesBeforeDozing, 0, Dozing::DozeMilliseconds},
        {Dozing::FramesBeforeDozing, 0.05, 50},
    };
    for (const auto& [quietFrames, nextChange, doze] : cases)
        EXPECT_EQ(Dozing::Doze(quietFrames, nextChange, Frame), doze) << quietFrames << " " << nextChange;
}

TEST(DozingTest, AFrameComesAsADelayEndsButNeverTwiceInARowEarly)
{
    constexpr double Frame = 1.0 / 60;
    struct Case
    {
        double delayEndsIn;
        bool early;
        double start;
    };
    const Case cases[] = {
        {std::numeric_limits<double>::infinity(), false, Frame},
        {0.5, false, Frame},
        {Frame, false, Frame},
        // A hair after the end, for the frame's clock to reach it.
        {0.012, false, 0.0121},
        {0, false, 0.0001},
        // After a frame that came early, the next comes at the usual rate.
        {0.012, true, Frame},
        {0, true, Frame},
    };
    for (const auto& [delayEndsIn, early, start] : cases)
        EXPECT_NEAR(Dozing::NextFrameAfter(Frame, delayEndsIn, early), start, 1e-9) << delayEndsIn << " " << early;
}

TEST(DozingTest, RestsAtOnceAfterChangesThatWereForeseen)
{
    constexpr double Frame = 1.0 / 60;
    struct Case
    {
        const char* name;
        int quietFrames;
        bool hadEvents;
        bool changed;
        bool changedUnforeseen;
        int after;
    };
    const Case cases[] = {
        {"nothing", 2, false, false, false, 3},
        {"nothing for long", Dozing::FramesBeforeDozing, false, false, false, Dozing::FramesBeforeDozing},
        {"input", 3, true, false, false, 0},
        {"a change by a hook", 3, false, true, true, 0},
        {"a change by a tween after a long rest", Dozing::FramesBeforeDozing, false, true, false, 1},
        {"a change by a tween after another", 1, false, true, false, 1},
        {"input and a change by a tween", 1, true, true, false, 0},
    };
    for (const auto& [name, quietFrames, hadEvents, changed, changedUnforeseen, after] : cases)
        EXPECT_EQ(Dozing::QuietFramesAfter(quietFrames, hadEvents, changed, changedUnforeseen), after) << name;

    // A ring of lights that has just stepped rests until its next step; a tween that has just moved goes on at the
    // usual rate, however long the window rested before it.
    const int stepped = Dozing::QuietFramesAfter(Dozing::FramesBeforeDozing, false, true, false);
    EXPECT_EQ(Dozing::Doze(stepped, 0.25, Frame), Dozing::DozeMilliseconds);
    EXPECT_EQ(Dozing::Doze(stepped, 0.04, Frame), 40);
    EXPECT_EQ(Dozing::Doze(stepped, 0, Frame), std::nullopt);
    EXPECT_EQ(Dozing::Doze(stepped, Frame / 2, Frame), std::nullopt);
}

}
}
