/*
 * Plays the stars sequence twice on one and the same screen, for three stars and then for one, and
 * compares what is lit, where the stars stand and which sounds started. LookAtStars takes a
 * snapshot of the screen, and the places taken before the first showing are the measure for both
 * rounds.
 */
#include "home_test.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "scenes/results/stars_screen_animator.h"

namespace Tumbletile
{
namespace
{

using StarsScreenTest = HomeTest;

/// The lit stars of the screen, in their order, and where each of them stands.
struct StarsInSight
{
    std::vector<bool> lit;
    std::vector<Vector3> places;
};

StarsInSight LookAtStars(const StarsScreenAnimator& screen)
{
    StarsInSight sight;
    for (const auto& star : screen.Owner()->Children())
    {
        if (star->Name() != "Star")
            continue;
        // The lit star lies over its empty outline.
        sight.lit.push_back(star->Children().at(1)->ActiveSelf());
        sight.places.push_back(star->LocalPosition());
    }
    return sight;
}

TEST_F(StarsScreenTest, ShowsTheStarsThatWereEarnedWithTheirSoundsAndStartsAfreshEachTime)
{
    LaunchAtHome(30);
    // The screen is looked up before it has been shown, so inactive objects are included in the
    // search.
    const auto screen = World::Find<StarsScreenAnimator>(Inactive::Include);
    std::vector<std::string> heard;
    Audio::OnClipStarted().Add([&](const AudioClip& clip, float) {
        if (clip.Name().ends_with("_star"))
            heard.push_back(clip.Name());
    });
    const std::vector<Vector3> rest = LookAtStars(*screen).places;

    // Three comes before one, so that stars left lit by the first round would show up in the
    // second.
    for (const int earned : {3, 1})
    {
        SCOPED_TRACE(earned);
        heard.clear();
        screen->SetupBeforeShow();
        EXPECT_EQ(LookAtStars(*screen).places, rest) << "each showing starts where the first one did";
        const Task<> sequence = screen->StarsScreenSequence(earned);
        // The last star has landed 0.2 s + 3 × 0.3 s in.
        RunSeconds(1.2);
        EXPECT_EQ(LookAtStars(*screen).lit, (std::vector<bool>{true, earned > 1, earned > 2}));
        RunUntil([&] { return sequence.IsDone(); });
        EXPECT_NE(LookAtStars(*screen).places.front(), rest.front()) << "the stars rise as they leave";
        // The cues heard are the first of these three: one earned star gives just "small_star".
        const std::vector<std::string> cues = {"small_star", "big_star", "small_star"};
        EXPECT_EQ(heard, std::vector(cues.begin(), cues.begin() + earned));
    }
}

}
}
