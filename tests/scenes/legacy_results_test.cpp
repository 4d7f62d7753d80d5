/*
 * Checks the results panel picked by the "ResultsPanel" template, along with the spacing rule and
 * the grouping plan for the views of collected things. The scene tests override the configuration,
 * launch a saved player at home, play a level to its end and then step the clock through the
 * reveal, reading the state from live world objects. The end of the reveal is detected by a
 * counting handler in the distraction queue, not by a fixed delay. That handler and the tests
 * share one global counter, which is zeroed once the level is played, and a test that queues the
 * handler takes it out again at its end.
 */
#include "ads/ads.h"
#include "ads/bans/ad_visibility_ban_manager.h"
#include "app_core/events/event_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "foundation/config/configuration_manager.h"
#include "home_test.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/collectables/collectable_ui.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "platform/leaderboards/dez_leader_board_controller.h"
#include "runtime/json.h"
#include "scenes/results/results_panel.h"
#include "support/engine_test.h"

#include <algorithm>

namespace Tumbletile
{
namespace
{

TEST(LegacyResultsSpacing, NarrowsAsTheViewsAddUp)
{
    struct Case
    {
        int tokens;
        int entries;
        int spacing;
    };
    // In these rows only the sum of the two counts matters: 0 and 3 give 46, 4 gives 25, and 5 and
    // 6 give 5. The rows 1 + 3, 2 + 2 and 0 + 4 check that tokens and entries weigh the same.
    for (const Case& row :
         {Case{0, 0, 46}, Case{0, 3, 46}, Case{1, 3, 25}, Case{2, 2, 25}, Case{0, 4, 25}, Case{2, 3, 5}, Case{0, 6, 5}})
    {
        SCOPED_TRACE(Format("{0} tokens, {1} entries", row.tokens, row.entries));
        EXPECT_EQ(ResultsPanel::SpacingFor(row.tokens, row.entries), row.spacing);
    }
}

using CollectableViewsPlanTest = EngineTest;

TEST_F(CollectableViewsPlanTest, GathersAKindWithAGroupIconBehindOneViewOfTheirSum)
{
    const auto plain = std::make_shared<Collectable>();
    plain->SetIconVariations({Sprite::White()});
    const auto grouped = std::make_shared<Collectable>();
    grouped->SetGroupIcon(Sprite::White());
    const auto other = std::make_shared<Collectable>();
    other->SetGroupIcon(Sprite::White());
    // In the expected totals the fourth value of an entry is multiplied by the fifth, so the two
    // entries of `grouped` give 2 * 1 + 4 * 2 = 10. They are kept apart in the list to check that
    // gathering does not depend on neighbours.
    const std::vector<CollectableData> collected = {
        {0, grouped, 5, 2, 1, true},
        {0, plain, 5, 3, 1, true},
        {0, other, 5, 1, 1, true},
        {1, grouped, 5, 4, 2, true},
    };

    const auto plan = CollectableViewsPlan::Of(collected);

    ASSERT_EQ(plan.single.size(), 1u);
    EXPECT_TRUE(plan.single.front().IsSameCollectable(plain));
    // A group icon alone makes a group, so `other` gets its own with just one entry. Groups stand
    // in the order in which their kinds first appear, which is why `grouped` is at the front.
    ASSERT_EQ(plan.groups.size(), 2u);
    EXPECT_TRUE(plan.groups.front().front().IsSameCollectable(grouped));
    EXPECT_EQ(CollectableViewsPlan::TotalCollected(plan.groups.front()), 2 + 4 * 2);
    EXPECT_EQ(CollectableViewsPlan::TotalCollected(plan.groups.back()), 1);
}

class LegacyResults : public HomeTest
{
protected:
    void LaunchWithLegacyPanel(int level)
    {
        // The template is overridden before the launch, so the game starts with this panel already
        // chosen.
        ConfigurationManager::OverrideFields("GameConfiguration",
                                             Json::Parse(R"({"ResultsPanelTemplate": "ResultsPanel"})"));
        LaunchAtHome(level);
    }

    // Also finds the panel while it is inactive. The result is dereferenced unchecked, so a panel
    // must exist when this is called.
    static ResultsPanel& Panel() { return *World::Find<ResultsPanel>(Inactive::Include); }

    static int ShownStars()
    {
        return static_cast<int>(
            std::ranges::count_if(World::FindAll<Ui::Image>(Inactive::Include), [](const auto& image) {
                // The order of these conditions matters: `Panel()` is reached only for an active
                // object named "Star", so the count can be polled while the level is still running
                // and no panel exists yet.
                return image->Owner()->Name() == "Star" && image->Owner()->ActiveInHierarchy() &&
                       image->Owner()->IsChildOf(Panel().Owner());
            }));
    }

    /// The ban that the results put on the footer banner while they show.
    static bool BannerHeldBack()
    {
        return std::ranges::any_of(AdVisibilityBanManager::Bans(ZQAdType::Banner),
                                   [](const AdVisibilityBan& ban) { return ban.BanReason() == "results"; });
    }

    static bool ContinueTakesTaps()
    {
        for (const auto& button : World::FindAll<Ui::Button>())
        {
            if (button->Owner()->Name() == "Continue" && button->Owner()->IsChildOf(Panel().Owner()))
                return button->IsInteractable();
        }
        // A missing button counts as one that takes no taps.
        return false;
    }

    static int ShownViews()
    {
        // The panel holds its views before they have come in, so the active ones are counted and
        // not the length of the list.
        return static_cast<int>(std::ranges::count_if(
            Panel().CollectableViews(), [](const auto& view) { return view->Transform()->ActiveInHierarchy(); }));
    }
};

int calmMoments = 0;

/// Waits in the queue of popups for a calm moment, and shows nothing.
bool CountCalmMoment()
{
    ++calmMoments;
    return false;
}

TEST_F(LegacyResults, ShowTheRectangleOnceRevealedLetWaitingPopupsOutOnceAndTakeTheRectangleHome)
{
    LaunchWithLegacyPanel(30);
    EventManager::Instance().EnqueueDistraction(DistractionAction(CountCalmMoment), -1);
    Play(1);
    // Calls made before this point, at home or in the level, must not be taken for the end of the
    // reveal.
    calmMoments = 0;
    PlayUntil([] { return ShownStars() > 0; }, "the results");
    EXPECT_FALSE(Shows("MrecAd"));
    RunUntil([] { return calmMoments > 0; }, "the end of the reveal");
    EXPECT_TRUE(Shows("MrecAd"));
    // Two more seconds give a second round of the queue time to show up; the count must still be
    // 1.
    RunSeconds(2);
    EXPECT_EQ(calmMoments, 1);

    Tap("Continue");
    Gone("ResultsPanel");
    RunSeconds(1);
    EXPECT_FALSE(Shows("MrecAd"));
    EventManager::Instance().DequeueDistraction(DistractionAction(CountCalmMoment));
}

TEST_F(LegacyResults, ClosedDuringTheRevealEndsItAndLeavesNoRectangleOverHome)
{
    LaunchWithLegacyPanel(30);
    EventManager::Instance().EnqueueDistraction(DistractionAction(CountCalmMoment), -1);
    Play(1);
    calmMoments = 0;
    PlayUntil([] { return ShownStars() > 0; }, "the results");
    // The first star is out and the reveal is still under way at this tap.
    Tap("Close");
    Gone("ResultsPanel");
    // Long enough for steps of the cut-off reveal to fall due if they were still running. The
    // count of calm moments staying at 0 shows that closing does not let the waiting popups out.
    RunSeconds(3);
    // The popups of the home screen keep the rectangle back while they show, and it would come out as they close.
    GoHome();
    RunSeconds(1);
    EXPECT_FALSE(Ads::UnsafeInstance()->IsMrecVisible());
    EXPECT_FALSE(Shows("MrecAd"));
    EXPECT_EQ(calmMoments, 0);
    EventManager::Instance().DequeueDistraction(DistractionAction(CountCalmMoment));
}

TEST_F(LegacyResults, TakesNoChallengeButtonsAndShowsNoInterstitialOfItsOwn)
{
    LaunchWithLegacyPanel(30);
    EXPECT_FALSE(DuriRadiDurozavView::Get()->ResultsSupportsChallengeButtons());
    // The template reports a failure if it is ever called, so a refused button must be refused
    // before anything is built.
    const Template<CollectableUITemplate> button = [](Ref<SceneObject>) -> Ref<CollectableUITemplate> {
        ADD_FAILURE() << "made a button";
        return {};
    };
    EXPECT_FALSE(DuriRadiDurozavView::Get()->AddButtonToResults(button, ChallengeResultsButtonPlacement::Left));

    bool called = false;
    // The callback has to stay uncalled even a second later, which rules out a delayed call as
    // well as an immediate one.
    static_cast<IInterstitialDisplay&>(Panel()).ShowInterstitial([&] { called = true; }, 1);
    RunSeconds(1);
    EXPECT_FALSE(called);
}

TEST_F(LegacyResults, RevealsTheStarsOneByOneThenWhatWasGatheredAndLeadsHome)
{
    SetDevice("ads_never_ready", "true");
    LaunchWithLegacyPanel(30);
    const int starsBefore = DEZLeaderBoardController::TrackedStars();
    Play(1);
    RunUntil([] { return ShownStars() > 0; }, "the first star");
    EXPECT_EQ(ShownViews(), 0);
    EXPECT_TRUE(BannerHeldBack());
    EXPECT_FALSE(ContinueTakesTaps());
    // All three stars are credited by the time the first one shows; the tracked total does not
    // follow the reveal.
    EXPECT_EQ(DEZLeaderBoardController::TrackedStars(), starsBefore + 3);
    // Together with the next step this brackets the second star: it is not out 0.2 seconds after
    // the first, but is out after 0.35.
    RunSeconds(0.2);
    EXPECT_EQ(ShownStars(), 1);
    RunSeconds(0.15);
    EXPECT_EQ(ShownStars(), 2);
    // The first of the gathered things comes in with the last star.
    RunUntil([] { return ShownStars() == 3; }, "the last star");
    EXPECT_EQ(ShownViews(), 1);
    // The check for an empty list keeps 0 shown of 0 views from passing as a finished reveal.
    RunUntil(
        [] { return !Panel().CollectableViews().empty() && ShownViews() == std::ssize(Panel().CollectableViews()); },
        "the gathered things");

    // Noted before leaving: Continue must go home without starting a level, so the index has to be
    // the same afterwards.
    const int level = Hub().GlobalLevelIndex();
    // The button waits for the end of the last view's entrance.
    RunSeconds(0.5);
    EXPECT_TRUE(ContinueTakesTaps());
    Tap("Continue");
    Gone("ResultsPanel");
    RunSeconds(2);
    EXPECT_FALSE(Hub().LevelIsActive());
    EXPECT_EQ(Hub().GlobalLevelIndex(), level);
    EXPECT_FALSE(BannerHeldBack());
}

}
}
