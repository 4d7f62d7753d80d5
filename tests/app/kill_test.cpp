/*
 * Checks that a kill in the middle of a purchase, prize or claim leaves the player's goods and the
 * record of progress in agreement. A journey sets up its state and plays; from its call to
 * `KeepSaves` on, the stored files are copied whenever a frame changes what is watched.
 * `KeptSaves` gathers the copies in order, and the game is launched again from each of them.
 * `KillThroughout` does this with a check on the running game, while tests that must read the
 * stored record before a launch loop over the saves themselves. What a check needs to know from
 * before the kill is put in `Prefs`, because only stored values travel with a copy.
 */
#include "../challenges/tournament_test.h"
#include "challenges/chests/chest_challenge_data_manager.h"
#include "challenges/daily/daily_reward_data_manager.h"
#include "challenges/daily/multiple_daily_rewards.h"
#include "engine/storage/data_folder.h"
#include "events/car_race/car_race_controller.h"
#include "events/car_race/car_race_data_manager.h"
#include "events/car_race/car_race_properties.h"
#include "events/fortune_wheel/fortune_wheel_controller.h"
#include "events/fortune_wheel/fortune_wheel_data_manager.h"
#include "events/fortune_wheel/fortune_wheel_properties.h"
#include "events/gem_challenge/gem_challenge_controller.h"
#include "events/gem_challenge/gem_challenge_data_manager.h"
#include "events/gem_challenge/gem_challenge_properties.h"
#include "events/renovate/renovate_controller.h"
#include "events/renovate/renovate_data_manager.h"
#include "events/river/river_adventure_controller.h"
#include "events/river/river_adventure_data_manager.h"
#include "events/river/river_adventure_views.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/lives_bank/lives_bank_controller.h"
#include "metagame/startup/duri_radi_durozav_controller.h"
#include "metagame/storage/stored_json.h"
#include "runtime/format.h"
#include "runtime/json.h"
#include "scenes/store/coin_video_allowance.h"
#include "scenes/store/need_more_coins_panel.h"
#include "store/endless_sale/endless_sale_data_manager.h"
#include "store/no_ads/no_ads_data_manager.h"
#include "store/pick_one_sale/pick_one_data_manager.h"
#include "store/puzzle_sale/puzzle_sale_data_manager.h"
#include "store/store_test.h"
#include "store/vip/vip.h"
#include "support/game_journals.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Tumbletile
{
namespace
{

constexpr int Level = 22;
// The balance of a launch that sets no amount of its own. The checks add the expected gain to it,
// so a change of the starting balance is followed here alone.
constexpr int StartingCoins = 500;

// The path is relative to the data folder, for example "saves/0". Both the copying and the
// gathering go through it, and the numbers must run from 0 without a gap, since the gathering
// stops at the first folder that is missing.
std::string FolderOfSave(int index)
{
    return Format("saves/{0}", index);
}

/// The stored values that say what the player has and has paid for.
std::string Possessions()
{
    // The billing record is read through `GetRecord`, apart from the keyed values below. While
    // there is none it adds nothing, so the first charge changes the text.
    std::string text = Prefs::GetRecord("billing").value_or("");
    for (const std::string& key : Prefs::Keys())
    {
        // Inventory items are matched by their suffix, so a new kind of item is watched without a
        // change here. A new progress key has to be added to the list or passed to `KeepSaves` as
        // a record.
        if (key.ends_with("_InventoryItem") || key == UserData::Data::GameDataCacheKey ||
            key == DataManager::LevelIsActiveKey || key == ChestChallengeDataManager::DATA_CACHE_KEY ||
            key == DailyRewardDataManager::KEY_FOR_SAVE || key == MultipleDailyRewards::MultipleDailyRewardsSaveKey ||
            key == TournamentDataManager::SAVE_KEY)
            text += *Prefs::Describe(key);
    }
    return text;
}

/// From now on, copies the files that a kill would leave behind, after each frame that changes the possessions or one
/// of the `records`, so that a step stored apart from the goods, before or after them, leaves a save of its own.
void KeepSaves(std::vector<std::string> records = {})
{
    // The callback carries its own state: `count` numbers the next folder, and `kept` is the text
    // at the last copy. As `kept` starts empty, the first frame that finds anything watched is
    // copied too, and becomes the baseline that the tests expect as their first save.
    const auto keep = [records = std::move(records), count = 0, kept = std::string()]() mutable {
        std::string now = Possessions();
        // A record that does not exist yet adds nothing, and its first appearance then counts as a
        // change.
        for (const std::string& key : records)
            now += Prefs::Describe(key).value_or("");
        // `exchange` stores the new text and hands back the old one for the comparison. Frames
        // that read A, A, B, B therefore leave two saves, one at the first A and one at the first
        // B.
        if (std::exchange(kept, now) != now)
        {
            // With write-ahead logging, committed values can still sit in the `-wal` file and not
            // in the database. Copying the database alone could lose the latest frames, so the two
            // are copied as a pair into one folder.
            for (const std::string name : {"prefs.db", "prefs.db-wal"})
            {
                const std::string copy = DataFolder::PathOf(FolderOfSave(count) + "/" + name);
                std::filesystem::create_directories(std::filesystem::path(copy).parent_path());
                // Without options `copy_file` fails if the target exists. A journey must therefore
                // call `KeepSaves` only once, as a second callback would begin again at folder 0.
                std::filesystem::copy_file(DataFolder::PathOf(name), copy);
            }
            ++count;
        }
    };
    // The text comes from `Prefs` and the copies from the disk, so both have to stand at the same
    // frame. That is why the callback belongs to the commit phase and not to an earlier one.
    World::On(FramePhase::Commit).Add(keep);
}

/// A frame is stored whole or not at all, so a kill at any moment of a journey leaves one of a few saves. These tests
/// launch the game from every one of them.
class KillTest : public StoreTest
{
protected:
    /// Today's daily gift has been seen, so that nothing claims it on the way home.
    void LaunchAtHomeWithTodaysGiftSeen(int level)
    {
        // The data has to be open before the record can be written, and the record has to be in
        // place before the launch, which reads it.
        OpenData();
        // The time is the start of the day on the test's clock, so a test that moves
        // `Options().now` must do it before this call. The doubled braces come out of `Format` as
        // single ones.
        Prefs::SetString(
            DailyRewardDataManager::KEY_FOR_SAVE,
            Format(R"({{"LastTimeShown": {0}, "FirstTimeShowing": false}})", Options().now.Date().Ticks()));
        LaunchAtHome(level);
    }

    /// Makes the journey, which calls `KeepSaves`, and is killed at its end. Gives the folders of the saves.
    std::vector<std::string> KeptSaves(const std::function<void()>& journey)
    {
        EarlierLaunch(journey, Ending::Kill);
        std::vector<std::string> saves;
        // The size of the list is also the next number to look for: with folders 0 and 1 present
        // it looks for 2, finds none and stops.
        while (DataFolder::Exists(FolderOfSave(std::ssize(saves))))
            saves.push_back(DataFolder::PathOf(FolderOfSave(std::ssize(saves))));
        return saves;
    }

    /// What is not consumable is handed back with the store's answer at a start.
    bool ChargedOnceTheStoreHasAnswered()
    {
        // The extra second after the store is ready leaves time for what it hands back to be
        // granted. A check made straight after the launch could find a charge whose goods have not
        // arrived yet.
        RunUntil(StoreUtility::IsReady, "the market");
        RunSeconds(1);
        return Prefs::GetRecord("billing").has_value();
    }

    /// `journey` calls `KeepSaves`. `isDone` checks the game as it is found on the home screen after a kill, and says
    /// whether the journey counts as made: it must not at the first save, and must at the last.
    void KillThroughout(const std::function<void()>& journey, const std::function<bool()>& isDone)
    {
        const std::vector<std::string> saves = KeptSaves(journey);
        // A single save would be both the first and the last, and would have to be done and not
        // done at once. Two saves also prove that the journey stored something after `KeepSaves`.
        ASSERT_GE(saves.size(), 2u);

        for (const std::string& save : saves)
        {
            SCOPED_TRACE(save);
            // Each launch gets a copy of its own, so what one relaunch claims or pays cannot be
            // seen by the next.
            Options().launch.dataPath = save;
            // The check runs inside the launch, while the relaunched game is still there to be
            // asked.
            EarlierLaunch([&] {
                Relaunch();
                const bool done = isDone();
                // Only the ends are known beforehand. A save between them may fall on either side
                // of the step, and there the expectations inside `isDone` do the work, by tying
                // the goods to the progress that was found.
                if (save == saves.front() || save == saves.back())
                    EXPECT_EQ(done, save == saves.back());
            });
        }
    }
};

TEST_F(KillTest, AWinAndTheChestThatItFillsCountOnce)
{
    const auto journey = [&] {
        OpenData();
        // Nine levels are already counted, so the single win of this journey fills the chest and
        // the win and the chest's prize have to be stored together.
        Prefs::SetString(ChestChallengeDataManager::DATA_CACHE_KEY,
                         R"({"currentChestLevels": 9, "lastLevelWhichOpenedLevelChest": 20})");
        LaunchAtHome(Level);
        PlayUntil([] { return Hub().LevelIsActive(); }, "the level");
        // The copies begin inside the level, so the first save is that of a game killed before the
        // level was won.
        KeepSaves();
        Play(1);
        GoHome();
    };
    KillThroughout(journey, [] {
        // The index moves from 22 to 23 with the win, and that alone decides what the other values
        // must be.
        const bool won = Hub().GlobalLevelIndex() == Level + 1;
        // A level cut short by the kill costs its life, which leaves 4 of 5, while a win leaves
        // all 5. Four lives next to a won level would show that the two were stored apart.
        EXPECT_EQ(Hub().LivesCount(), won ? 5 : 4);
        EXPECT_EQ(ChestChallengeDataManager::Get()->GetCurrentChestLevels(), won ? 0 : 9);
        // No two of the chest's prizes add up to a third.
        const std::vector<int> prizes = won ? std::vector{60, 100, 150} : std::vector{0};
        // The list is the subject and the gain is what it must contain: 0 without the win, and
        // exactly one of the three prizes with it. A chest paid twice would give a sum such as 160
        // or 120, which is not in the list.
        EXPECT_THAT(prizes, testing::Contains(Coins() - StartingCoins));
        return won;
    });
}

TEST_F(KillTest, AVideoForCoinsOnTheWayOutOfTheStoreIsPaidWithItsCount)
{
    const auto journey = [&] {
        Options().launch.config = GameConfig::Ad;
        LaunchWithMarket(Level);
        // With no coins at the start, the balance found later is what the video paid and nothing
        // else.
        SetAmount("coins", 0);
        RunSeconds(3);
        Tap("MoreCoins");
        RunSeconds(1);
        Tap("Close");
        Until("WatchForCoins");
        RunSeconds(1);
        // The offer is on the screen by now, so the first save is the moment before the video
        // starts.
        KeepSaves();
        Tap("WatchForCoins");
        Tap("FinishAd");
        RunSeconds(2);
    };
    KillThroughout(journey, [] {
        // Before the first video there may be no stored allowance, and a default one then stands
        // for none watched.
        const int watched =
            LoadStored<CoinVideoAllowance>(NeedMoreCoinsPanel::SaveKey).value_or(CoinVideoAllowance()).watchedVideos;
        // Coins stored ahead of the count would show here as 25 against 0, and a count stored
        // ahead of the coins as 0 against 25.
        EXPECT_EQ(Coins(), 25 * watched);
        return watched == 1;
    });
}

TEST_F(KillTest, APackIsGrantedExactlyWhenItIsCharged)
{
    const auto journey = [&] {
        LaunchWithMarket(Level);
        // Nothing has been bought yet, so the first save has no billing record and counts as not
        // charged.
        KeepSaves();
        Tap("StoreTab");
        Buy("Buy_coins_1");
        GoHome();
    };
    KillThroughout(journey, [] {
        // The billing record is the sign of the charge, and the balance must follow it: 500
        // without it, 800 with it. The test fails both for coins without a charge and for a charge
        // without coins.
        const bool charged = Prefs::GetRecord("billing").has_value();
        EXPECT_EQ(Coins(), StartingCoins + (charged ? 300 : 0));
        return charged;
    });
}

TEST_F(KillTest, APickOneOfferIsGrantedAndEndsTheSaleExactlyWhenItIsCharged)
{
    const auto journey = [&] {
        OpenData();
        Prefs::SetString(PickOneDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false})");
        LaunchWithMarket(40);
        KeepSaves();
        Tap("PickOneSaleButton");
        RunSeconds(1);
        Buy("PickOneOffer2");
        Gone("PickOneSalePanel");
        GoHome();
    };
    KillThroughout(journey, [this] {
        // Everything that the offer changes has to turn with the charge: the 2000 coins, the end
        // of the sale, and the button on the home screen. A button that stayed after the charge
        // would let the player pay for a finished sale.
        const bool charged = Prefs::GetRecord("billing").has_value();
        EXPECT_EQ(Coins(), StartingCoins + (charged ? 2000 : 0));
        EXPECT_EQ(PickOneDataManager::Get()->GetIsCompleted(), charged);
        EXPECT_EQ(Shows("PickOneSaleButton"), !charged);
        return charged;
    });
}

TEST_F(KillTest, AnEndlessOfferIsGrantedAndMovesTheChainOnExactlyWhenItIsCharged)
{
    const auto journey = [&] {
        // The clock is set before the data is opened and the game launched, so the sale is found
        // at the same moment in each run whatever the real day is.
        Options().now = DateTime(2026, 3, 6, 10, 0, 0);
        OpenData();
        Prefs::SetString(EndlessSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false, "PiecesClaimed": 1})");
        LaunchWithMarket(50);
        KeepSaves();
        Tap("EndlessSaleButton");
        RunSeconds(1);
        Buy("EndlessSaleBuy");
        RunSeconds(3);
        Tap("Close");
        GoHome();
    };
    KillThroughout(journey, [] {
        const bool charged = Prefs::GetRecord("billing").has_value();
        EXPECT_EQ(Coins(), StartingCoins + (charged ? 600 : 0));
        // The chain starts at 1 piece and must stand at 2 once charged. If the 600 coins came
        // without the move, the same piece would be on offer again.
        EXPECT_EQ(EndlessSaleDataManager::Get()->GetPiecesClaimed(), charged ? 2 : 1);
        return charged;
    });
}

TEST_F(KillTest, AFreeEndlessOfferIsGrantedOnceWithTheChainMovedOn)
{
    const auto journey = [&] {
        Options().now = DateTime(2026, 3, 6, 10, 0, 0);
        OpenData();
        // No number of pieces is stored, so the chain starts at its beginning, where the offer is
        // free.
        Prefs::SetString(EndlessSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false})");
        LaunchWithMarket(50);
        KeepSaves();
        Tap("EndlessSaleButton");
        RunSeconds(1);
        ScrollAndTap("EndlessSaleBuy");
        RunSeconds(3);
        Tap("Close");
        GoHome();
    };
    KillThroughout(journey, [] {
        // Nothing is charged on this road, so there is no billing record to go by, and the chain's
        // own progress says whether the step was made.
        const bool claimed = EndlessSaleDataManager::Get()->GetPiecesClaimed() == 1;
        EXPECT_EQ(Coins(), StartingCoins + (claimed ? 100 : 0));
        return claimed;
    });
}

TEST_F(KillTest, TheLastPieceOfThePuzzleAndItsPrizeAreGrantedExactlyWhenItIsCharged)
{
    const auto journey = [&] {
        OpenData();
        // Three pieces are claimed already, so buying the fourth also completes the puzzle and
        // brings its prize.
        Prefs::SetString(PuzzleSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false, "PiecesClaimed": 3})");
        LaunchWithMarket(30);
        KeepSaves();
        Tap("PuzzleSaleButton");
        RunSeconds(1);
        Buy("PuzzleSaleBuy4");
        RunSeconds(3);
        Tap("PuzzleSalePrizeCollect");
        Tap("Close");
        GoHome();
    };
    KillThroughout(journey, [] {
        const bool charged = Prefs::GetRecord("billing").has_value();
        // One charge must bring both sums, taking the balance from 500 to 3500. A kill that left
        // only 2500 or only 500 of the gain fails here.
        EXPECT_EQ(Coins(), StartingCoins + (charged ? 2500 + 500 : 0));
        EXPECT_EQ(PuzzleSaleDataManager::Get()->GetPiecesClaimed(), charged ? 4 : 3);
        EXPECT_EQ(PuzzleSaleDataManager::Get()->GetIsCompleted(), charged);
        return charged;
    });
}

TEST_F(KillTest, APieceOfThePuzzleIsCountedExactlyWhenItIsCharged)
{
    const auto journey = [&] {
        OpenData();
        // From 1 piece the purchase leads to 2, well short of the 4 that complete the puzzle, so
        // only the piece's own coins are due.
        Prefs::SetString(PuzzleSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false, "PiecesClaimed": 1})");
        LaunchWithMarket(30);
        KeepSaves();
        Tap("PuzzleSaleButton");
        RunSeconds(1);
        Buy("PuzzleSaleBuy2");
        RunSeconds(3);
        Tap("Close");
        GoHome();
    };
    KillThroughout(journey, [] {
        const bool charged = Prefs::GetRecord("billing").has_value();
        EXPECT_EQ(Coins(), StartingCoins + (charged ? 1000 : 0));
        // Otherwise the piece would be sold again.
        EXPECT_EQ(PuzzleSaleDataManager::Get()->GetPiecesClaimed(), charged ? 2 : 1);
        return charged;
    });
}

/// The taps from the home screen to the store's sheet for the removal of ads, and the coins that come with it.
struct RemovalRoad
{
    // Tapped in order; after the last of them the sheet with `SheetBuy` must be open.
    std::vector<std::string> taps;
    // 0 when the removal is bought alone, 2000 when it comes in the bundle.
    int coins;
};

class RemovalKillTest : public KillTest, public testing::WithParamInterface<RemovalRoad>
{
};

TEST_P(RemovalKillTest, TheAdsGoAndTheOfferEndsExactlyWhenTheRemovalIsCharged)
{
    const auto journey = [&] {
        OpenData();
        Prefs::SetString(NoAdsDataManager::KEY_FOR_SAVE, R"({"NextShowLevel": 40, "ButtonsAreOn": true})");
        LaunchWithMarket(Level);
        KeepSaves();
        // Only these taps differ between the cases. Both roads end at the same sheet, so the
        // purchase and what follows are shared.
        for (const std::string& name : GetParam().taps)
            ScrollAndTap(name);
        Tap("SheetBuy");
        Gone("NoAdsPanel");
        GoHome();
    };
    KillThroughout(journey, [this] {
        // The removal is not consumable, so the store can hand it back at a start. The check waits
        // for that answer before it compares the charge with the goods, the offer and the button.
        const bool charged = ChargedOnceTheStoreHasAnswered();
        EXPECT_EQ(Coins(), StartingCoins + (charged ? GetParam().coins : 0));
        EXPECT_EQ(DuriRadiDurozavController::Get()->IsAnyNoAdsItemPurchased(), charged);
        EXPECT_EQ(NoAdsDataManager::Get()->GetIsCompleted(), charged);
        EXPECT_EQ(NoAdsDataManager::Get()->GetButtonsAreOn(), !charged);
        EXPECT_EQ(Shows("NoAdsButton"), !charged);
        return charged;
    });
}

INSTANTIATE_TEST_SUITE_P(ByButtonAndPanel, RemovalKillTest,
                         testing::Values(RemovalRoad{{"NoAdsButton"}, 0},
                                         RemovalRoad{{"NoAdsOfferButton", "BuyNoAdsBundle"}, 2000}));

TEST_F(KillTest, AMonthOfVipIsHeldExactlyWhenItIsCharged)
{
    const auto journey = [&] {
        LaunchWithMarket(Level);
        // The subscription is reached through the store tab after this point, so the first save
        // holds neither a charge nor an active subscription.
        KeepSaves();
        Tap("StoreTab");
        ScrollAndTap("VipJoin");
        Until("Save 49%");
        Buy("VipMonth");
        Tap("VipBack");
        GoHome();
    };
    KillThroughout(journey, [this] {
        // The subscription, too, may come back only with the store's answer, so its state is
        // compared after the wait.
        const bool charged = ChargedOnceTheStoreHasAnswered();
        EXPECT_EQ(Vip::Instance()->IsActive(), charged);
        // What the store hands back at a start is no new subscription to thank the player for.
        EXPECT_FALSE(Shows("VipGranted"));
        return charged;
    });
}

/// A sale's offer whose payment clears only once the game has been killed, when no buyer waits for it any more.
struct UnclaimedOffer
{
    // The key under which the sale keeps its progress.
    const char* recordKey;
    // The JSON written there before the first launch. It places the sale just before the offer
    // that is bought.
    const char* record;
    int level;
    const char* saleButton;
    const char* offerButton;
    // All that the offer pays, including a prize that comes with the last piece.
    int coins;
    // Reads the progress from the running game as text, so that one test body can compare a flag,
    // a number or both.
    std::function<std::string()> progress;
    std::string progressAfter;
};

class UnclaimedOfferTest : public KillTest
{
protected:
    // Takes the offer through three launches on the same data: the purchase that stays unpaid and
    // is killed, the start at which the payment clears, and one more start that must add nothing.
    void PayWhileAway(const UnclaimedOffer& offer)
    {
        EarlierLaunch(
            [&] {
                OpenData();
                Prefs::SetString(offer.recordKey, offer.record);
                LaunchWithMarket(offer.level);
                // Set after the launch and before the purchase, so that the payment is held back
                // and the buyer is told that it failed.
                Device::Settings::Set("billing_deferred", true);
                Tap(offer.saleButton);
                RunSeconds(1);
                Buy(offer.offerButton);
                Until("PurchaseFailed");
                // As long as the payment is open, nothing may be granted and no sale reported. A
                // grant here would be repeated when the payment clears.
                EXPECT_EQ(Coins(), StartingCoins);
                EXPECT_EQ(SentEvents("af_purchase", "appsflyer").size(), 0u);
            },
            Ending::Kill);

        // Granted once, with the sale moved on as a purchase from it would have, and no more at the next start; the
        // attribution service hears of the sale once.
        EarlierLaunch([&] {
            // Both delays are zero, so the cleared payment is there for this launch without any
            // waiting in the test.
            SetDevice(R"({"billing_start_seconds": 0, "billing_deferred_seconds": 0})");
            Relaunch();
            EXPECT_EQ(Coins(), StartingCoins + offer.coins);
            EXPECT_EQ(offer.progress(), offer.progressAfter);
        });
        // The first two launches were wrapped in `EarlierLaunch`; this one is the test's own. It
        // repeats the same checks, because a payment that was granted but not settled would be
        // granted again here.
        Relaunch();
        EXPECT_EQ(Coins(), StartingCoins + offer.coins);
        EXPECT_EQ(offer.progress(), offer.progressAfter);
        EXPECT_EQ(SentEvents("af_purchase", "appsflyer").size(), 1u);
    }
};

TEST_F(UnclaimedOfferTest, APickOneOfferCompletesTheSale)
{
    // `Format` writes a flag as "True", which is what the progress is compared with once the sale
    // is complete.
    PayWhileAway({PickOneDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false})", 40, "PickOneSaleButton",
                  "PickOneOffer2", 2000, [] { return Format("{0}", PickOneDataManager::Get()->GetIsCompleted()); },
                  "True"});
}

TEST_F(UnclaimedOfferTest, AnEndlessOfferMovesTheChainOn)
{
    // Set before `PayWhileAway`, whose launches start from this clock.
    Options().now = DateTime(2026, 3, 6, 10, 0, 0);
    PayWhileAway({EndlessSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false, "PiecesClaimed": 1})", 50,
                  "EndlessSaleButton", "EndlessSaleBuy", 600,
                  [] { return Format("{0}", EndlessSaleDataManager::Get()->GetPiecesClaimed()); }, "2"});
}

TEST_F(UnclaimedOfferTest, TheLastPieceOfThePuzzleCompletesItWithItsPrize)
{
    // The count and the completion are joined into one text, "4 True", so a fourth piece that did
    // not complete the puzzle would fail.
    PayWhileAway({PuzzleSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false, "PiecesClaimed": 3})", 30,
                  "PuzzleSaleButton", "PuzzleSaleBuy4", 2500 + 500,
                  [] {
                      const auto record = PuzzleSaleDataManager::Get();
                      return Format("{0} {1}", record->GetPiecesClaimed(), record->GetIsCompleted());
                  },
                  "4 True"});
}

TEST_F(KillTest, AClaimedLifeIsInTheBankOrWithThePlayer)
{
    const auto journey = [&] {
        LaunchAtHome(Level);
        // The number is fixed at 2 so that there is room for a life from the bank and the sum
        // checked later is known.
        SetAmount("lives", 2);
        KeepSaves();
        Tap("LivesTab");
        Tap("UseLife");
        GoHome();
    };
    KillThroughout(journey, [] {
        // Claiming moves a life from the bank to the player: 2 and 3 become 3 and 2, and the sum
        // stays 5. A move stored in two parts would show up as 4, a lost life, or 6, a doubled
        // one.
        EXPECT_EQ(Hub().LivesCount() + LivesBankController::Get()->HeldCount(), 2 + 3);
        return Hub().LivesCount() == 3;
    });
}

/// The player's goods alone, which the events pay into.
std::string Goods()
{
    std::string text;
    for (const std::string& key : Prefs::Keys())
    {
        // The billing record and the progress keys are left out on purpose. An event that records
        // a claim without paying it must still look unpaid here.
        if (key.ends_with("_InventoryItem"))
            text += *Prefs::Describe(key);
    }
    return text;
}

/// What the player had before the journey, which a kill before its end must leave.
void KeepPossessionsBefore()
{
    // Stored and not held in a variable, so that it is copied into each save and the relaunched
    // game can read it. The key lacks the inventory suffix, so writing it does not change what
    // `Goods` gives.
    Prefs::SetString("goods-before", Goods());
}

bool HasPossessionsBefore()
{
    // Compares the whole text, so any change to an inventory item counts as being paid, whatever
    // the prize was.
    return Goods() == Prefs::GetString("goods-before");
}

using GemChest = GemChallengeController::Chest;

class GemChestKillTest : public KillTest, public testing::WithParamInterface<GemChest>
{
};

TEST_P(GemChestKillTest, IsPaidExactlyWhenItIsClaimedAndTheGoldOneEndsTheWeekWithIt)
{
    const GemChest chest = GetParam();
    const auto journey = [&] {
        LaunchAtHomeWithTodaysGiftSeen(40);
        const auto gems = GemChallengeController::Get();
        const GemChallengeProperties& settings = gems->GetCastProperties();
        // The chests before it are claimed, and it is full.
        gems->Record().SetBronzeClaimed(chest > GemChest::Bronze);
        gems->Record().SetSilverClaimed(chest > GemChest::Silver);
        // The gems add up over the chests, so a later chest needs its own number on top of those
        // before it. If the chests asked for 10, 20 and 30, the silver one would need 30 in all
        // and the gold one 60.
        int required = settings.bronzeChest.requiredGems;
        if (chest > GemChest::Bronze)
            required += settings.silverChest.requiredGems;
        if (chest > GemChest::Silver)
            required += settings.goldChest.requiredGems;
        gems->CollectGems(required, true);
        KeepPossessionsBefore();
        // Lets the snapshot of the goods reach the disk before the first copy is made. Without it,
        // the first save could lack the value that `HasPossessionsBefore` compares with.
        RunFrames(2);
        // The event's record is watched as well. A claim stored there a frame before its prize
        // would otherwise leave no save between the two, and the test would miss it.
        KeepSaves({GemChallengeDataManager::KEY_FOR_SAVE});
        Tap("GemButton");
        GoHome();
    };
    KillThroughout(journey, [chest] {
        const auto gems = GemChallengeController::Get();
        // The state that marks a chest as claimed is one above the chest's own number, so the same
        // line serves for all three.
        const bool claimed = gems->GetStateFromChests() == static_cast<int>(chest) + 1;
        EXPECT_EQ(HasPossessionsBefore(), !claimed);
        EXPECT_EQ(gems->ShouldShowForGift(), !claimed);
        // Completion is asked of the gold chest alone, as only that one ends the week.
        if (chest == GemChest::Gold)
            EXPECT_EQ(gems->Record().GetIsCompleted(), claimed);
        return claimed;
    });
}

INSTANTIATE_TEST_SUITE_P(EachChest, GemChestKillTest,
                         testing::Values(GemChest::Bronze, GemChest::Silver, GemChest::Gold));

/// A spin of the fortune wheel: after how many of the day's, and whether it is made to land on the chest.
struct WheelSpin
{
    int spinsBefore;
    bool chest;
};

class FortuneWheelKillTest : public KillTest, public testing::WithParamInterface<WheelSpin>
{
};

TEST_P(FortuneWheelKillTest, ASpinIsPaidExactlyWhenItIsCounted)
{
    const auto [spinsBefore, chest] = GetParam();
    // A spin past the day's free ones is paid with a video.
    const auto spin = [&](int spinsDone) {
        Tap("SpinButton");
        if (spinsDone >= FortuneWheelController::Get()->GetCastProperties().configuration.freeSpinsPerDay)
            Tap("FinishAd");
        // Gives the wheel time to stop and pay before the next tap or the snapshot.
        RunSeconds(16);
    };
    const auto journey = [&] {
        LaunchAtHomeWithTodaysGiftSeen(40);
        Tap("FortuneWheelButton");
        // The earlier spins are finished before the snapshot, so their prizes belong to what the
        // player had before.
        for (int done = 0; done < spinsBefore; ++done)
            spin(done);
        if (chest)
        {
            // The weights are changed for the coming spin alone, at index `spinsBefore`: 1 for the
            // chest's slot and 0 for the rest, which leaves the draw a single outcome. This acts
            // on the running game's configuration; the checks after the relaunch read only the
            // recorded result.
            for (FortuneWheelSlot& slot : GameConfiguration::Get()
                                              .fortuneWheelProperties.As<FortuneWheelProperties>()
                                              ->configuration.forWheelSlots)
                slot.Spins[spinsBefore] = slot.isChestReward ? 1 : 0;
        }
        KeepPossessionsBefore();
        RunFrames(2);
        KeepSaves({FortuneWheelDataManager::KEY_FOR_SAVE});
        spin(spinsBefore);
        GoHome();
    };
    KillThroughout(journey, [spinsBefore, chest] {
        const auto wheel = FortuneWheelController::Get();
        const FortuneWheelDataManager& record = wheel->Record();
        const bool spun = record.GetCurrentSpin() == spinsBefore + 1;
        int won = 0;
        // Adds up the prizes recorded over all 16 slots. With one spin before, the sum must be 1
        // if the kill came first and 2 once the spin is counted, so a spin counted without a
        // prize, or with two, is caught.
        for (int slot = 0; slot < 16; ++slot)
            won += record.NoOfTimesRewardCollected(slot);
        EXPECT_EQ(won, spinsBefore + (spun ? 1 : 0));
        // The total does not say which slot won, so the chest's own slot is checked too.
        if (chest)
            EXPECT_EQ(record.NoOfTimesRewardCollected(wheel->GetCastProperties().GetChestIndex()), spun ? 1 : 0);
        EXPECT_EQ(HasPossessionsBefore(), !spun);
        return spun;
    });
}

// The day's free spin, one paid with a video, and the chest.
INSTANTIATE_TEST_SUITE_P(FreePaidAndChest, FortuneWheelKillTest,
                         testing::Values(WheelSpin{0, false}, WheelSpin{1, false}, WheelSpin{0, true}));

TEST_F(KillTest, AWheelSpinAcrossMidnightIsPaidOnceAndLeavesTheNewDayItsSpins)
{
    const auto journey = [&] {
        LaunchAtHomeWithTodaysGiftSeen(40);
        Tap("FortuneWheelButton");
        // 24 * 3600 - 5 is five seconds before midnight. The wheel is tapped then, and the 16
        // seconds that follow carry the spin into the new day.
        SkipTo(Options().now.DayOfWeek(), TimeSpan::FromSeconds(24 * 3600 - 5));
        KeepPossessionsBefore();
        RunFrames(2);
        KeepSaves({FortuneWheelDataManager::KEY_FOR_SAVE});
        Tap("SpinButton");
        RunSeconds(16);
    };
    KillThroughout(journey, [] {
        const auto wheel = FortuneWheelController::Get();
        const FortuneWheelDataManager& record = wheel->Record();
        // Only a spin sets the time of the last one.
        const bool spun = record.GetLastTimeTokenCollected() != 0;
        EXPECT_EQ(HasPossessionsBefore(), !spun);
        // Whether the spin counted in the day before or not, the new day's spins are all to come.
        EXPECT_EQ(record.GetCurrentSpin(), 0);
        for (int slot = 0; slot < 16; ++slot)
            EXPECT_EQ(record.NoOfTimesRewardCollected(slot), 0) << slot;
        return spun;
    });
}

/// The race's tier whose prize the player claims: the first, or the last, which ends the week; and whether the claim
/// comes once the race's window has closed, from the panel of its end.
struct RaceClaim
{
    bool lastTier = false;
    bool afterTheWindow = false;
};

class CarRaceKillTest : public KillTest, public testing::WithParamInterface<RaceClaim>
{
};

TEST_P(CarRaceKillTest, APrizeIsPaidExactlyWhenTheRaceMovesOn)
{
    const auto [lastTier, afterTheWindow] = GetParam();
    const auto journey = [&] {
        // From the river adventure's level, once a claim has refreshed it, the window ends at Monday's midnight and
        // the next opens on Tuesday.
        LaunchAtHomeWithTodaysGiftSeen(afterTheWindow ? 50 : 30);
        const auto race = CarRaceController::Get();
        if (afterTheWindow)
            race->Record().SetDateSettings(race->GetCastProperties().GetDateProperties());
        // Tiers are numbered from 1, so the number of tiers is also the number of the last one.
        if (lastTier)
            race->Record().SetCurrentLevel(std::ssize(race->GetCastProperties().carRaceSettings));
        race->StartRace(true);
        GoHome();
        // Exactly the wins that the current tier asks for, so the prize is due without a level
        // being played. The tier must have been set first, as the requirement is read from it.
        race->Record().SetCurrentScore(race->GetCurrentTierSettings().requiredWins);
        if (afterTheWindow)
        {
            // The window closes while the game is out of focus, as for a player who comes back on
            // Monday morning with the game still running.
            SetFocus(false);
            SkipTo(DayOfWeek::Monday, TimeSpan::FromHours(10));
            SetFocus(true);
            GoHome();
        }
        KeepPossessionsBefore();
        // The balance and the tier are stored for the checks after the kill. A late claim resets
        // the race to tier 1, so the record alone could not say afterwards which tier was paid.
        Prefs::SetInt("coins-before-claim", Coins());
        Prefs::SetInt("tier-claimed", race->Record().GetCurrentLevel());
        RunFrames(2);
        KeepSaves({CarRaceDataManager::KEY_FOR_SAVE});
        Tap("CarRaceButton");
        Until("ClaimRace");
        RunSeconds(3);
        Tap("ClaimRace");
        GoHome();
    };
    KillThroughout(journey, [lastTier, afterTheWindow] {
        const auto race = CarRaceController::Get();
        const int tiers = std::ssize(race->GetCastProperties().carRaceSettings);
        const int tier = Prefs::GetInt("tier-claimed");
        // Claimed once the window has closed, the race ends the week, and the week is reset.
        const bool claimed = afterTheWindow ? !CarRaceController::RaceStarted()
                             : lastTier     ? race->Record().GetIsCompleted()
                                            : race->Record().GetCurrentLevel() == 2;
        EXPECT_EQ(HasPossessionsBefore(), !claimed);
        EXPECT_EQ(CarRaceController::RaceStarted(), !claimed);
        // A late claim takes the race back to tier 1. Claimed in time, the last tier keeps its
        // number, as there is no next one, and only the first tier moves on.
        if (afterTheWindow)
            EXPECT_EQ(race->Record().GetCurrentLevel(), claimed ? 1 : tier);
        else
            EXPECT_EQ(race->Record().GetCurrentLevel(), lastTier ? tiers : (claimed ? 2 : 1));
        int prize = 0;
        // Adds up the rewards paid in coins, looking at the first entry of each. Prizes of other
        // kinds are covered by the comparison of the goods above.
        for (const BaseReward& reward : race->GetCastProperties().GetTier(tier).tierRewards)
            prize += reward.First().itemIdToReward.itemId == "coins" ? reward.First().rewardAmount : 0;
        EXPECT_EQ(Coins(), Prefs::GetInt("coins-before-claim") + (claimed ? prize : 0));
        return claimed;
    });
}

INSTANTIATE_TEST_SUITE_P(FirstAndLastTierAndAfterTheWindow, CarRaceKillTest,
                         testing::Values(RaceClaim{}, RaceClaim{.lastTier = true},
                                         RaceClaim{.lastTier = true, .afterTheWindow = true}));

TEST_F(KillTest, ADailyGiftIsPaidWithItsRowAndAVideoRowOnlyWithItsReward)
{
    const auto rowsClaimed = [] { return Prefs::GetInt(MultipleDailyRewards::MultipleDailyRewardsSaveKey); };
    const auto journey = [&] {
        OpenData();
        // Today's popup has been seen, so nothing claims the gift on the way home.
        Prefs::SetString(
            DailyRewardDataManager::KEY_FOR_SAVE,
            Format(R"({{"LastTimeShown": {0}, "FirstTimeShowing": false}})", Options().now.Date().Ticks()));
        LaunchAtHome(Level);
        // The gift is still unclaimed, so the first save has no row paid and the saves can show
        // each of the two rows being added.
        KeepSaves();
        Tap("DailyRewardButton");
        Tap("ClaimDailyGift");
        RunSeconds(1);
        Tap("WatchDailyVideo");
        Tap("FinishAd");
        RunSeconds(1);
        GoHome();
    };
    KillThroughout(journey, [&] {
        const int rows = rowsClaimed();
        // The stored number of rows fixes the balance: 500 with none, 520 with the free row, 550
        // with the video row as well. A video row counted before its reward would show as 520 with
        // two rows.
        EXPECT_EQ(Coins(), StartingCoins + (rows >= 1 ? 20 : 0) + (rows >= 2 ? 30 : 0));
        return rows == 2;
    });
}

TEST_F(KillTest, ADailyVideoWatchedAcrossMidnightPaysYesterdaysRowOnceAndLeavesTodayWhole)
{
    // A minute before midnight, with today's popup seen.
    Options().now = Options().now.Date() + TimeSpan::FromHours(24) - TimeSpan::FromMinutes(1);
    const auto journey = [&] {
        LaunchAtHomeWithTodaysGiftSeen(Level);
        KeepSaves();
        Tap("DailyRewardButton");
        Tap("ClaimDailyGift");
        RunSeconds(1);
        // The video starts before midnight and ends after it.
        Tap("WatchDailyVideo");
        const DateTime now = AppTime::Get()->CurrentDateTime();
        // The taps and waits so far must fit into the last minute of the day. If midnight had
        // already passed, the video would start in the new day and the test would check nothing.
        ASSERT_EQ(now.Date(), Options().now.Date());
        // The rest of the day and five seconds more: from ten seconds before midnight it skips 15,
        // to five seconds after.
        Skip((now.Date().AddDays(1) - now).TotalSeconds() + 5);
        Tap("FinishAd");
        RunSeconds(2);
        GoHome();
    };
    KillThroughout(journey, [&] {
        const int paid = Coins() - StartingCoins;
        // Nothing, the free row, or both rows. A gain of 30 alone would be a video row without the
        // free one before it, and 40 a free row paid twice.
        EXPECT_THAT(paid, testing::AnyOf(0, 20, 20 + 30));
        // Whatever the last evening paid, the new day starts with its own free row.
        Tap("DailyRewardButton");
        Tap("ClaimDailyGift");
        RunSeconds(1);
        // The check claims today's free row itself, so exactly 20 must come on top of what the
        // evening paid. Less would mean that the late video had used up a row of the new day.
        EXPECT_EQ(Coins(), StartingCoins + paid + 20);
        EXPECT_TRUE(Shows("WatchDailyVideo"));
        return paid == 20 + 30;
    });
}

TEST_F(KillTest, ATournamentsPrizeIsPaidOnceWhereverItsClaimIsCut)
{
    // The saves are looped over here and not in `KillThroughout`, because a launch pays a prize
    // that is still pending. Whether it had been claimed must be read from the stored data before
    // the game starts.
    const std::vector<std::string> saves = KeptSaves([&] {
        OpenData();
        Prefs::SetString(TournamentDataManager::SAVE_KEY, PendingTournamentResults());
        Prefs::SetInt(UserData::Data::GameDataCacheKey, 26);
        SetDailyGiftSeen(Options().now);
        LaunchGame();
        Tap("AcceptTerms");
        // The copies begin after the launch and before the way home, on which the results are
        // claimed.
        KeepSaves();
        GoHome();
    });
    ASSERT_GE(saves.size(), 2u);
    for (const std::string& save : saves)
    {
        SCOPED_TRACE(save);
        Options().launch.dataPath = save;
        EarlierLaunch([&] {
            OpenData();
            // The prize and the end of the results go together.
            const bool claimed = !TournamentResultsPending();
            if (save == saves.front() || save == saves.back())
                EXPECT_EQ(claimed, save == saves.back());
            Relaunch();
            // The same sum is expected from each save: 800, either kept from before the kill or
            // completed by this launch. A prize paid on both sides of the kill would give 1100.
            EXPECT_EQ(Coins(), StartingCoins + 300);
            EXPECT_FALSE(TournamentResultsPending());
        });
    }
}

/// The renovation started on `day`, in its last tier, with every step claimed but the last, which has its tools.
std::string RenovationBeforeItsLastStep(DateTime day)
{
    // The tools for steps 1 to 16 in order; step 1 needs none. The array must have as many entries
    // as the loop below has steps.
    constexpr int Required[] = {0, 20, 20, 20, 30, 30, 30, 50, 50, 50, 100, 100, 100, 200, 200, 200};
    std::string steps;
    for (int step = 1; step <= 16; ++step)
        steps += Format(R"({0}{{"stepType":{1},"currentAmount":{2},"requiredAmount":{2},"claimed":{3}}})",
                        step == 1 ? "" : ",", step, Required[step - 1], step < 16 ? "true" : "false");
    // Doubled braces stand for the JSON's own, since `Format` takes single ones as placeholders.
    // The event ends seven days after `day`, so the room is still open when the test plays on that
    // day.
    return Format(
        R"({{"EventEndTime":{0},"FirstTimeShowing":false,"WaitingStart":false,"ShouldShowExpired":true,)"
        R"("TierSave":{{"tierNumber":5,"stepData":[{1}]}},"ProperActivationDate":"{2}","EventActivated":true,)"
        R"("RenovateState":2,"DateStateUpdated":{3},"LastEventIndex":1,"SelectedEvent":"Cafe"}})",
        day.AddDays(7).Ticks(), steps, day.ToString("yyyy-MM-ddT00:00:00"), day.Ticks());
}

TEST_F(KillTest, TheRenovationsLastStepPaysItsTierOnceAndFinishesTheRoom)
{
    const auto journey = [&] {
        OpenData();
        Prefs::SetString(RenovateDataManager::KEY_FOR_SAVE, RenovationBeforeItsLastStep(Options().now.Date()));
        // Written as eight digits, year first, from the same clock as the record, so that the two
        // agree on the day.
        Prefs::SetString(RenovateController::StateKey, Options().now.ToString("yyyyMMdd"));
        LaunchAtHomeWithTodaysGiftSeen(60);
        KeepPossessionsBefore();
        RunFrames(2);
        KeepSaves({RenovateDataManager::KEY_FOR_SAVE});
        Tap("RenovateButton");
        Until("StepClaim");
        RunSeconds(0.5);
        Tap("StepClaim");
        // The step's claim leads on to the chest with the tier's prize, so going home only after
        // this scene lets the last save hold both.
        Until("ChestScene");
        GoHome();
    };
    KillThroughout(journey, [this] {
        // A tier left claimed is paid when the room opens.
        if (Shows("RenovateButton"))
        {
            Tap("RenovateButton");
            Until("RenovatePlay");
            RunSeconds(1);
        }
        // Read after the visit to the room, which pays a tier that the kill left claimed but
        // unpaid. So only two outcomes remain: unfinished with the goods as before, or finished
        // with 500 coins more.
        const bool finished = RenovateController::Get()->Record().GetIsCompleted();
        EXPECT_EQ(HasPossessionsBefore(), !finished);
        EXPECT_EQ(Coins(), StartingCoins + (finished ? 500 : 0));
        return finished;
    });
}

/// The river's stored record, read before the game starts.
Json StoredRiver()
{
    return Json::Parse(Prefs::GetString(RiverAdventureDataManager::KEY_FOR_SAVE));
}

/// A river race whose board has last shown the player on the island, with the rules already seen.
void RaceToIsland(KillTest& test, int island)
{
    // Set before the river is activated, so that the tutorial does not stand in the way of the
    // journey's taps.
    Prefs::SetInt("showedRiverTutorial", 1);
    const auto river = RiverAdventureController::Get();
    river->ActivateRiverAdventure(true);
    test.GoHome();
    // Moves one stage for each win without playing a level, so island 7 takes seven calls.
    for (int win = 0; win < island; ++win)
        river->CanMoveForward(true);
    // Brought level with the stage that was reached, so that the board does not still have the way
    // there to show.
    river->Record().SetLastVisitedStage(island);
}

TEST_F(KillTest, ARiverCheckpointPrizeIsPaidWithTheEndOfTheRace)
{
    constexpr int Prize = 40;
    const std::vector<std::string> saves = KeptSaves([&] {
        LaunchAtHome(45);
        RaceToIsland(*this, 7);
        RunSeconds(3);
        KeepSaves();
        RiverAdventureController::Get()->OpenMainPanel();
        Tap("RiverLeave");
        RunSeconds(8);
        GoHome();
    });
    ASSERT_GE(saves.size(), 2u);
    for (const std::string& save : saves)
    {
        SCOPED_TRACE(save);
        Options().launch.dataPath = save;
        EarlierLaunch([&] {
            OpenData();
            // The flag goes off when the race is left and its prize paid, so its being off is the
            // sign of the claim. It is read from the stored record, before the launch can change
            // it.
            const bool claimed = !StoredRiver()["ShouldShowExpired"].AsBool();
            if (save == saves.front() || save == saves.back())
                EXPECT_EQ(claimed, save == saves.back());
            Relaunch();
            // 540 once the race has ended and 500 before. The relaunch must neither repeat the
            // prize nor pay it by itself.
            EXPECT_EQ(Coins(), StartingCoins + (claimed ? Prize : 0));
        });
    }
}

TEST_F(KillTest, TheRiversGrandPrizeIsPaidOnceAndAgainOfferedUntilPaid)
{
    const std::vector<std::string> saves = KeptSaves([&] {
        LaunchAtHome(45);
        RaceToIsland(*this, 21);
        RunSeconds(3);
        KeepSaves();
        RiverAdventureController::Get()->OpenMainPanel();
        Tap("RiverClaim");
        RunSeconds(3);
        GoHome();
    });
    ASSERT_GE(saves.size(), 2u);
    for (const std::string& save : saves)
    {
        SCOPED_TRACE(save);
        Options().launch.dataPath = save;
        EarlierLaunch([&] {
            OpenData();
            // Taken before the relaunch, which pays a prize still owed and so completes the
            // record.
            const Json river = StoredRiver();
            if (save == saves.front() || save == saves.back())
                EXPECT_EQ(river["IsCompleted"].AsBool(), save == saves.back());
            // The prize is shared by those who reach island 21: the player, counted from the
            // start, and each bot whose `roundLimit` is 21. With two such bots the player is due
            // `ShareOf(3)`.
            int finishers = 1;
            for (const Json& bot : river["RiverBot"].Items())
                finishers += bot["roundLimit"].AsInt() == 21 ? 1 : 0;
            // A prize not yet paid is offered again on the way home, and paid then.
            Relaunch();
            // The sum does not depend on where the kill fell. A prize paid before it must not be
            // paid again, and one not yet paid must have come with this launch.
            EXPECT_EQ(Coins(), StartingCoins + RiverAdventureViewWinner::ShareOf(finishers));
            EXPECT_TRUE(RiverAdventureDataManager::Get()->GetIsCompleted());
        });
    }
}

TEST_F(KillTest, TheRiversMineCartPaysOnceAnHour)
{
    constexpr int Prize = 5;
    const std::vector<std::string> saves = KeptSaves([&] {
        LaunchAtHome(45);
        RaceToIsland(*this, 1);
        RunSeconds(3);
        KeepSaves();
        RiverAdventureController::Get()->OpenMainPanel();
        RunSeconds(3);
        Tap("RiverMineCart");
        RunSeconds(2);
        GoHome();
    });
    ASSERT_GE(saves.size(), 2u);
    for (const std::string& save : saves)
    {
        SCOPED_TRACE(save);
        Options().launch.dataPath = save;
        EarlierLaunch([&] {
            OpenData();
            // The stored time is above 0 only after the cart has been tapped, which makes it the
            // sign of the claim.
            const bool claimed = StoredRiver()["MineCartTime"].AsInt64() > 0;
            if (save == saves.front() || save == saves.back())
                EXPECT_EQ(claimed, save == saves.back());
            Relaunch();
            // The 5 coins must be there exactly when the time is. Coins without it would let the
            // cart be tapped again at once, and the time without the coins would cost the player
            // the prize.
            EXPECT_EQ(Coins(), StartingCoins + (claimed ? Prize : 0));
        });
    }
}

}
}
