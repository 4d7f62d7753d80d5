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

}
}
