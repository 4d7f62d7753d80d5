/*
 * Plays levels through to the results and checks their opening: the ads held back or shown, the
 * challenges' buttons, the goal banner, the streak panels, a weekly reward in flight, and the way
 * on to the next level. The opening is over when a counting handler in the distraction queue is
 * first asked, so the tests wait for that instead of a fixed time. The counter is shared by the
 * tests here, so it is zeroed after the level and before the wait. Small probes read rewards in
 * flight, bans and positions straight from the world, without changing anything.
 */
#include "home_test.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "app_core/events/event_manager.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "drive/sight.h"
#include "engine/ui/inspect.h"
#include "engine/ui/label.h"
#include "level_hud/flights/moving_coin_view.h"
#include "level_hud/flights/reward_animation_component.h"
#include "metagame/config/game_configuration.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "scenes/interfaces/home_animations.h"
#include "scenes/interfaces/results_appear_animation.h"
#include "scenes/results/a_goal_reached_behaviour.h"
#include "scenes/results/a_results_panel.h"
#include "scenes/results/challenge_results_button_placement.h"
#include "support/game_journals.h"

#include <algorithm>

namespace Tumbletile
{
namespace
{

using ResultsScreenTest = HomeTest;

// Raised each time the queue asks the handler. It lives outside the tests because the handler is a
// plain function, named once to queue it and again to take it out.
int calmMoments = 0;

/// Waits first in the queue of popups for a calm moment, and shows nothing.
bool CountCalmMoment()
{
    ++calmMoments;
    return false;
}

/// Coins or icons of a reward are on their way to a counter or a button.
bool RewardsFly()
{
    const auto active = [](const auto& items) {
        return std::ranges::any_of(items, [](const auto& item) {
            // An object waiting to be destroyed can still be found in the world, so without the
            // second condition a reward that has landed would seem to fly on.
            return item->Owner()->ActiveInHierarchy() && !item->Owner()->IsDestroyPending();
        });
    };
    return active(World::FindAll<MovingCoinView>()) || active(World::FindAll<RewardAnimationComponent>());
}

/// The middle of a control as it shows, whether or not a tap would reach it now.
std::optional<Vector2> MiddleOf(const std::string& name)
{
    // Gives the first visible item of that name, or nothing if none shows.
    for (const Ui::VisibleItem& item : Ui::ListVisible())
    {
        if (item.name == name)
            return item.rect.Center();
    }
    return std::nullopt;
}

/// The first of the results' popups to be asked for: it notes whether rewards were still flying then, and shows
/// nothing.
struct PopupsWatch : Tracked, IPopupHandler
{
    SequencePriority GetSequencePriority() const override { return SequencePriority::BeforeChest; }
    int Priority() const override { return 0; }
    Ref<IPopup> HandlePopupToShow() override
    {
        ++asked;
        // The flag is sticky: the handler may be asked many times, and one call during a flight is
        // enough to set it for good.
        askedDuringAFlight = askedDuringAFlight || RewardsFly();
        return nullptr;
    }

    int asked = 0;
    bool askedDuringAFlight = false;
};

bool BannerBannedFor(const std::string& reason)
{
    const auto bans = AdVisibilityBanManager::Bans(ZQAdType::Banner);
    // The reason is compared because the banner can be held back by more than one ban, and only
    // the one asked about matters.
    return std::ranges::any_of(bans, [&](const AdVisibilityBan& ban) { return ban.BanReason() == reason; });
}

TEST_F(ResultsScreenTest, HoldTheBannerBackShowTheRectangleOnceRevealedAndLetWaitingPopupsOutOnce)
{
    LaunchAtHome(30);
    // Only the first booster runs without limit, so its badge must show and the second booster's
    // must not.
    Hub().DebugChangeUnlimitedItemState(ConstantsDEZ::BOOSTER1_KEY, TimeSpan::FromHours(2));
    EventManager::Instance().EnqueueDistraction(DistractionAction(CountCalmMoment), -1);
    Play(1);
    calmMoments = 0;
    PlayUntil([this] { return Shows("Continue"); }, "the results");
    EXPECT_TRUE(BannerBannedFor("results"));
    EXPECT_TRUE(Shows("UnlimitedBooster1") && !Shows("UnlimitedBooster2"))
        << "the badge of the running unlimited booster";
    PlayUntil([] { return calmMoments > 0; }, "the end of the results' opening");
    EXPECT_TRUE(Shows("MrecAd"));
    // A second call would come from the queue being opened again; the count has to stay at 1 here
    // and also after Continue.
    RunSeconds(2);
    EXPECT_EQ(calmMoments, 1);

    Tap("Continue");
    PlayUntil([] { return Hub().LevelIsActive(); }, "the next level");
    // The ban has to end with the results, or the banner would stay away during the next level.
    EXPECT_FALSE(BannerBannedFor("results"));
    EXPECT_FALSE(Shows("MrecAd"));
    EXPECT_EQ(calmMoments, 1);
    EventManager::Instance().DequeueDistraction(DistractionAction(CountCalmMoment));
}

/// A challenge's button on the results, which writes down what it plays.
class Entrant : public Component,
                public IResultsAppearAnimation,
                public IHomeSynchronousAnimation,
                public IHomeAsynchronousAnimation
{
public:
    // Keeps a reference to the log, so the log must outlive every animation that may still write
    // to it.
    Entrant(std::string name, int priority, std::vector<std::string>& log)
        : _name(std::move(name)), _priority(priority), _log(log)
    {
    }

    int AppearPriority() const override { return _priority; }
    // No pause after appearing, so the order in the log comes from the priorities alone.
    int MillisecondsDelayAfterAppear() const override { return 0; }
    void SetupBeforeResultsAppear() override {}
    Task<> ResultsAppearAnimation() override { return Note("appears"); }
    int AsynchronousPriority() const override { return 0; }
    Task<> AnimateAsynchronous() override { return Note("alone"); }
    Task<> AnimateSynchronous() override { return Note("together"); }

private:
    Task<> Note(const std::string& what)
    {
        // Nothing is awaited, so an entry is written when its animation runs and the log shows the
        // order in which they ran.
        _log.push_back(_name + " " + what);
        co_return;
    }

    std::string _name;
    int _priority;
    std::vector<std::string>& _log;
};

// Each entrant offers both home animations, the one played alone and the one played with the
// others; the results must pick only the latter.
TEST_F(ResultsScreenTest, TheButtonsAppearByPriorityAndABothKindsAnimationPlaysWithTheOthersOnly)
{
    LaunchAtHome(30);
    std::vector<std::string> log;
    // Added out of priority order and with a tie at 5, so that sorting and the handling of equal
    // priorities both show in the log.
    for (const auto& [name, priority] : {std::pair{"late", 5}, {"early", 1}, {"later", 5}})
    {
        const Template<Entrant> entrant = [&](Ref<SceneObject> parent) {
            return SceneObject::Create(name, parent)->Add<Entrant>(name, priority, log);
        };
        DuriRadiDurozavView::Get()->AddButtonToResults(entrant, ChallengeResultsButtonPlacement::Left);
    }
    Play(1);
    // Three entrants with one appearance and one shared animation each make six entries.
    PlayUntil([&] { return log.size() >= 6; }, "the buttons' animations");
    // Appearing goes by rising priority, and the tie keeps the order of adding: "late" before
    // "later". The shared animations follow the order of adding alone, so "late" comes before
    // "early" there. An "alone" entry would make the comparison fail.
    EXPECT_EQ(log, (std::vector<std::string>{"early appears", "late appears", "later appears", "late together",
                                             "early together", "later together"}));
}

TEST_F(ResultsScreenTest, AWinThatTheRuleCelebratesShowsTheGoalBeforeTheResults)
{
    LaunchAtHome(30);
    EventManager::Instance().EnqueueDistraction(DistractionAction(CountCalmMoment), -1);
    // A reference to the rule the game itself uses, so the switch takes effect in the running game
    // without a new launch.
    AGoalReachedBehaviour& rule = *GameConfiguration::Get().goalReachedBehaviour;
    for (const bool isSwitchedOn : {true, false})
    {
        SCOPED_TRACE(isSwitchedOn);
        rule.GoalReachedConfig().boolValue = isSwitchedOn;
        Play(1);
        // Zeroed in each round, or the count left from the first would end the second wait at
        // once.
        calmMoments = 0;
        bool celebrated = false;
        PlayUntil(
            [&] {
                // Looked for at every step and remembered, since the banner is gone again by the
                // time the opening ends.
                celebrated = celebrated || Shows("GoalReached");
                return calmMoments > 0;
            },
            "the end of the results' opening");
        EXPECT_EQ(celebrated, isSwitchedOn);
        Tap("Continue");
        PlayUntil([] { return Hub().LevelIsActive(); }, "the next level");
    }
    EventManager::Instance().DequeueDistraction(DistractionAction(CountCalmMoment));
}

TEST_F(ResultsScreenTest, ThePraiseIsBentAlongItsArchedRibbon)
{
    // Before the medium rectangle comes to the results, which leaves the ribbon no room.
    LaunchAtHome(4);
    Play(1);
    PlayUntil([this] { return Shows("Continue"); }, "the results");
    RunSeconds(1);
    Ref<Ui::Label> praise;
    for (const auto& label : World::FindAll<Ui::Label>())
    {
        if (label->Owner()->Parent()->Name() == "Ribbon")
            praise = label;
    }
    // Stops the test here if there is no label or no placer, as both are used below.
    ASSERT_TRUE(praise && praise->Placer()) << "the letters follow the arch";
    const TextLayout& lines = praise->Lines();
    const Rect band = Ui::RectTransform::Of(*praise->Owner()).LocalRect();
    // Each letter's middle on the baseline, where the arch puts it, and its turn.
    const auto placed = [&](int character) {
        const Rect letter = lines.CharacterRect(character);
        // The anchor is the middle of the letter's lower edge; the placer gives an offset to add
        // to it and a turn in degrees.
        const Vector2 anchor = {letter.Center().x, letter.y};
        const GlyphPose pose = praise->Placer()(character, anchor);
        return std::pair(anchor + pose.offset, pose.degrees);
    };
    const auto [first, firstTurn] = placed(0);
    // The middle letter is the one at half the count: with 9 letters that is index 4, which has
    // four on either side.
    const auto [middle, middleTurn] = placed(lines.CharacterCount() / 2);
    const auto [last, lastTurn] = placed(lines.CharacterCount() - 1);
    EXPECT_GT(firstTurn, 3) << "leans to the left on the arch's left";
    EXPECT_LT(lastTurn, -3);
    // An arch turns its letters from positive on the left through about zero to negative on the
    // right. The margin of 3 degrees tells a real bend from a straight line.
    EXPECT_NEAR(middleTurn, 0, 3);
    EXPECT_LT(first.y, middle.y - 3) << "the ends run lower than the middle";
    EXPECT_LT(last.y, middle.y - 3);
    for (const Vector2 letter : {first, middle, last})
        EXPECT_TRUE(letter.y > band.y && letter.y < band.y + band.height) << "on the ribbon, at " << letter.y;
}

TEST_F(ResultsScreenTest, TheLevelThatUnlocksTheStreakAnnouncesItOnItsResults)
{
    LaunchAtHome(12);
    Play(1);
    PlayUntil([this] { return Shows("WinningStreakActivationPanel"); }, "the streak's announcement");

    // Its button plays the next level at once, and the results make way for it.
    Tap("StreakPlay");
    PlayUntil([] { return Hub().LevelIsActive(); }, "the next level");
    // Gives the results a moment to clear away before checking that nothing of them, neither
    // button, ban nor rectangle, is left over the level.
    RunSeconds(1);
    EXPECT_FALSE(Shows("Continue"));
    EXPECT_FALSE(BannerBannedFor("results"));
    EXPECT_FALSE(Shows("MrecAd"));
}

TEST_F(ResultsScreenTest, TheStreaksGiftOverTheResultsPlaysOnThroughTheBoosterPanel)
{
    LaunchAtHome(30);
    Play(1);
    PlayUntil([this] { return Shows("WinningStreakActivationPanel"); }, "the streak's gift");
    // Read after the win, so it is already the index of the level to come, and must be the same
    // once that level runs.
    const int level = Hub().GlobalLevelIndex();

    Tap("StreakPlay");
    Until("BoosterPlayButton");
    RunSeconds(1);
    EXPECT_FALSE(Shows("MrecAd")) << "over the booster panel's play button";
    Tap("BoosterPlayButton");
    RunSeconds(3);
    EXPECT_TRUE(Hub().LevelIsActive());
    EXPECT_EQ(Hub().GlobalLevelIndex(), level);
    // An active level is not enough: its timer must be running too, so nothing left over from the
    // results may hold it up.
    EXPECT_EQ(Hub().GetGameFlowState(), GameFlowState::LevelTimerRunning);
    EXPECT_FALSE(Shows("Continue"));
    EXPECT_FALSE(Shows("MrecAd"));
    // Exceptions that were caught and reported would not fail the steps above, so the journal is
    // checked for them as well.
    EXPECT_EQ(CrashReports("non_fatal", "HandledException"), std::vector<std::string>{});
}

TEST_F(ResultsScreenTest, AWeeklyTierFilledInTheLevelFliesItsRewardUntouchedAndThenLetsThePlayerGoOn)
{
    LaunchAtHome(24);
    WeeklyChallengeController& weekly = *WeeklyChallengeController::Get();
    ASSERT_TRUE(weekly.IsActive());
    EventManager::Instance().EnqueueDistraction(DistractionAction(CountCalmMoment), -1);
    OpenNextLevel();
    const int level = Hub().GlobalLevelIndex();
    const Progress tier = weekly.TierProgress();
    // Adds exactly what the tier still lacks: with 5 of 20 collected it would add 15, so the tier
    // fills without running over.
    weekly.NotifyCollectableObtained(tier.required - tier.collected, 0);
    calmMoments = 0;
    PopupsWatch popups;
    // Joins after the level has started and before it is won, so it is in place when the results
    // ask for popups.
    popups.SendMyselfToPopup();
    // The index must have gone up as well, so a flight inside the level is not taken for the
    // weekly reward.
    PlayUntil([level] { return Hub().GlobalLevelIndex() > level && RewardsFly(); }, "the weekly reward's flight");

    // A tap on the coins' store during the flight does nothing; the counter counts the coins as they land.
    const std::string coins = std::to_string(Hub().GetInventoryAmountOf("coins"));
    // The inventory already holds the reward while the counter still shows less, so the full sum
    // must not be on the screen yet.
    EXPECT_FALSE(Shows(coins));
    // The position is looked up by hand because the tap is meant to be swallowed, and a tap by
    // name is for controls that can be reached.
    const auto store = MiddleOf("ResultsCoins");
    ASSERT_TRUE(store);
    TapAt(*store);
    RunUntil([] { return !RewardsFly(); }, "the end of the flight");
    // Time for the store to open if the tap had got through after all.
    RunSeconds(0.5);
    EXPECT_FALSE(Shows("CompactStore"));
    EXPECT_TRUE(Shows(coins));
    EXPECT_FALSE(Hub().LevelIsActive());

    // Once the results have opened (past the popups that wait for the player), the way on is free, and the next
    // level answers the player's taps.
    PlayUntil([] { return calmMoments > 0; }, "the end of the results' opening");
    // Without this the next check would prove nothing, as a handler that is never asked would also
    // leave its flag down.
    EXPECT_GT(popups.asked, 0);
    EXPECT_FALSE(popups.askedDuringAFlight) << "the popups wait until the reward has landed";
    // The watcher is a local of this test, so it is taken out of the popup queue while it still
    // exists.
    PopupManager::Instance().RemovePopupHandler(popups);
    Tap("Continue");
    PlayUntil([] { return Hub().LevelIsActive(); }, "the next level");
    Play(1);
    // One level was won before the flight and one more just now, which makes two above the index
    // noted at the start.
    EXPECT_EQ(Hub().GlobalLevelIndex(), level + 2);
    EventManager::Instance().DequeueDistraction(DistractionAction(CountCalmMoment));
}

}
}
