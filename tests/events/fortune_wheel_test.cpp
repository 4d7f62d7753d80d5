/*
 * Exercises a daily prize wheel, from its reward rules alone up to whole launches of the game.
 * Most tests launch to the home screen, rewrite the weights in the loaded settings so that the
 * outcome is known, spin by tap or through the generator, and then compare coins and the saved
 * record. Settings must therefore be changed after the launch and before the spin. The later tests
 * move the clock over midnight, kill the game in mid-spin or damage the saved dates, to show that
 * a spin pays and counts once and that a new day waits for a running spin.
 */
#include "../scenes/home_test.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "events/fortune_wheel/fortune_wheel.h"
#include "events/fortune_wheel/fortune_wheel_controller.h"
#include "events/fortune_wheel/fortune_wheel_data_manager.h"
#include "events/fortune_wheel/fortune_wheel_home_button.h"
#include "events/fortune_wheel/fortune_wheel_piece.h"
#include "events/fortune_wheel/fortune_wheel_pointer_animation.h"
#include "events/fortune_wheel/fortune_wheel_properties.h"
#include "events/fortune_wheel/fortune_wheel_view_main.h"
#include "kit/palette.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/rewards/reward_view.h"
#include "runtime/format.h"
#include "support/log_recorder.h"
#include "support/stored_member.h"

#include <cmath>
#include <numbers>
#include <set>

namespace Tumbletile
{

namespace
{

BaseReward Coins(int amount)
{
    return BaseReward::Counted("coins", amount);
}

TEST(FortuneWheelRules, ASlotPaysItsIncreasedRewardsInTurnAndThenKeepsTheLast)
{
    const FortuneWheelSlotReward slot = {.baseReward = Coins(10), .increasedRewards = {Coins(20), Coins(30)}};
    // The number is how often the slot has paid before. 0 gives the base reward, 1 and 2 the two
    // increased ones, and 3 and 9 lie past the list, so they stay at its last entry, 30.
    for (const auto& [times, amount] : std::vector<std::pair<int, int>>{{0, 10}, {1, 20}, {2, 30}, {3, 30}, {9, 30}})
        EXPECT_EQ(slot.RewardAfter(times).First().rewardAmount, amount) << times;
}

TEST(FortuneWheelRules, AWheelHasExactlyOneChest)
{
    FortuneWheelConfiguration configuration = {.forWheelSlots = {{}, {}}};
    // Having no chest is an error when the index is asked for, while a second chest is caught by
    // the validation.
    EXPECT_THROW(configuration.GetChestIndex(), Exception);
    configuration.forWheelSlots[1].isChestReward = true;
    EXPECT_EQ(configuration.GetChestIndex(), 1);
    configuration.forWheelSlots[0].isChestReward = true;
    EXPECT_THROW(configuration.OnValidate(), Exception);
}

class FortuneWheelTest : public HomeTest
{
protected:
    static FortuneWheelController& Wheel() { return *FortuneWheelController::Get(); }
    static FortuneWheel& Generator() { return Wheel().MainPanel().Generator(); }
    // Hands out the loaded settings by reference, not a copy, so what a test writes here is what
    // the running wheel draws from and pays.
    static FortuneWheelProperties& Settings()
    {
        return *GameConfiguration::Get().fortuneWheelProperties.As<FortuneWheelProperties>();
    }
    // Inside the fixture this name hides the free function that builds a coin reward, which is why
    // the tests below call BaseReward::Counted instead.
    static int Coins() { return Hub().GetInventoryAmountOf("coins"); }
    static bool AttentionShown() { return World::Find<FortuneWheelHomeButton>()->ShowsAttention(); }
    // Gives an empty reference when no such button is found, so a caller that goes on to use it
    // should check it first.
    static Ref<Ui::Button> SpinButton()
    {
        for (const Ref<Ui::Button>& candidate : World::FindAll<Ui::Button>())
            if (candidate->Owner()->Name() == "SpinButton")
                return candidate;
        return {};
    }

    // Sets the weight of each slot for one spin of the day, counted from 0. Slots beyond the end
    // of the list lose their entry for that spin, so {1} leaves the first slot as the only one
    // with a weight.
    static void SetWeights(int spin, const std::vector<int>& weights)
    {
        auto& slots = Settings().configuration.forWheelSlots;
        for (std::size_t slot = 0; slot < slots.size(); ++slot)
        {
            if (slot < weights.size())
                slots[slot].Spins[spin] = weights[slot];
            else
                slots[slot].Spins.erase(spin);
        }
    }
};

TEST_F(FortuneWheelTest, DrawsByTheSpinsWeightsAndAfterTheChestByTheReplacementOnes)
{
    LaunchAtHome(40);
    const int chest = Settings().GetChestIndex();
    Generator().SetCurrentSpin(0, false);
    // With no weight above zero there is nothing to choose by, and the draw falls back to the
    // first slot.
    SetWeights(0, {0, 0});
    EXPECT_EQ(Generator().GetNextIndexReward(), 0);

    // Zeros up to the chest and a weight on it alone: a chest at index 3 would give {0, 0, 0, 5},
    // so the draw has one possible result.
    std::vector<int> onlyChest(chest + 1, 0);
    onlyChest[chest] = 5;
    SetWeights(0, onlyChest);
    EXPECT_EQ(Generator().GetNextIndexReward(), chest);
    // Once the chest has been drawn, the weights by spin no longer count. The replacement weights
    // are cleared for all slots and then set for slot 2 alone, so a draw of 2 can't come from the
    // old table, which still favours the chest.
    ASSERT_TRUE(Generator().UseVipOrChestGrantedProbability());
    for (auto& slot : Settings().configuration.forWheelSlots)
        slot.vipOrChestGrantedProbability.slotProbability = 0;
    Settings().configuration.forWheelSlots[2].vipOrChestGrantedProbability.slotProbability = 1;
    EXPECT_EQ(Generator().GetNextIndexReward(), 2);
}

TEST_F(FortuneWheelTest, TheDaysFreeSpinComesFirstAndASlotWonAgainPaysItsGrownReward)
{
    LaunchAtHome(40);
    // Only the first slot, twenty coins and then thirty, can come out.
    SetWeights(0, {1});
    // Weights are kept per spin, so the second spin needs its own entry to land on the same slot.
    SetWeights(1, {1});
    // The sums below rest on these configured values; if the configuration changes, the test stops
    // here and not at a puzzling coin count.
    ASSERT_EQ(Settings().slotRewards[0].baseReward.First().rewardAmount, 20);
    ASSERT_EQ(Settings().slotRewards[0].increasedRewards[0].First().rewardAmount, 30);
    ASSERT_EQ(Settings().configuration.freeSpinsPerDay, 1);
    EXPECT_TRUE(AttentionShown());

    const int coins = Coins();
    Tap("FortuneWheelButton");
    Tap("SpinButton");
    RunSeconds(16);
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_FALSE(AttentionShown());

    // The second spin of the day waits for a video.
    Tap("SpinButton");
    // The tap alone must not turn the wheel. The test then starts the spin through the generator,
    // which passes over the video. The slot has paid once by then, so it gives its first increased
    // reward: 20 + 30 in all.
    RunFrames(1);
    EXPECT_FALSE(Generator().IsSpinning());
    Generator().SpinWheel();
    RunSeconds(16);
    EXPECT_EQ(Coins(), coins + 20 + 30);
}

/// The wheel of each seed draws other slots in turn.
class FortuneWheelRestTest : public FortuneWheelTest, public testing::WithParamInterface<int>
{
protected:
    /// Where the pointer stands on the disc, in degrees clockwise from the disc's top.
    static float PointerOnTheDisc()
    {
        // Taking the pointer into the disc's own space makes the result follow the disc's turn,
        // though the pointer itself is fixed elsewhere in the scene.
        const Ref<SceneObject> disc = World::Find<FortuneWheelPiece>()->Owner()->Parent();
        const Vector3 pointer =
            disc->InverseTransformPoint(World::Find<FortuneWheelWofPointerAnimation>()->Owner()->Position());
        // With x given before y the angle is zero at the top and grows clockwise. A pointer at (1,
        // 0) gives 90 degrees; one at (-1, 0) gives -90, which is moved up to 270 to keep the
        // result from 0 to 360.
        const float degrees = std::atan2(pointer.x, pointer.y) * 180 / std::numbers::pi_v<float>;
        return degrees < 0 ? degrees + 360 : degrees;
    }

    /// The text of the reward shown nearest the pointer.
    static std::string RewardUnderThePointer()
    {
        const Vector3 pointer = World::Find<FortuneWheelWofPointerAnimation>()->Owner()->Position();
        Ref<RewardView> nearest;
        for (const Ref<RewardView>& view : World::FindAll<RewardView>())
        {
            // Reward views also occur elsewhere in the scene tree; those whose parent has another
            // name would spoil the search for the nearest.
            if (view->Owner()->Parent()->Name() != "Rewards")
                continue;
            if (!nearest ||
                Distance(view->Owner()->Position(), pointer) < Distance(nearest->Owner()->Position(), pointer))
                nearest = view;
        }
        return nearest ? nearest->ItemAmount()->Text() : "";
    }
};

TEST_P(FortuneWheelRestTest, TheWheelComesToRestWithThePaidSlotUnderThePointer)
{
    // The seed has to be set before the launch to govern the draws that follow.
    Options().seed = GetParam();
    LaunchAtHome(40);
    // Each slot but the chest pays coins of its own amount, and any of them can come out of each spin of the day.
    FortuneWheelProperties& settings = Settings();
    const int chest = settings.GetChestIndex();
    // The reward list has no entry for the chest, hence one slot more than rewards. Past the chest
    // the reward index lags one behind the slot: with the chest at 3, slot 4 takes reward 3 and
    // pays 10 * (4 + 1) = 50.
    const int slots = static_cast<int>(settings.slotRewards.size()) + 1;
    std::map<int, int> slotOfAmount;
    for (int slot = 0, reward = 0; slot < slots; ++slot)
    {
        if (slot == chest)
            continue;
        const int amount = 10 * (slot + 1);
        // Without increased rewards a slot pays the same amount each time it is won, so the coins
        // gained name the slot even on a repeat.
        settings.slotRewards.at(reward++) = {.baseReward = BaseReward::Counted("coins", amount),
                                             .increasedRewards = {}};
        slotOfAmount[amount] = slot;
    }
    std::vector<int> weights(slots, 1);
    weights.at(chest) = 0;
    for (int spin = 0; spin < settings.configuration.maxSpinsPerDay; ++spin)
        SetWeights(spin, weights);
    // The rewards were changed after the launch, so the panel is set up again before it opens.
    Wheel().MainPanel().Reset();
    Tap("FortuneWheelButton");
    RunSeconds(2);

    int drawn = -1;
    // The slot announced by the generator and the slot worked out from the coins are found
    // separately, so a mismatch between drawing and paying shows up.
    Generator().OnWillGiveRewardWithIndexEvent.Add([&](int slot) { drawn = slot; });
    const float slotWidth = 360.0f / static_cast<float>(slots);
    std::set<int> seen;
    for (int spin = 0; spin < settings.configuration.maxSpinsPerDay; ++spin)
    {
        SCOPED_TRACE("spin " + std::to_string(spin));
        const int coins = Coins();
        // Called directly, so that spins after the free one need no video.
        Generator().SpinWheel();
        RunSeconds(1);
        ASSERT_TRUE(Generator().IsSpinning());
        RunUntil([] { return !Generator().IsSpinning(); }, "the wheel to stop");
        RunSeconds(1);

        const int paid = Coins() - coins;
        ASSERT_TRUE(slotOfAmount.contains(paid)) << paid;
        const int slot = slotOfAmount.at(paid);
        EXPECT_EQ(drawn, slot);
        seen.insert(slot);
        // At rest the pointer stands on the middle of the paid slot, and over the reward it shows.
        const float pointer = PointerOnTheDisc();
        // Slots run clockwise from the top in equal widths. With eight slots each is 45 degrees
        // wide and slot 2 covers 90 to 135, so the pointer should rest within half a degree of
        // 112.5.
        EXPECT_EQ(static_cast<int>(pointer / slotWidth), slot) << pointer;
        EXPECT_NEAR(pointer, (static_cast<float>(slot) + 0.5f) * slotWidth, 0.5f);
        EXPECT_EQ(RewardUnderThePointer(), Hub().GetAmountForRewardFormattedText(BaseReward::Counted("coins", paid)));
    }
    // If each spin ended on one slot, the checks above would pass even for a wheel that always
    // stops in the same place.
    EXPECT_GE(seen.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FortuneWheelRestTest, testing::Values(1, 7, 23));

TEST_F(FortuneWheelTest, TheButtonAndTheStarsFollowTheSpinsLeftToday)
{
    LaunchAtHome(40);
    Tap("FortuneWheelButton");
    const FortuneWheelConfiguration& configuration = Settings().configuration;
    std::vector<Ref<Ui::Toggle>> stars;
    // Switched-off objects are searched too, so the count below covers stars that are not active
    // at the moment.
    for (const Ref<Ui::Toggle>& toggle : World::FindAll<Ui::Toggle>(Inactive::Include))
        if (toggle->Owner()->Name() == "SpinLeft")
            stars.push_back(toggle);
    ASSERT_EQ(std::ssize(stars), configuration.maxSpinsPerDay);
    const Ref<Ui::Button> spin = SpinButton();
    ASSERT_TRUE(spin);

    // Runs one past the last spin on purpose: when all are made the button must be off. Stars go
    // out from the end: with three spins and one made, stars 0 and 1 stay lit and star 2 is dark.
    for (int made = 0; made <= configuration.maxSpinsPerDay; ++made)
    {
        Generator().SetCurrentSpin(made, false);
        Generator().SetupButton();
        EXPECT_EQ(spin->Interactable(), made < configuration.maxSpinsPerDay) << made;
        // Its label's look says so too.
        const Tone look = made < configuration.maxSpinsPerDay ? Tone::Go : Tone::Muted;
        EXPECT_EQ(spin->Owner()->GetInChildren<Ui::Label>()->GetPaint().outlineColor, Kit::ShadesOf(look).edge) << made;
        for (int star = 0; star < std::ssize(stars); ++star)
            EXPECT_EQ(stars[star]->IsOn(), star < configuration.maxSpinsPerDay - made) << made << " " << star;
    }
}

TEST_F(FortuneWheelTest, TheWheelOpensByItselfOnceADay)
{
    LaunchAtHome(40);
    // The launch has used up the day's showing, so there is no panel to show until the clock has
    // moved on by a day.
    EXPECT_FALSE(Wheel().HandlePopupToShow());
    Skip(24 * 3600);
    // The day change is reported by hand after the clock has been moved, and a few frames let the
    // work that follows it run.
    Wheel().OnDayChanged(DateTime());
    RunFrames(3);
    EXPECT_EQ(Wheel().HandlePopupToShow(), Wheel().GetMainPanel());
}

TEST_F(FortuneWheelTest, APaidSpinHoldsBackTheNewDaysResetUntilItEnds)
{
    LaunchAtHome(40);
    Wheel().SetCurrentSpin(1);
    // Records the free spin as collected today, to match the spin count set just above.
    Wheel().Record().SetLastTimeTokenCollected(AppTime::Get()->CurrentDateTime().Ticks());
    Wheel().MainPanel().SetWaitForUpdates(true);
    Skip(24 * 3600);
    Wheel().OnDayChanged(DateTime());
    RunFrames(3);
    // The new day is known but must wait. Once the hold is released the reset comes by itself,
    // with no second report of the day change.
    EXPECT_EQ(Wheel().Record().GetCurrentSpin(), 1);
    Wheel().MainPanel().SetWaitForUpdates(false);
    RunFrames(3);
    EXPECT_EQ(Wheel().Record().GetCurrentSpin(), 0);
}

TEST_F(FortuneWheelTest, ASpinBegunBeforeMidnightPaysAsBegunAndTheNewDayStartsWhenItEnds)
{
    LaunchAtHome(40);
    // Only the first slot, twenty coins and then thirty, can come out.
    SetWeights(0, {1});
    SetWeights(1, {1});
    // Run after each of the two midnights. Besides the spin count, the count of wins must be back
    // at zero, or the first slot would still offer its grown reward and not the 20 coins.
    const auto newDayHasBegun = [&] {
        EXPECT_FALSE(Generator().IsSpinning());
        EXPECT_EQ(Wheel().Record().GetCurrentSpin(), 0);
        EXPECT_EQ(Wheel().Record().NoOfTimesRewardCollected(0), 0);
        EXPECT_EQ(Wheel().MainPanel().RewardsToGive().at(0).First().rewardAmount, 20);
        EXPECT_TRUE(Wheel().HasAvailableFreeSpins());
        // The panel was open when the day began: that was the day's showing.
        EXPECT_FALSE(Wheel().HandlePopupToShow());
    };
    Tap("FortuneWheelButton");

    // The day's free spin, a few seconds before midnight: the day turns while the wheel does.
    SkipTo(DayOfWeek::Wednesday, TimeSpan::FromSeconds(24 * 3600 - 5));
    int coins = Coins();
    Tap("SpinButton");
    // The clock stood at 23:59:55, so eight seconds carry it past midnight while the wheel is
    // still turning.
    RunSeconds(8);
    // The wheel turns on with the day it began in: paid, counted, and no spin to be had until it stops.
    ASSERT_TRUE(Generator().IsSpinning());
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_EQ(Wheel().Record().GetCurrentSpin(), 1);
    EXPECT_FALSE(SpinButton()->Interactable());
    // The new day begins in the frame in which the wheel stops, before a tap can begin a spin on the old day's slots.
    RunUntil([] { return !Generator().IsSpinning(); }, "the wheel to stop");
    // The coins were paid during the turn, so the stop must add none. No frames are run between
    // the stop and the checks, as a delay there would hide a late reset.
    EXPECT_EQ(Coins(), coins + 20);
    newDayHasBegun();

    // On the last day of the week, its free spin, and then a paid one whose video ends in the next week: it pays the
    // slot's grown reward of the day on which it was begun.
    SkipTo(DayOfWeek::Saturday, TimeSpan::FromHours(23));
    RunFrames(2);
    coins = Coins();
    Tap("SpinButton");
    RunSeconds(16);
    // The free spin is over, so the clock can go to five seconds before the week's end. The next
    // tap starts the video, and the ten seconds spent in it cross midnight before the spin itself
    // begins.
    SkipTo(DayOfWeek::Saturday, TimeSpan::FromSeconds(24 * 3600 - 5));
    Tap("SpinButton");
    Until("FinishAd");
    RunSeconds(10);
    Tap("FinishAd");
    RunSeconds(16);
    EXPECT_EQ(Coins(), coins + 20 + 30);
    newDayHasBegun();
    // More than six days left can only belong to the new week, since the old one was within
    // seconds of its end.
    EXPECT_GT(Wheel().TimeUntilEndOfEvent(), TimeSpan::FromDays(6));
}

TEST_F(FortuneWheelTest, AVideoClosedEarlyLetsTheNextDayBeginWithItsFreeSpin)
{
    LaunchAtHome(40);
    // Only the first slot can come out: twenty coins on a day's first spin.
    SetWeights(0, {1});
    SetWeights(1, {1});
    Tap("FortuneWheelButton");
    Tap("SpinButton");
    RunUntil([] { return !Generator().IsSpinning(); }, "the free spin to end");
    // Taken after the free spin has paid, so the final sum shows both that the abandoned video
    // paid nothing and that the new day pays 20 rather than 30.
    const int coins = Coins();
    Tap("SpinButton");
    Tap("CloseAd");
    Gone("CloseAd");
    RunFrames(2);
    EXPECT_FALSE(Generator().IsSpinning());
    EXPECT_TRUE(SpinButton()->Interactable()) << "the paid spin can be tried again";

    // With the panel still open, midnight gives the new day its spins.
    SkipTo(DayOfWeek::Thursday, TimeSpan::FromSeconds(5));
    RunSeconds(1);
    EXPECT_EQ(Wheel().Record().GetCurrentSpin(), 0);
    EXPECT_TRUE(Wheel().HasAvailableFreeSpins());
    Tap("SpinButton");
    RunFrames(2);
    EXPECT_TRUE(Generator().IsSpinning()) << "free, with no video";
    RunUntil([] { return !Generator().IsSpinning(); }, "the spin to end");
    EXPECT_EQ(Coins(), coins + 20) << "the new day's reward, not the grown one";
}

TEST_F(FortuneWheelTest, ASpinCutShortByAKillHasPaidAndCountedOnce)
{
    EarlierLaunch([&] { LaunchAtHome(40); });
    EarlierLaunch(
        [&] {
            LaunchGame();
            GoHome();
            Prefs::SetInt("coins-before-spin", Coins());
            Tap("FortuneWheelButton");
            Tap("SpinButton");
            RunSeconds(3);
            // Keeps a copy of the record as saved in mid-spin, for the next launch to compare.
            // Local variables could serve within one launch, but stored preferences are what the
            // killed game leaves behind.
            Prefs::SetString("spin-record", Prefs::GetString(FortuneWheelDataManager::KEY_FOR_SAVE));
            RunFrames(2);
        },
        Ending::Kill);

    LaunchGame();
    GoHome();
    EXPECT_EQ(Wheel().Record().GetCurrentSpin(), 1);
    // An unchanged record means the relaunch neither finished the spin a second time nor took it
    // back.
    EXPECT_EQ(Prefs::GetString(FortuneWheelDataManager::KEY_FOR_SAVE), Prefs::GetString("spin-record"));
    int counted = 0;
    // The loop includes the size itself, because the chest adds one slot to those in the reward
    // list.
    for (int slot = 0; slot <= static_cast<int>(Settings().slotRewards.size()); ++slot)
        counted += Wheel().Record().NoOfTimesRewardCollected(slot);
    EXPECT_EQ(counted, 1);
    EXPECT_FALSE(Wheel().HasAvailableFreeSpins());
}

/// A stored date of the wheel's day that no clock could have written.
class FortuneWheelDamagedDateTest : public FortuneWheelTest, public testing::WithParamInterface<DamagedMember>
{
};

TEST_P(FortuneWheelDamagedDateTest, IsReportedOnceAndGivesNoSecondFreeSpinNorOpensAgainToday)
{
    Options().launch.config = GetParam().edition;
    EarlierLaunch([&] {
        LaunchAtHome(40);
        Tap("FortuneWheelButton");
        Tap("SpinButton");
        RunSeconds(16);
        // The free spin must be gone before the date is damaged, or the later checks would prove
        // nothing.
        ASSERT_FALSE(Wheel().HasAvailableFreeSpins());
    });
    StayAway(TimeSpan::FromHours(1));
    OpenData();
    // Changes one member of the saved record between two launches, leaving the rest as the game
    // wrote it.
    SetStoredMember(FortuneWheelDataManager::KEY_FOR_SAVE, GetParam().member, GetParam().value);
    // Has to exist before the launch, since the damage is reported while the record is loaded.
    const LogRecorder log;
    Prefs::SetInt(UserData::Data::GameDataCacheKey, 40);
    LaunchGame();
    RunUntil([] { return FortuneWheelController::Get() && FortuneWheelController::Get()->Initialised(); }, "the wheel");
    // It opened by itself earlier today: it is neither due nor open.
    EXPECT_FALSE(Wheel().GetDataManager()->GetFirstTimeShowing() || Shows("FortuneWheelPanel"));
    GoHome();
    EXPECT_EQ(log.Count("FORTUNE_WHEEL_SAVE_KEY is damaged"), 1);
    // The spin count survives the bad date, and with it the fact that today's free spin is used.
    EXPECT_EQ(Wheel().Record().GetCurrentSpin(), 1);
    EXPECT_FALSE(Wheel().HasAvailableFreeSpins());
    EXPECT_FALSE(AttentionShown());
    EXPECT_TRUE(Wheel().IsEventPeriodActive());
}

INSTANTIATE_TEST_SUITE_P(Members, FortuneWheelDamagedDateTest,
                         testing::ValuesIn(DamagedMembers({"LastTimeShown", "EventEndTime", "LastTimeTokenCollected"},
                                                          {-1, -5})),
                         NameOfDamagedMember);

TEST_F(FortuneWheelTest, ASpinThatEndsEarlyGivesBackTheCloseButtonAndTheDailyReset)
{
    LaunchAtHome(40);
    Tap("FortuneWheelButton");
    Tap("SpinButton");
    RunSeconds(2);
    ASSERT_TRUE(Generator().IsSpinning());
    // A paid spin holds back the daily reset until it has ended.
    Wheel().MainPanel().SetWaitForUpdates(true);
    // Switching the panel off stops the spin in the middle, so the usual end of a spin is not what
    // clears the hold.
    Wheel().GetMainPanel()->Owner()->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(Generator().IsSpinning());

    Wheel().GetMainPanel()->Owner()->SetActive(true);
    // A hold left in place here would keep the next day's reset waiting, which the skip below
    // confirms does not happen.
    EXPECT_TRUE(Wheel().MainPanel().WaitForUpdates().IsDone());
    Skip(24 * 3600);
    Wheel().OnDayChanged(DateTime());
    RunFrames(3);
    EXPECT_EQ(Wheel().Record().GetCurrentSpin(), 0);
}

}

}
