/*
 * Exercises a weekly event in which collected gems fill a bronze, a silver and a gold chest in
 * turn. After a test of the weighted chest draw, the fixture joins the event at the home screen,
 * adds gems through the controller and claims chests with the home button. Gems are one running
 * total over all three chests, so the amounts needed add up, and the claimed flags decide which
 * chest is being filled. Other tests relaunch, kill the game or move the clock, to check that a
 * claim pays once and that each week gives way to the next.
 */
#include "../scenes/home_test.h"

#include "challenges/core/challenge_main_panel.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/ui/label.h"
#include "events/gem_challenge/gem_challenge_controller.h"
#include "events/gem_challenge/gem_challenge_data_manager.h"
#include "events/gem_challenge/gem_challenge_home_button.h"
#include "events/gem_challenge/gem_challenge_properties.h"
#include "events/gem_challenge/gem_challenge_reward_manager.h"
#include "metagame/clock/app_time.h"
#include "metagame/collectables/collectable_gameplay_data.h"
#include "metagame/config/game_configuration.h"
#include "runtime/format.h"
#include "support/log_recorder.h"
#include "support/stored_member.h"

#include <limits>

namespace Tumbletile
{

namespace
{

ChestReward Weighted(const char* item, int amount, int weight)
{
    ChestReward reward;
    reward.rewardContents = {{{item, false}, amount}};
    reward.weight = weight;
    return reward;
}

TEST(GemChestDraw, TakesOneOfEachListByWeightAndLeavesOutNone)
{
    // An empty list and a list whose weights are all zero both give no reward, so the result must
    // be tested before use.
    EXPECT_FALSE(GemChallengeRewardManager::GetRewardFromList({}));
    EXPECT_FALSE(GemChallengeRewardManager::GetRewardFromList({Weighted("coins", 5, 0)}));
    // The draw is random, so it is repeated: weights of 0, 0 and 5 leave only the third entry, and
    // a wrong pick would probably show within twenty tries.
    for (int draw = 0; draw < 20; ++draw)
    {
        const auto third = GemChallengeRewardManager::GetRewardFromList(
            {Weighted("coins", 1, 0), Weighted("coins", 2, 0), Weighted("coins", 3, 5)});
        ASSERT_TRUE(third);
        EXPECT_EQ(third->First().rewardAmount, 3);
    }

    // One reward is drawn from each of the three lists. The power-up drawn is "none" and is left
    // out, and the empty booster list yields nothing, so the coins alone remain.
    const GemChest chest = {
        .requiredGems = 3, .coins = {Weighted("coins", 20, 1)}, .powerUps = {Weighted("none", 0, 1)}, .boosters = {}};
    const RewardList drawn = GemChallengeRewardManager::DrawChest(chest);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].First().itemIdToReward.itemId, "coins");
}

class GemChallengeTest : public HomeTest
{
protected:
    static GemChallengeController& Gems() { return *GemChallengeController::Get(); }
    static GemChallengeDataManager& Record() { return Gems().Record(); }
    static GemChallengeProperties& Settings()
    {
        return *GameConfiguration::Get().gemProperties.As<GemChallengeProperties>();
    }
    static int Bronze() { return Settings().bronzeChest.requiredGems; }
    static int Silver() { return Settings().silverChest.requiredGems; }
    static int Gold() { return Settings().goldChest.requiredGems; }
    static int Coins() { return Hub().GetInventoryAmountOf("coins"); }

    /// The home screen shows the activator, which joins the week, and closes it.
    void JoinAtHome() { LaunchAtHome(40); }

    /// Claims the full bronze chest from the button, which pays it.
    void ClaimTheFullBronzeChest()
    {
        // The coins are compared as soon as the chest scene shows, so this also checks that
        // payment does not wait for the chest to open.
        const int coins = Coins();
        Tap("GemButton");
        Until("ChestScene");
        EXPECT_TRUE(Record().GetBronzeClaimed());
        EXPECT_GT(Coins(), coins);
    }

    /// Claims the gold chest from the button, which ends the week.
    void CompleteTheWeek()
    {
        // Marks the first two chests as claimed without paying them, so that the gold one is next.
        // The total still has to cover all three: needs of 10, 20 and 30 would take 60 gems.
        Record().SetBronzeClaimed(true);
        Record().SetSilverClaimed(true);
        Gems().CollectGems(Bronze() + Silver() + Gold(), true);
        Tap("GemButton");
        Until("ChestScene");
        GoHome();
        ASSERT_TRUE(Record().GetIsCompleted());
    }
};

TEST_F(GemChallengeTest, GemsPastAFullChestWaitForItsClaimAndTheClaimPaysOnce)
{
    JoinAtHome();
    ASSERT_TRUE(Gems().IsActive());
    // A full chest not yet claimed stops the count: if bronze needs 10, then 12 gems collected
    // leave 10 held.
    Gems().CollectGems(Bronze() + 2, true);
    EXPECT_EQ(Gems().TokensHeld(), Bronze());
    EXPECT_TRUE(Gems().ShouldShowForGift());

    ClaimTheFullBronzeChest();
    EXPECT_FALSE(Gems().ShouldShowForGift());
    // After the claim the bar measures the silver chest, which has received nothing yet.
    EXPECT_EQ(Gems().GetFillAmount(), 0);

    // With bronze and silver claimed, nothing past the gold chest is dropped.
    Record().SetSilverClaimed(true);
    // Added to the bronze gems already held, these make the sum of all three chests and 7 over,
    // and all of them are kept.
    Gems().CollectGems(Silver() + Gold() + 7, true);
    EXPECT_EQ(Gems().TokensHeld(), Bronze() + Silver() + Gold() + 7);
    // They add up to the largest int at most.
    GemChallengeController::SetTokensHeld(std::numeric_limits<int>::max());
    // A plain int addition would overflow here; the total has to stop at the limit.
    Gems().CollectGems(3, true);
    EXPECT_EQ(Gems().TokensHeld(), std::numeric_limits<int>::max());
}

/// A stored date of the week's gems that no clock could have written.
class GemChallengeDamagedDateTest : public GemChallengeTest, public testing::WithParamInterface<DamagedMember>
{
};

TEST_P(GemChallengeDamagedDateTest, IsReportedOnceAndTheGemsAndTheFullChestAreKept)
{
    Options().launch.config = GetParam().edition;
    EarlierLaunch([&] {
        JoinAtHome();
        // Leaves a full, unclaimed bronze chest in the save, which the damaged date must not cost
        // the player.
        Gems().CollectGems(Bronze() + 2, true);
        ASSERT_EQ(Gems().TokensHeld(), Bronze());
    });
    StayAway(TimeSpan::FromHours(1));
    OpenData();
    SetStoredMember(GemChallengeDataManager::KEY_FOR_SAVE, GetParam().member, GetParam().value);
    // Created before the launch, so that the report made on loading the record is counted.
    const LogRecorder log;
    LaunchAtHome(40);
    EXPECT_EQ(log.Count("is damaged"), 1);
    ASSERT_TRUE(Gems().IsEventPeriodActive());
    EXPECT_EQ(Gems().TokensHeld(), Bronze());
    EXPECT_TRUE(Gems().ShouldShowForGift());

    // The kept chest must also still be claimable, and after a return home it must not be offered
    // again.
    ClaimTheFullBronzeChest();
    GoHome();
    EXPECT_FALSE(Gems().ShouldShowForGift());
}

INSTANTIATE_TEST_SUITE_P(Members, GemChallengeDamagedDateTest,
                         testing::ValuesIn(DamagedMembers({"LastTimeTokenCollected", "EventEndTime"}, {-1, -5})),
                         NameOfDamagedMember);

TEST_F(GemChallengeTest, TheSilverChestFillsPastBronzeHoldsItsGemsWhenFullAndPaysOnceForTwoTaps)
{
    JoinAtHome();
    // A single coin reward and two empty lists make the payment exactly 50, so a double payment
    // would be seen.
    Settings().silverChest.coins = {Weighted("coins", 50, 1)};
    Settings().silverChest.powerUps = {};
    Settings().silverChest.boosters = {};
    Gems().CollectGems(Bronze(), true);
    Tap("GemButton");
    Until("ChestScene");
    GoHome();
    ASSERT_TRUE(Record().GetBronzeClaimed());

    Gems().CollectGems(Silver() - 1, true);
    EXPECT_FALSE(Gems().ShouldShowForGift());
    // The bar counts from the end of the bronze chest. If silver needs 20, one gem short gives 19
    // / 20 = 0.95, whatever bronze needed.
    EXPECT_FLOAT_EQ(Gems().GetFillAmount(), static_cast<float>(Silver() - 1) / static_cast<float>(Silver()));
    RunFrames(2);
    EXPECT_FALSE(Shows("Open!"));
    Gems().CollectGems(1, true);
    EXPECT_TRUE(Gems().ShouldShowForGift());
    EXPECT_FLOAT_EQ(Gems().GetFillAmount(), 1);
    RunFrames(2);
    EXPECT_TRUE(Shows("Open!"));
    // Gems won while it is full wait for its claim.
    Gems().CollectGems(4, false);
    EXPECT_EQ(Gems().TokensHeld(), Bronze() + Silver());

    const int coins = Coins();
    // The second tap comes while the chest opens.
    const Vector2 button = *Sight::TapPoint("GemButton");
    // The position was read before the first tap, so both taps land on the same spot even if the
    // button changes in between.
    TapAt(button);
    TapAt(button);
    RunSeconds(1);
    EXPECT_FALSE(Gems().GetMainPanel()->IsShowing());
    EXPECT_TRUE(Record().GetSilverClaimed());
    EXPECT_FALSE(Record().GetGoldClaimed());
    EXPECT_EQ(Coins(), coins + 50);
    GoHome();
    // Checked again after the return home, where a second payment that came late would show.
    EXPECT_EQ(Coins(), coins + 50);
}

TEST_F(GemChallengeTest, TheButtonFliesOnlyTheNewGemsAndNotOntoAFullBar)
{
    JoinAtHome();
    // The results screen's button flies the gems when there is one, the home screen's otherwise.
    const auto fly = [] {
        // Asks each button to animate and keeps the labels of those whose animation is still
        // running. An empty list means that no gems took flight.
        std::vector<std::string> labels;
        for (const Ref<GemChallengeHomeButton>& button : World::FindAll<GemChallengeHomeButton>(Inactive::Include))
            if (!button->AnimateSynchronous().IsDone())
                labels.push_back(button->Owner()
                                     ->GetInChildren<CollectedItemAnimationHomeScreen>(Inactive::Include)
                                     ->Owner()
                                     ->GetInChildren<Ui::Label>(Inactive::Include)
                                     ->Text());
        return labels;
    };
    // Gems collected with true are not left for the button to fly, those with false are. Of the
    // five held, the label therefore names only the last three.
    Gems().CollectGems(2, true);
    Gems().CollectGems(3, false);
    EXPECT_EQ(fly(), std::vector<std::string>{"+3"});

    // A claim drops a flight still waiting.
    Gems().CollectGems(1, false);
    Gems().UpdateView(true, true);
    EXPECT_TRUE(fly().empty());

    // A bar that was already full stays as it is: its gems wait for the claim.
    Gems().CollectGems(Bronze(), true);
    // Confirms that the bar is full before the next gem arrives, as the missing flight is owed to
    // that.
    ASSERT_TRUE(Gems().ShouldShowForGift());
    Gems().CollectGems(1, false);
    EXPECT_TRUE(fly().empty());
}

TEST_F(GemChallengeTest, AGoldChestCutShortByAKillHasPaidAndEndedTheWeek)
{
    EarlierLaunch([&] {
        JoinAtHome();
        Record().SetBronzeClaimed(true);
        Record().SetSilverClaimed(true);
        Gems().CollectGems(Bronze() + Silver() + Gold(), true);
    });
    EarlierLaunch(
        [&] {
            LaunchGame();
            GoHome();
            // Preferences carry the amounts over the kill to the launch that compares them.
            Prefs::SetInt("coins-before-gold", Coins());
            Tap("GemButton");
            Until("ChestScene");
            // The goods and the end of the week are stored before the chest opens.
            Prefs::SetInt("coins-after-gold", Coins());
            RunFrames(2);
        },
        Ending::Kill);

    LaunchGame();
    GoHome();
    EXPECT_GT(Prefs::GetInt("coins-after-gold"), Prefs::GetInt("coins-before-gold"));
    // The same amount as just before the kill: the relaunch has neither lost the payment nor made
    // it again.
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-after-gold"));
    EXPECT_TRUE(Record().GetGoldClaimed());
    EXPECT_TRUE(Record().GetIsCompleted());
    // Completed and expired are separate ends of a week, and winning the gold chest must leave
    // only the first one set.
    EXPECT_FALSE(Record().GetIsExpired());
    EXPECT_FALSE(Gems().ShouldShowForGift());
}

TEST_F(GemChallengeTest, AWeekCompletedWithItsGoldChestGivesWayToTheNextWeek)
{
    // The weeks follow one another without a gap between them, through a relaunch and in a game left running.
    EarlierLaunch([&] {
        JoinAtHome();
        CompleteTheWeek();
    });
    // Seven days on from any moment of one week is the same moment of the next, so the relaunch
    // falls in a new week.
    StayAway(TimeSpan::FromDays(7));
    LaunchGame();
    GoHome();
    EXPECT_FALSE(Record().GetIsCompleted());
    EXPECT_FALSE(Record().GetGoldClaimed());
    EXPECT_EQ(Gems().TokensHeld(), 0);
    EXPECT_TRUE(Gems().IsActive());

    // The same turn of the week without a relaunch: the game stays open while the clock passes
    // into Monday.
    CompleteTheWeek();
    SkipTo(DayOfWeek::Monday, TimeSpan::FromMinutes(1));
    RunFrames(3);
    EXPECT_FALSE(Record().GetIsCompleted());
    EXPECT_EQ(Gems().TokensHeld(), 0);
    // The new week has to be joined afresh, so the activator is offered and not the main panel.
    EXPECT_EQ(Gems().HandlePopupToShow(), Gems().GetActivatorPanel());
}

TEST_F(GemChallengeTest, TheFirstLevelsOfTheWeekGetTwoGemsUnlessTheTableNeverGivesThatMany)
{
    JoinAtHome();
    // The minimum applies up to this level, so the current one must not be past it for the next
    // checks to mean anything.
    ASSERT_GE(Record().GetLevelToKeepForcingMinimumTokens(), Hub().GlobalLevelIndex());
    AmountProbability& table = Settings().gemsAmountProbability;
    // The chances make the draw always 0, so a result of 2 comes from the minimum. The entry for 5
    // can't be drawn, but it shows that the table reaches two gems.
    table.probabilities = {{.amount = 0, .chance = 1}, {.amount = 5, .chance = 0}};
    ASSERT_EQ(Gems().GetCollectablesGameplayData().size(), 1u);
    EXPECT_EQ(Gems().GetCollectablesGameplayData()[0].AmountToInstantiate, 2);

    // Now the largest amount in the table is 1, which caps the minimum of two.
    table.probabilities = {{.amount = 0, .chance = 1}, {.amount = 1, .chance = 0}};
    EXPECT_EQ(Gems().GetCollectablesGameplayData()[0].AmountToInstantiate, 1);

    // With the limit one level behind the player, the minimum no longer applies and the drawn 0
    // stands.
    Record().SetLevelToKeepForcingMinimumTokens(Hub().GlobalLevelIndex() - 1);
    EXPECT_EQ(Gems().GetCollectablesGameplayData()[0].AmountToInstantiate, 0);

    // Without the online clock a level holds no gems.
    AppTime::Get()->DebugInternetOff(true);
    EXPECT_TRUE(Gems().GetCollectablesGameplayData().empty());
}

TEST_F(GemChallengeTest, AWeekThatEndsBeforeTheGoldChestIsReportedAndStartsAnew)
{
    EarlierLaunch([&] {
        JoinAtHome();
        Gems().CollectGems(3, true);
        // The end time is stored as text and read back as a 64-bit number in the next launch.
        Prefs::SetString("first-week-end", ToText(Record().GetEventEndTime()));
    });
    StayAway(TimeSpan::FromDays(8));
    LaunchGame();
    GoHome();
    // The old week has been ended and the new one is offered anew.
    EXPECT_GT(Record().GetEventEndTime(), std::stoll(Prefs::GetString("first-week-end")));
    // Unclaimed gems do not carry over into the new week.
    EXPECT_EQ(Record().GetTokensHeld(), 0);
    EXPECT_FALSE(Record().GetBronzeClaimed());
    EXPECT_TRUE(Record().GetFirstTimeShowing());
    EXPECT_FALSE(Record().GetIsExpired());
}

}

}
