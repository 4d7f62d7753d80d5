/*
 * Plays the chests, the weekly challenge and their reward scenes in the running game, tapping
 * buttons by name and waiting for texts to show. Progress lives in the prefs as JSON records that
 * are read at launch, so a test either plants a record between OpenData and the launch, or lets an
 * EarlierLaunch leave one behind. Many sums build on the 500 coins that a new game holds. Showing
 * a reward scene returns a handle at once; the test drives the scene with taps until the handle is
 * done, and then reads its result.
 */
#include "../scenes/home_test.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "challenges/chests/chest_challenge_data_manager.h"
#include "challenges/chests/chest_challenge_properties.h"
#include "challenges/chests/chest_reward_panel.h"
#include "challenges/core/challenge_main_panel.h"
#include "challenges/daily/daily_reward_controller.h"
#include "challenges/weekly/weekly_challenge_content.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "challenges/weekly/weekly_challenge_data_manager.h"
#include "challenges/weekly/weekly_challenges_properties.h"
#include "challenges/weekly/weekly_reward_content.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "kit/canvases.h"
#include "level_hud/flights/reward_animation_component.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/config/game_features.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/lives_bank/lives_bank_controller.h"
#include "metagame/rewards/reward_view.h"
#include "metagame/rewards/reward_view_template.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "platform/localization/localization_controller.h"
#include "scenes/play_button/a_play_button.h"
#include "scenes/rewards/reward_animation_canvas.h"
#include "scenes/rewards/reward_animation_test.h"
#include "scenes/rewards/weekly_reward_animation_canvas.h"
#include "support/log_recorder.h"
#include "support/stored_number.h"

#include <limits>
#include <set>

namespace Tumbletile
{

namespace
{

class ChallengesTest : public HomeTest
{
protected:
    static int Coins() { return Hub().GetInventoryAmountOf("coins"); }
    // Dereferences the running controller, so call it after a launch.
    static WeeklyChallengeController& Weekly() { return *WeeklyChallengeController::Get(); }
    // The number of tiers paid, which is also the zero-based index of the tier being filled: after
    // two paid tiers it is 2.
    static int Tier() { return Weekly().Record().GetCurrentChallengeRewardTier(); }

    /// Launches a game at home whose chests hold what the record says.
    Ref<ChestChallengeDataManager> LaunchWithChests(int level, const std::string& record)
    {
        // The order matters: the prefs must be open before the record is written, and the record
        // must be there before the launch reads it.
        OpenData();
        Prefs::SetString(ChestChallengeDataManager::DATA_CACHE_KEY, record);
        LaunchAtHome(level);
        return ChestChallengeDataManager::Get();
    }

    // A negative result means that the chest is mirrored. Without an armature the result is 0,
    // which fails a check for either sign. Inactive objects are searched too.
    static float ChestArmatureScale()
    {
        for (const auto& armature : World::FindAll<Animator>(Inactive::Include))
        {
            if (armature->Owner()->Name() == "ChestArmature")
                return armature->Owner()->LocalScale().x;
        }
        return 0;
    }

    /// Why the medium rectangle may not show now, of the reasons that the reward scenes give.
    static std::vector<std::string> BanReasons()
    {
        std::vector<std::string> reasons;
        for (const auto& ban : AdVisibilityBanManager::Bans(ZQAdType::MediumRect))
        {
            // Other panels ban the rectangle as well, for instance with "chest_popup". Filtering
            // by this text keeps them out, so an empty list means that no reward scene left its
            // ban behind.
            if (ban.BanReason().find("Reward Animation") != std::string::npos)
                reasons.push_back(ban.BanReason());
        }
        return reasons;
    }
};

/// Notes, frame by frame, what the chests' buttons show.
class ChestButtonsTest : public ChallengesTest
{
protected:
    // Runs the real frame first, so that the notes show its outcome. Because it overrides the
    // frame step itself, the notes are taken while a test merely waits or plays, and brief labels
    // aren't missed.
    void RunFrame() override
    {
        ChallengesTest::RunFrame();
        // Each label lasts a good many frames.
        if (++_frames % 4 != 0)
            return;
        for (const Ui::VisibleItem& item : Ui::ListVisible())
        {
            // A label doesn't carry the name of its button, so the search climbs from the text
            // through its parents until the button's name turns up.
            for (auto above = item.object; above && !item.text.empty(); above = above->Parent())
            {
                if (above->Name() == "LevelChestRow" && item.text.find('/') != std::string::npos)
                    NoteChange(resultsCounts, item.text);
                if (above->Name() == "StarChestButtonSlot" && item.text.starts_with('+'))
                    NoteChange(starGains, item.text);
            }
        }
        // The empty entry separates two showings of the same label. Without it "+3", gone, "+3"
        // would be noted as a single "+3", and a repeated flight would pass unnoticed.
        if (!Shows("StarChestButton"))
            NoteChange(starGains, "");
        // Flying icons have no text, so they are found by component and assigned to a screen by
        // their ancestors.
        for (const auto& icon : World::FindAll<RewardAnimationComponent>())
        {
            for (auto above = icon->Owner(); above; above = above->Parent())
            {
                if (above->Name() == "ResultsPanel" || above->Name() == "HomeScreen")
                    iconScreens.insert(above->Name());
            }
        }
    }

    /// The level chest's count on the results, each time it changes.
    std::vector<std::string> resultsCounts;
    /// The star chest's "+N" labels on the home screen, each time one shows ("" while none does).
    std::vector<std::string> starGains;
    /// The screens on which reward icons have flown.
    std::set<std::string> iconScreens;

private:
    // Keeps a value only if it differs from the last one: "4/10", "4/10", "5/10" becomes two
    // entries. A value that comes back after another is noted again.
    static void NoteChange(std::vector<std::string>& list, const std::string& text)
    {
        if (list.empty() || list.back() != text)
            list.push_back(text);
    }

    // Counts frames so that the costly search of the scene runs on one frame in four.
    int _frames = 0;
};

TEST_F(ChestButtonsTest, AWinCountsOnTheResultsRowAsItFillsAndItsStarsFlyIntoTheHomeChestOnce)
{
    LaunchAtHome(24);
    const auto chests = ChestChallengeDataManager::Get();
    const Progress stars = chests->StarProgress();
    const Progress levels = chests->LevelProgress();
    // The win must fill neither chest, because an opening would start the count again and upset
    // the differences taken below. Three stars are allowed for.
    ASSERT_LT(stars.collected + 3, stars.required);
    ASSERT_LT(levels.collected + 1, levels.required);
    // Drops what was noted during the launch, so that the count below covers this win alone.
    starGains.clear();

    Play(1);
    // The stars depend on how the level was played, so they are measured rather than assumed.
    const int won = chests->StarProgress().collected - stars.collected;
    ASSERT_GT(won, 0);
    GoHome();
    RunSeconds(2);
    // The row grows in with the count before the win, and counts the win as its bar fills.
    EXPECT_EQ(resultsCounts, (std::vector<std::string>{Progress{levels.collected, levels.required}.Text(),
                                                       Progress{levels.collected + 1, levels.required}.Text()}));
    // The home screen shows the stars won since it was last seen, once.
    EXPECT_EQ(std::ranges::count(starGains, "+" + std::to_string(won)), 1) << testing::PrintToString(starGains);

    // Nothing was won since: the next time home shows, nothing flies.
    starGains.clear();
    // Leaves the home screen and returns without a win, which makes home show again with nothing
    // new to tell.
    OpenNextLevel();
    GoHome();
    RunSeconds(2);
    EXPECT_EQ(std::ranges::count_if(starGains, [](const std::string& text) { return !text.empty(); }), 0)
        << testing::PrintToString(starGains);
}

TEST_F(ChestButtonsTest, ALevelChestFilledByAWinOpensOnTheResultsAndItsRewardsRiseThere)
{
    // Nine levels are in and a chest at this level needs ten, so the next win fills it.
    const auto chests =
        LaunchWithChests(30, R"({"currentChestStars":0,"currentChestLevels":9,"lastLevelWhichOpenedLevelChest":20})");
    Play(1);
    // The count falls back to 0 when the chest is opened, which makes it the signal for the
    // opening.
    PlayUntil([&] { return chests->GetCurrentChestLevels() == 0; }, "the chest's opening");
    // Both halves are needed: before the flight there are no icons either, so their absence alone
    // would end the wait too early.
    PlayUntil([this] { return !iconScreens.empty() && World::FindAll<RewardAnimationComponent>().empty(); },
              "the rewards' flight");
    EXPECT_TRUE(Shows("ResultsCoins")) << "still on the results";
    // Icons on the home screen as well would mean that the rewards flew twice or in the wrong
    // place.
    EXPECT_EQ(iconScreens, std::set<std::string>{"ResultsPanel"});
}

TEST_F(ChallengesTest, AChestThatWasLeftFullPaysOnceEvenIfItsOpeningIsCutShort)
{
    // This launch only fills the star chest. It opens by itself in the next one.
    EarlierLaunch([&] {
        LaunchAtHome(24);
        ChestChallengeDataManager::Get()->DebugAddExtraStars(22);
    });
    EarlierLaunch(
        [&] {
            LaunchGame();
            Until("ChestScene");
            RunSeconds(1);
            // Nothing has been tapped yet, but the chest has already paid: the reward is granted
            // before its scene plays out. The amount goes into the prefs so that it outlives the
            // killed launch.
            Prefs::SetInt("coins-after-chest", Coins());
            RunFrames(2);
        },
        Ending::Kill);

    LaunchGame();
    GoHome();
    // More than 500 proves that the chest paid, and equality with the noted amount proves that the
    // launch after the kill didn't pay again.
    EXPECT_GT(Coins(), 500);
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-after-chest"));
    EXPECT_EQ(ChestChallengeDataManager::Get()->GetCurrentChestStars(), 0);
}

TEST_F(ChallengesTest, AVideoDoublesTheBonusCoinsOfAChestThatHadNone)
{
    LaunchAtHome(24);
    // The list holds no coins, so the scene adds its own bonus of 5, which the video turns into
    // 10. Hence 510 below, where the same kind of chest without a video gives 505.
    const auto shown = World::Find<RewardAnimationCanvas>()->ShowChestAnimation(
        AnimationOrigin::GENERIC_CHEST, {BaseReward::Counted("freeze", 1)}, nullptr);
    RunSeconds(1);
    Tap("DoubleCoinsButton");
    Tap("FinishAd");
    Until("Tap to continue");
    Tap("ChestTap");
    Gone("ChestScene");
    EXPECT_EQ(Coins(), 510);
    // The handle may finish later than the scene disappears, so its result is read after this
    // wait.
    RunUntil([&] { return shown.IsDone(); });
    EXPECT_EQ(InventoryManager::GetTotalAmountOfItemsInABaseRewardsList(InventoryItemId{"coins"}, shown.Result()), 10);
    EXPECT_EQ(BanReasons(), std::vector<std::string>{}) << "the medium rectangle may show again";
}

TEST_F(ChallengesTest, TheChestsRaysTurnAndAShineSweepsItsOpenButtonForAsLongAsItWaits)
{
    LaunchAtHome(24);
    const auto canvas = World::Find<RewardAnimationCanvas>();
    const auto shown =
        canvas->ShowChestAnimation(AnimationOrigin::GENERIC_CHEST, {BaseReward::Counted("freeze", 1)}, nullptr);
    Until("OpenChest");
    Ref<SceneObject> rays;
    Ref<SceneObject> lane;
    // Both objects are found by name. Another button may have a shine too, so the one wanted is
    // recognized by its grandparent, the open button.
    for (const auto& rect : canvas->Owner()->GetAllInChildren<Ui::RectTransform>())
    {
        if (rect->Owner()->Name() == "Rays")
            rays = rect->Owner();
        if (rect->Owner()->Name() == "Shine" && rect->Owner()->Parent()->Parent()->Name() == "OpenChest")
            lane = rect->Owner();
    }
    ASSERT_TRUE(rays && lane);
    const Ui::RectTransform& band = Ui::RectTransform::Of(*lane->Children().at(0));
    const float width = Ui::RectTransform::Of(*lane).Width();

    // Long after the kit's rays would have come to rest.
    RunSeconds(15);
    std::set<int> angles;
    // The two extremes start on the opposite sides, so that the first sample replaces both. A band
    // that stood still would leave them equal and fail one of the checks below.
    float left = width;
    float right = -width;
    // Thirty samples cover three seconds. Angles are rounded to whole degrees, so more than 20
    // different ones can't come from jitter around a resting position.
    for (int step = 0; step < 30; ++step)
    {
        RunSeconds(0.1);
        angles.insert(static_cast<int>(std::round(rays->LocalEulerAngles().z)));
        left = std::min(left, band.AnchoredPosition().x);
        right = std::max(right, band.AnchoredPosition().x);
    }
    EXPECT_GT(angles.size(), 20u) << "the rays still turn";
    EXPECT_LT(left, -width / 2) << "the shine starts off the button's left";
    EXPECT_GT(right, width / 2) << "and crosses it";
    // Nobody tapped the chest, so the scene must still be waiting after all this time.
    EXPECT_FALSE(shown.IsDone());
}

TEST_F(ChallengesTest, AChestOpenedAtHomeFliesItsRewardsOnTheHomeScreen)
{
    LaunchAtHome(24);
    const auto shown = DuriRadiDurozavView::Get()->ShowChestAnimation(
        AnimationOrigin::GENERIC_CHEST, {BaseReward::Counted(ConstantsDEZ::FREEZE_KEY, 2)}, true, nullptr);
    RunSeconds(1);
    Tap("OpenChest");
    Until("Tap to continue");
    Tap("ChestTap");
    Gone("ChestScene");
    // The results panel is closed, so the power-ups fly into the home screen's play button, not out of the results'.
    const Vector2 button =
        Ui::RectTransform::Of(*DuriRadiDurozavView::Get()->GetHomePlayButton()->Owner()).ScreenRect().Center();
    std::vector<float> distances;
    // The icons exist only during the flight, so their distances are collected while waiting for
    // the end.
    RunUntil([&] {
        for (const auto& item : World::FindAll<RewardAnimationComponent>())
        {
            if (item->Owner()->ActiveInHierarchy())
                distances.push_back(Distance(Ui::RectTransform::Of(*item->Owner()).ScreenRect().Center(), button));
        }
        return shown.IsDone();
    });
    ASSERT_FALSE(distances.empty());
    // Several icons are mixed in the list, so single steps say little. The first and the last
    // distance show the direction, with 100 units as a margin.
    EXPECT_GT(distances.front(), distances.back() + 100);
}

TEST_F(ChallengesTest, AStarChestWithoutItsIconStillOpensAndAChestWithoutSettingsShowsNothing)
{
    LaunchAtHome(24);
    const auto canvas = World::Find<RewardAnimationCanvas>();
    const RewardList rewards = {BaseReward::Counted("freeze", 1)};
    // No chest is set up for origin 99. The call must return a handle that is done already, or a
    // caller waiting for it would never go on.
    EXPECT_TRUE(canvas->ShowChestAnimation(static_cast<AnimationOrigin>(99), rewards, nullptr).IsDone());
    EXPECT_FALSE(Shows("ChestScene"));

    const auto shown = canvas->ShowChestAnimation(AnimationOrigin::STAR_CHEST, rewards, nullptr);
    RunSeconds(1);
    EXPECT_LT(ChestArmatureScale(), 0) << "mirrored";
    Tap("OpenChest");
    Until("Tap to continue");
    Tap("ChestTap");
    RunUntil([&] { return shown.IsDone(); });
    // The star chest adds its bonus of 5 coins even though the video wasn't watched.
    EXPECT_EQ(Coins(), 505);
    EXPECT_EQ(InventoryManager::GetTotalAmountOfItemsInABaseRewardsList(InventoryItemId{"coins"}, shown.Result()), 5);

    // The fortune wheel's gift is never doubled.
    const auto wheel = canvas->ShowChestAnimation(AnimationOrigin::FORTUNEWHEEL, rewards, nullptr);
    RunSeconds(1);
    EXPECT_FALSE(Shows("DoubleCoinsButton"));
    // Without the doubling offer there is no choice to make, so a tap anywhere on the chest opens
    // it and a second one closes it.
    Tap("ChestTap");
    Until("Tap to continue");
    Tap("ChestTap");
    RunUntil([&] { return wheel.IsDone(); });
}

TEST_F(ChallengesTest, RewardsStandInTwoRowsFromFiveOnAndTheLevelChestIsNotMirrored)
{
    LaunchAtHome(24);
    // Coins are among the rewards, so the bonus adds to them instead of adding a sixth reward to
    // the rows.
    const RewardList five = {BaseReward::Counted("coins", 10), BaseReward::Counted("powerup1", 1),
                             BaseReward::Counted("powerup2", 1), BaseReward::Counted("powerup3", 1),
                             BaseReward::Counted("freeze", 1)};
    // For each row from the top: the rewards on it and the room between them.
    using Rows = std::vector<std::pair<int, float>>;
    // The same launch shows both chests in turn: five rewards split into 2 and 3, with more room
    // in the shorter row, and the first four stay in one row.
    const struct
    {
        RewardList rewards;
        Rows rows;
    } cases[] = {
        {five, {{2, 80}, {3, 45}}},
        {RewardList(five.begin(), five.begin() + 4), {{4, 45}}},
    };
    for (const auto& [rewards, expected] : cases)
    {
        const auto shown =
            World::Find<RewardAnimationCanvas>()->ShowChestAnimation(AnimationOrigin::LEVEL_CHEST, rewards, nullptr);
        RunSeconds(1);
        EXPECT_GT(ChestArmatureScale(), 0);
        Tap("OpenChest");
        Until("Tap to continue");
        Rows rows;
        for (const auto& row : World::Find<RewardAnimationCanvas>()->Owner()->GetAllInChildren<Ui::RowLayout>())
        {
            // The canvas has other row layouts too. Those directly under "Rewards" are the ones
            // that hold the prizes.
            if (row->Owner()->Parent()->Name() != "Rewards")
                continue;
            int landed = 0;
            // Counts the cells that are switched on, so a reward that hasn't appeared by now makes
            // the row come up short.
            for (const auto& cell : row->Owner()->Children())
                landed += cell->ActiveSelf() ? 1 : 0;
            rows.emplace_back(landed, row->Spacing());
        }
        EXPECT_EQ(rows, expected);
        Tap("ChestTap");
        RunUntil([&] { return shown.IsDone(); });
    }
}

TEST_F(ChallengesTest, WithDoublingSwitchedOffRemotelyAChestOffersNoVideoAndNoBonusCoins)
{
    OpenData();
    // The switch must be in the data folder before the launch, which is when the remote settings
    // are read.
    DataFolder::Write("remote_config.json", R"({"DEZ_double_coins": false})");
    LaunchAtHome(24);
    const auto shown = World::Find<RewardAnimationCanvas>()->ShowChestAnimation(
        AnimationOrigin::GENERIC_CHEST, {BaseReward::Counted("freeze", 1)}, nullptr);
    RunSeconds(1);
    EXPECT_FALSE(Shows("DoubleCoinsButton"));
    Tap("ChestTap");
    Until("Tap to continue");
    Tap("ChestTap");
    RunUntil([&] { return shown.IsDone(); });
    // No bonus at all, not even the 5 coins that an undoubled chest adds.
    EXPECT_EQ(Coins(), 500);
    // Turns doubling on again in the shared configuration, since later tests expect the offer to
    // be there.
    GameConfiguration::Get().doubleRewardsConfiguration->enabled = true;
}

TEST_F(ChallengesTest, TheLevelChestsPanelCountsTheLevelsStillToWinAndKeepsTheRectangleAway)
{
    LaunchAtHome(24);
    // One win makes the count differ from the total, so the text below can't pass by showing the
    // whole requirement.
    ChestChallengeDataManager::Get()->OnLevelWon(3);
    const Progress levels = ChestChallengeDataManager::Get()->LevelProgress();
    ASSERT_GT(levels.collected, 0);
    Tap("LevelChestButton");
    Until(Format("Levels to win before it opens: {0}", levels.required - levels.collected));
    const auto bans = AdVisibilityBanManager::Bans(ZQAdType::MediumRect);
    EXPECT_TRUE(std::ranges::any_of(bans, [](const AdVisibilityBan& ban) { return ban.BanReason() == "chest_popup"; }));
}

TEST_F(ChallengesTest, TiersPayOnceAndLastUntilTheWeekEnds)
{
    EarlierLaunch(
        [&] {
            LaunchAtHome(24);
            // The first tier takes 6 tokens and the second 10, which leaves 4 of the 15 for the
            // third. The launch is then killed, so everything has to be stored by then.
            Weekly().NotifyCollectableObtained(6 + 10 + 4, 0);
            RunFrames(2);
        },
        Ending::Kill);

    LaunchGame();
    GoHome();
    Until("4/15");
    EXPECT_EQ(Tier(), 2);
    // The first tier pays 30 coins on top of the 500. Paying it again after the kill would show
    // here as 560.
    EXPECT_EQ(Coins(), 530);
    EXPECT_EQ(Hub().GetInventoryAmountOf("powerup2"), 4);

    // Far more tokens than the remaining tiers take. The surplus pays nothing, so the total stays
    // at the sum of the tiers, 1310.
    Weekly().NotifyCollectableObtained(1000, 0);
    Weekly().NotifyCollectableObtained(1000, 0);
    EXPECT_EQ(Coins(), 1310);
    // A finished week puts no more tokens into the levels.
    EXPECT_TRUE(Weekly().GetCollectablesGameplayData().empty());

    // The day's gift comes first.
    DailyRewardController::Get()->GetProperties()->isEnabled = false;
    // Five days are enough to leave the current week. The new one invites the player and starts
    // with an empty first tier.
    Skip(5 * 86400);
    Until("WeeklyContinue");
    GoHome();
    Until("0/6");
    EXPECT_TRUE(Weekly().IsActive());
}

TEST_F(ChallengesTest, ANewWeekFoundOnReturningClosesTheOpenPanelAndStartsAgain)
{
    LaunchAtHome(24);
    Weekly().NotifyCollectableObtained(6 + 10 + 4, 0);
    GoHome();
    // Without this the banner would open the week's invitation instead of the main panel.
    Weekly().Record().SetFirstTimeShowing(false);
    Tap("WeeklyBanner");
    RunSeconds(1);
    ASSERT_TRUE(Weekly().GetMainPanel()->IsShowing());

    DailyRewardController::Get()->GetProperties()->isEnabled = false;
    // Time passes while the game is in the background, so the change of week has to be noticed
    // when the focus returns, with the panel still open.
    SetFocus(false);
    Skip(5 * 86400);
    SetFocus(true);
    RunSeconds(2);
    // The new week invites again, with the progress of the old one gone.
    EXPECT_FALSE(Weekly().GetMainPanel()->IsShowing());
    EXPECT_EQ(Tier(), 0);
    EXPECT_EQ(Weekly().Record().GetPreSavedWeekIndex(), AppTime::Get()->GetCurrentWeekIndex());
}

/// What one row of the weekly challenge's list of tiers shows.
struct TierRow
{
    /// Which of the backgrounds shows, in the order of the states: to come, being filled, paid.
    int state = -1;
    // Whether the number that shows on the track is the one that belongs to the background shown.
    bool numberMatches = false;
    // 0.6 for a tier still to come, 1 for the others.
    float rewardAlpha = 0;
    /// Each half of the line: absent, or green (true) or grey (false).
    std::optional<bool> topGreen;
    std::optional<bool> bottomGreen;
    Vector2 center;
};

/// How many of the weekly tiers are paid: a week in the middle of its list, and one done.
class WeeklyTierRowsTest : public ChallengesTest, public testing::WithParamInterface<bool>
{
protected:
    // Looks at direct children only and returns an empty reference if none matches. The callers
    // dereference the result, so they rely on the row being built with these names.
    static Ref<SceneObject> Named(const Ref<SceneObject>& parent, std::string_view name)
    {
        for (const auto& child : parent->Children())
            if (child->Name() == name)
                return child;
        return {};
    }

    /// The rows of the open main panel, the first tier first.
    static std::vector<TierRow> Rows()
    {
        std::vector<TierRow> rows;
        for (const auto& content : World::FindAll<WeeklyRewardContent>())
        {
            const auto track = Named(content->Owner(), "Track");
            const auto card = Named(content->Owner(), "Card");
            TierRow row;
            for (int state = 0; state < 3; ++state)
            {
                const bool shown = card->Child(state)->ActiveSelf();
                // The track's children are the upper line, the lower line and then one number for
                // each state, hence the offset of 2. The card's backgrounds start at 0.
                const bool numberShown = track->Child(2 + state)->ActiveSelf();
                // The first background that shows sets the state. A second one turns it into 3,
                // which no test expects, so two at once fail as surely as none, which leaves -1.
                if (shown)
                    row.state = row.state == -1 ? state : 3;
                row.numberMatches = row.numberMatches || (shown && numberShown);
            }
            // A hidden half gives no value, which tells the ends of the list from a half that
            // shows but is grey.
            const auto line = [&](int index) -> std::optional<bool> {
                const auto half = track->Child(index);
                if (!half->ActiveSelf())
                    return std::nullopt;
                return half->Get<Ui::Image>()->GetColor() == Color::Hex(0xBDEABE);
            };
            row.topGreen = line(0);
            row.bottomGreen = line(1);
            row.rewardAlpha = Named(card, "Reward")->Get<Ui::CanvasGroup>()->Alpha();
            row.center = Ui::RectTransform::Of(*content->Owner()).ScreenRect().Center();
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_P(WeeklyTierRowsTest, RowsShowTheTiersPaidTheOneFillingAndThoseToComeWithTheFillingOneCentred)
{
    const bool done = GetParam();
    LaunchAtHome(24);
    const WeeklyChallengesProperties& properties = Weekly().GetCastProperties();
    const int count = static_cast<int>(properties.rewardsIndexedByTier.size());
    // Seven paid tiers put the one being filled well inside the list, where the view can centre
    // it. A finished week has every tier paid and none being filled.
    const int tier = done ? count : 7;
    int tokens = 0;
    // Adds up exactly what those tiers need, so that the next one stands at 0 tokens.
    for (int index = 0; index < tier; ++index)
        tokens += properties.GetTierReward(index).collectablesRequired;
    Weekly().NotifyCollectableObtained(tokens, 0);
    GoHome();
    ASSERT_EQ(Tier(), tier);
    Weekly().Record().SetFirstTimeShowing(false);
    // The banner of a week done opens nothing; the panel itself still shows the week whole.
    if (done)
        Weekly().GetMainPanel()->Show();
    else
        Tap("WeeklyBanner");
    // One frame is enough for the panel to lay out its rows. The scroll position is read before
    // the second's wait, so that a finished week can be shown not to move.
    RunFrames(1);
    const auto scroll = World::Find<WeeklyRewardContent>()->Owner()->GetInParent<Ui::ScrollView>();
    ASSERT_TRUE(scroll);
    const float opened = scroll->VerticalNormalizedPosition();
    RunSeconds(1);
    ASSERT_TRUE(Weekly().GetMainPanel()->IsShowing());

    const std::vector<TierRow> rows = Rows();
    ASSERT_EQ(std::ssize(rows), count);
    for (int index = 0; index < count; ++index)
    {
        const TierRow& row = rows[index];
        const int number = index + 1;
        // With 7 tiers paid, rows 1 to 7 are paid (2), row 8 is being filled (1) and the rows
        // after it are to come (0). In a finished week each row is 2.
        const int state = number <= tier ? 2 : number == tier + 1 ? 1 : 0;
        EXPECT_EQ(row.state, state) << "row " << number;
        EXPECT_TRUE(row.numberMatches) << "row " << number;
        EXPECT_EQ(row.rewardAlpha, state == 0 ? 0.6f : 1) << "row " << number;
        // Green joins a paid tier to the one before it, and to the next where that is paid too.
        EXPECT_EQ(row.bottomGreen, number == 1 ? std::nullopt : std::optional(number <= tier)) << "row " << number;
        // The first row has no lower half and the last no upper one. With 7 tiers paid, row 7 is
        // green below and grey above, and row 8 is grey on both sides.
        EXPECT_EQ(row.topGreen, number == count ? std::nullopt : std::optional(number < tier)) << "row " << number;
    }
    // The list runs upwards.
    EXPECT_GT(rows[1].center.y, rows[0].center.y);

    const Vector2 middle = Ui::RectTransform::Of(*scroll->Owner()).ScreenRect().Center();
    if (done)
        EXPECT_EQ(scroll->VerticalNormalizedPosition(), opened) << "nothing is centred";
    else
        EXPECT_NEAR(rows[tier].center.y, middle.y, 2) << "the tier being filled stands in the middle";
}

INSTANTIATE_TEST_SUITE_P(Weekly, WeeklyTierRowsTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Done" : "Filling"; });

TEST_F(ChallengesTest, UnreadableRecordsStartAnewAndEveryThemeIsWhole)
{
    OpenData();
    // This record is valid JSON with an impossible end time, while the chest's record below can't
    // be parsed at all. Both have to give fresh progress: tier 0 and 0/20.
    Prefs::SetString(WeeklyChallengeDataManager::KEY_FOR_SAVE,
                     R"({"eventEndTime":-4,"currentWeeklyChallengeRewardTier":3})");
    Prefs::SetString(ChestChallengeDataManager::DATA_CACHE_KEY, "{oops");
    LaunchAtHome(12);
    Until("Unlocks at level 13");
    Until("0/20");
    EXPECT_EQ(Tier(), 0);
    EXPECT_FALSE(Weekly().IsActive());
    // Its invitation below the level says so, and leaves it to wait.
    Tap("WeeklyBanner");
    Until("WeeklyContinue");
    EXPECT_FALSE(Weekly().IsActive());
    // An invitation seen below level 13 doesn't use up the first showing, so the week can still
    // introduce itself once it is unlocked.
    EXPECT_TRUE(Weekly().Record().GetFirstTimeShowing());
    Tap("WeeklyContinue");

    // Runs through every theme, because a missing picture or title would otherwise come to light
    // only in that theme's week.
    for (const auto& theme : Weekly().GetCastProperties().weeklyChallengesThemes)
    {
        EXPECT_TRUE(theme->MainBackgroundOfWeek() && theme->BannerOfWeek() && theme->CollectableSprite())
            << theme.Path();
        EXPECT_TRUE(LocalizationController::GetValueFromDictionary(theme->WeekTitleKey())) << theme.Path();
    }
}

/// One stored number of a week whose first two tiers are paid and whose third holds 4 of its 15 tokens.
struct WeeklyNumber
{
    // Becomes part of the test's name, so it has to be unique within the list and made of letters
    // and digits.
    std::string name;
    // The member of the stored JSON record that is overwritten with the value.
    std::string field;
    std::int64_t value;
    /// What the week holds at the next launch, and whether the number was reported.
    int tier;
    // Tokens counted towards the tier above, not the week's total.
    int tokens;
    bool reported;
    // Which launch configuration the case runs under.
    GameConfig edition = GameConfig::Iap;
};

// GoogleTest finds this by its name and uses it to print a parameter. Without it a failure would
// show the struct as raw bytes.
void PrintTo(const WeeklyNumber& number, std::ostream* out)
{
    *out << number.name;
}

class WeeklyNumberTest : public ChallengesTest, public testing::WithParamInterface<WeeklyNumber>
{
};

TEST_P(WeeklyNumberTest, ASpoiltNumberKeepsTheWeekAndPaysNoTierTwice)
{
    const WeeklyNumber& number = GetParam();
    // Set before the first launch, so that both launches run the same edition.
    Options().launch.config = number.edition;
    // Builds a good record by playing, so that a single member is wrong later and the rest is as
    // the game writes it.
    EarlierLaunch([&] {
        LaunchAtHome(24);
        Weekly().NotifyCollectableObtained(6 + 10 + 4, 0);
        GoHome();
        Until("4/15");
        Prefs::SetInt("coins-before", Coins());
    });
    OpenData();
    // Changed between the launches, when no running game can overwrite it.
    SetStoredMember(WeeklyChallengeDataManager::KEY_FOR_SAVE, number.field, number.value);

    // The recorder has to exist before the launch, because the damage is reported while the record
    // is read.
    const LogRecorder log;
    LaunchGame();
    GoHome();
    EXPECT_EQ(log.Count("The stored record weekly-challenge-data is damaged"), number.reported ? 1 : 0);
    EXPECT_EQ(Tier(), number.tier);
    EXPECT_EQ(Weekly().Record().GetCurrentChallengeCollectables(), number.tokens);
    EXPECT_FALSE(Weekly().Record().GetFirstTimeShowing());
    EXPECT_EQ(Weekly().Record().GetPreSavedWeekIndex(), AppTime::Get()->GetCurrentWeekIndex());
    // Even a tier that falls back to 0 pays nothing on loading. With the tier at -1 the week shows
    // 4/6, and one more token makes it 5/6, still short of the tier.
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before"));
    const int required = Weekly().GetCastProperties().GetTierReward(number.tier).collectablesRequired;
    Until(Format("{0}/{1}", number.tokens, required));
    // A win adds to what was kept, and pays nothing short of the tier's tokens.
    Weekly().NotifyCollectableObtained(1, 0);
    GoHome();
    Until(Format("{0}/{1}", number.tokens + 1, required));
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before"));
}

// The largest int held in 64 bits: it still fits the stored field's type but lies far beyond any
// list or week.
constexpr std::int64_t Largest = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(Numbers, WeeklyNumberTest,
                         testing::ValuesIn(InBothEditions<WeeklyNumber>(
                             {WeeklyNumber{"EndMinusOne", "eventEndTime", -1, 2, 4, true},
                              WeeklyNumber{"EndMinusFive", "eventEndTime", -5, 2, 4, true},
                              WeeklyNumber{"LastTokenMinusOne", "lastTimeTokenCollected", -1, 2, 4, true},
                              WeeklyNumber{"LastTokenMinusFive", "lastTimeTokenCollected", -5, 2, 4, true},
                              // A week of the progress that is not this one, or none, with this window's end.
                              WeeklyNumber{"AnotherWeek", "PreSavedWeekIndex", 30, 2, 4, false},
                              WeeklyNumber{"NoWeek", "PreSavedWeekIndex", -5, 2, 4, true},
                              WeeklyNumber{"WeekLargest", "PreSavedWeekIndex", Largest, 2, 4, true},
                              WeeklyNumber{"ThemeWeekMinusFive", "currentWeeklyChallengeIndex", -5, 2, 4, true},
                              WeeklyNumber{"ThemeWeekLargest", "currentWeeklyChallengeIndex", Largest, 2, 4, true},
                              // A tier off the list is the nearest one that a week can be filling.
                              WeeklyNumber{"TierMinusOne", "currentWeeklyChallengeRewardTier", -1, 0, 4, true},
                              WeeklyNumber{"TierMinusFive", "currentWeeklyChallengeRewardTier", -5, 0, 4, true},
                              WeeklyNumber{"TierPastTheLast", "currentWeeklyChallengeRewardTier", 15, 14, 4, true},
                              WeeklyNumber{"TierLargest", "currentWeeklyChallengeRewardTier", Largest, 14, 4, true},
                              // Tokens that would fill the tier were never won.
                              WeeklyNumber{"TokensLargest", "currentWeeklyChallengeCollectables", Largest, 2, 0, true},
                              WeeklyNumber{"TokensMinusOne", "currentWeeklyChallengeCollectables", -1, 2, 0, true},
                              WeeklyNumber{"TokensMinusFive", "currentWeeklyChallengeCollectables", -5, 2, 0, true}})),
                         NameOfStoredNumber<testing::TestParamInfo<WeeklyNumber>>);

TEST_F(ChallengesTest, TheTestersMenuFillsTiersStepsThroughThemesAndResets)
{
    // The testers' menu depends on this switch, which is set before the launch.
    SetDevice("test_device", "true");
    LaunchAtHome(24);
    Tap("DevTabs");
    Tap("Weekly");
    Tap("SkipTier");
    GoHome();
    // Skipping fills the first tier exactly and pays its 30 coins, so the second one stands at 0
    // of 10.
    Until("0/10");
    EXPECT_EQ(Coins(), 530);
    // The tier's coins fly into the counter.
    Until("530");

    // From index 1 a step down wraps round to 52, and a step up from there returns to 1. The paid
    // tier stays as it is while the themes change.
    Weekly().Record().SetWeeklyIndex(1);
    Tap("Weekly");
    Tap("LowerWeekIndex");
    Until("52");
    EXPECT_EQ(Tier(), 1);
    Tap("HigherWeekIndex");
    RunUntil([] { return Weekly().Record().GetActiveWeekIndex() == 1; }, "the first week after the last");

    Tap("ResetWeek");
    Until("0/6");
    EXPECT_FALSE(Weekly().IsActive());
    // After a reset the theme follows the stored week again, rather than the one that was stepped
    // to.
    EXPECT_EQ(Weekly().Record().GetActiveWeekIndex(), Weekly().Record().GetPreSavedWeekIndex());
}

TEST_F(ChallengesTest, TheTestersAidsGrantNothingAndLeaveTheBannerWhole)
{
    SetDevice("test_device", "true");
    LaunchAtHome(24);
    const LogRecorder log;
    WeeklyChallengesProperties::LogCurrentWeekNumber();
    EXPECT_EQ(log.Count("week number: 9"), 1);

    // The scene shows a tier's reward without granting it: the banner gets its 30 back afterwards
    // and the coins stay at 500.
    const auto scene = RewardAnimationTest::Instance()->TestWeeklyReward();
    Until("Tap to claim");
    Tap("ClaimWeeklyReward");
    Gone("WeeklyRewardScene");
    Until("30");
    EXPECT_EQ(Coins(), 500);
}

TEST_F(ChallengesTest, TheWeeklySceneBringsTheNextTierToWhereTheLastStoodUnlessTheWeekIsDone)
{
    LaunchAtHome(24);
    // The canvas may be inactive while it shows nothing, so inactive objects are searched too.
    const auto scene = World::Find<WeeklyRewardAnimationCanvas>(Inactive::Include);
    // A holder of its own at a known place stands in the banner's stead, so the scene is tested
    // apart from the weekly controller.
    const Ui::Node holder =
        Kit::Canvas("Banner", Kit::Layer::Pages).Child("Holder").Size(200).At(Ui::Anchor::TopLeft, {200, -300});
    const auto first = CreateRewardView(holder, BaseReward::Counted("coins", 30), 150);
    // Lets the layout settle before the position is noted. Otherwise the comparison below would be
    // against a place that the view never rested in.
    RunFrames();
    const Vector3 place = first->Owner()->Position();
    const WeeklyChallengeReward next{BaseReward::Counted("powerup3", 2)};

    // The flag says whether the week is done. If it isn't, the result is a new view of the next
    // reward in the same holder, at the old place and back at full size.
    const auto brought = scene->ShowAnimation(first, holder.Object(), {false, next});
    Until("Tap to claim");
    Tap("ClaimWeeklyReward");
    RunUntil([&] { return brought.IsDone(); });
    const Ref<RewardView> view = brought.Result();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Owner()->Parent(), holder.Object());
    EXPECT_NEAR(view->Owner()->Position().x, place.x, 0.01f);
    EXPECT_NEAR(view->Owner()->Position().y, place.y, 0.01f);
    EXPECT_NEAR(view->Owner()->LocalScale().x, 1, 1e-4f);
    EXPECT_FALSE(Shows("WeeklyRewardScene"));

    // With the week done, the next reward is ignored although it is passed: there is no view to
    // return, and the holder ends up empty.
    const auto last = scene->ShowAnimation(view, holder.Object(), {true, next});
    Until("Tap to claim");
    Tap("ClaimWeeklyReward");
    RunUntil([&] { return last.IsDone(); });
    EXPECT_FALSE(last.Result());
    EXPECT_EQ(holder->ChildCount(), 0);
    EXPECT_EQ(BanReasons(), std::vector<std::string>{});
}

TEST_F(ChallengesTest, AChestHoldsNoLivesThatTheBankHasNoRoomFor)
{
    LaunchAtHome(24);
    ChestChallengeProperties chest;
    // A single entry makes the draw certain, so whatever comes out differently is due to the bank.
    chest.boostersRewards = {{BaseReward::Counted(ConstantsDEZ::LIVES_BANK_KEY, 1), 1}};
    EXPECT_EQ(chest.GetRandomBoosterReward().First().itemIdToReward, chest.livesBankId);

    // Enough lives to fill the bank. From then on the draw gives the "none" reward in place of a
    // life.
    LivesBankController::Get()->GiveLivesToBank(std::vector<ReceivedLifeInfo>(200, {"Ada", 1}), true);
    EXPECT_EQ(chest.GetRandomBoosterReward().First().itemIdToReward, chest.noneId);
    // The exchange is made on the drawn reward. Were the table itself changed, lives would never
    // return once the bank had room again.
    EXPECT_EQ(chest.boostersRewards[0].First().itemIdToReward, chest.livesBankId);
}

TEST_F(ChallengesTest, TheRewardPanelIsClaimedByItsSecondTap)
{
    LaunchAtHome(12);
    int claims = 0;
    const auto panel = Instantiate(BuildChestRewardPanel, Kit::Canvas("Host", Kit::Layer::Effects));
    // The callback runs when the panel is claimed. The first tap only reveals the rewards, so the
    // count is still 0 after it.
    panel->ShowChest(Sprite::Load("icons/gift"), {BaseReward::Counted("none", 1), BaseReward::Counted("coins", 77)},
                     [&] { ++claims; });
    RunSeconds(1);
    Tap("ClaimChest");
    RunSeconds(1);
    EXPECT_TRUE(Shows("77"));
    EXPECT_EQ(claims, 0);
    Tap("ClaimChest");
    Gone("ClaimChest");
    // Quitting may also have to settle a claim that is still open. This one is settled, so the
    // callback mustn't run a second time.
    panel->OnApplicationQuit();
    EXPECT_EQ(claims, 1);
}

TEST_F(ChallengesTest, ALevelChestPaysOnlyTheLevelsPassedSinceItLastOpenedAndWantsAWinLessBeforeLevelEleven)
{
    const auto chests =
        LaunchWithChests(51, R"({"currentChestStars":5,"currentChestLevels":2,"lastLevelWhichOpenedLevelChest":20})");
    // The win adds its 3 stars (5 + 3 = 8) and one level (2 + 1 = 3). The level of the last
    // opening stays, as nothing was opened.
    chests->OnLevelWon(3);
    EXPECT_EQ(Prefs::GetString(ChestChallengeDataManager::DATA_CACHE_KEY),
              R"({"currentChestStars":8,"currentChestLevels":3,"lastLevelWhichOpenedLevelChest":20})");

    // Level 20's prize was paid by the last opening; level 50's is due.
    const std::size_t draws = GameFeatures::BoosterPanelEnabled() ? 3 : 2;
    const RewardList first = chests->OpenLevelChest();
    ASSERT_EQ(first.size(), draws + 1);
    EXPECT_EQ(first.back().First().itemIdToReward.itemId, "coins");
    EXPECT_EQ(first.back().First().rewardAmount, 150);
    EXPECT_EQ(chests->GetCurrentChestLevels(), 0);
    // Opening the level chest resets its own count and leaves the stars alone.
    EXPECT_EQ(chests->GetCurrentChestStars(), 8);
    // The first opening moved the mark past level 50, so this one holds just the draws.
    EXPECT_EQ(chests->OpenLevelChest().size(), draws);

    // Up to index 10 a chest wants 9 wins, from 11 on it wants 10.
    for (const auto& [index, required] : {std::pair{10, 9}, {11, 10}})
    {
        Hub().DebugSetGlobalLevelIndex(index);
        EXPECT_EQ(chests->LevelProgress().required, required) << index;
    }
}

TEST_F(ChallengesTest, AWonLevelHoldsThreeTokensAtLeastUpToLevelSixteenAndTwiceAsManyWhileDoubled)
{
    LaunchAtHome(24);
    ASSERT_TRUE(Weekly().IsActive());
    AmountProbability& table =
        GameConfiguration::Get().weeklyProperties.As<WeeklyChallengesProperties>()->tokenAmountProbabilities;
    // One entry with all the weight fixes the draw at 2 tokens, so any other number comes from the
    // rules under test.
    table = {{{2, 1}}};
    // The tokens a level would hold: the amount to place times its multiplier, or 0 if the week
    // places none.
    const auto placed = [] {
        const auto data = Weekly().GetCollectablesGameplayData();
        return data.empty() ? 0 : data[0].AmountToInstantiate * data[0].AmountMultiplier;
    };
    // At index 16 the drawn 2 is raised to the minimum of 3. At 17 the minimum no longer applies
    // and the 2 stands.
    for (const auto& [index, tokens] : {std::pair{16, 3}, {17, 2}})
    {
        Hub().DebugSetGlobalLevelIndex(index);
        EXPECT_EQ(placed(), tokens) << index;
    }
    Hub().DebugChangeUnlimitedItemState(ConstantsDEZ::DOUBLE_WEEKLY_TOKENS_KEY, TimeSpan::FromHours(1));
    // The level is still at index 17, so this is the plain draw doubled: 2 * 2 = 4.
    EXPECT_EQ(placed(), 4);
    Until("DoubleTokens");
}

TEST_F(ChallengesTest, AWeekFinishedAtOnceEndsInItsCompletedViewAndKeepsItAfterARelaunch)
{
    EarlierLaunch([&] {
        SetDevice("test_device", "true");
        LaunchAtHome(24);
        Tap("DevTabs");
        Tap("Weekly");
        Tap("Plus1000");
        // The button stays in sight, locked, while a tier's reward flies.
        for (int step = 0; step < 40 && !Weekly().Record().GetAnimationFullyCompleted(); ++step)
            Sight::TapPoint("ClaimWeeklyReward") ? Tap("ClaimWeeklyReward") : RunSeconds(0.5);
        ASSERT_TRUE(Weekly().Record().GetAnimationFullyCompleted());
        GoHome();
        Until("Completed");
    });
    // The second launch has nothing but the stored record to go by, so the completed view shows
    // that the finished week was saved.
    LaunchGame();
    GoHome();
    Until("Completed");
}

}

}
