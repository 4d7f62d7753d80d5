/*
 * Checks that challenge links followed as their base class yield objects of the concrete class,
 * and the same object again on a later read. A table pairs the configuration's links with the
 * expected classes; its row index ties together the visiting orders, the pointers read and the
 * checks. One test follows the links from a single thread before launching the game, the other
 * from several threads at once. Both run for two configurations.
 */
#include "app/wiring/challenges.h"
#include "challenges/daily/daily_reward_properties.h"
#include "challenges/tournament/tournament_properties.h"
#include "challenges/weekly/weekly_challenges_properties.h"
#include "events/car_race/car_race_properties.h"
#include "events/fortune_wheel/fortune_wheel_properties.h"
#include "events/gem_challenge/gem_challenge_properties.h"
#include "events/jigsaw/jigsaw_properties.h"
#include "events/renovate/renovate_properties.h"
#include "events/river/river_adventure_properties.h"
#include "metagame/config/game_configuration.h"
#include "store/endless_sale/endless_sale_properties.h"
#include "store/no_ads/no_ads_properties.h"
#include "store/pick_one_sale/pick_one_sale_properties.h"
#include "store/puzzle_sale/puzzle_sale_properties.h"
#include "support/game_test.h"

#include <mutex>
#include <numeric>
#include <thread>
#include <typeindex>

namespace Tumbletile
{
namespace
{

using ChallengeLink = AssetLink<BaseChallengeProperties>;

struct OwnClass
{
    // A pointer to member names the link without needing a configuration object, so the table can
    // be built before the data is opened; `game.*link` applies it later.
    ChallengeLink GameConfiguration::* link;
    std::type_index type;
};

// Row positions serve as indices into the vectors that FollowAsBase returns, and the number of
// rows matters to the stride in the threaded test.
const OwnClass OwnClasses[] = {
    {&GameConfiguration::weeklyProperties, typeid(WeeklyChallengesProperties)},
    {&GameConfiguration::tournamentProperties, typeid(TournamentProperties)},
    {&GameConfiguration::dailyProperties, typeid(DailyRewardProperties)},
    {&GameConfiguration::gemProperties, typeid(GemChallengeProperties)},
    {&GameConfiguration::fortuneWheelProperties, typeid(FortuneWheelProperties)},
    {&GameConfiguration::carRaceProperties, typeid(CarRaceProperties)},
    {&GameConfiguration::riverProperties, typeid(RiverAdventureProperties)},
    {&GameConfiguration::jigsawProperties, typeid(JigsawProperties)},
    {&GameConfiguration::renovateProperties, typeid(RenovateProperties)},
    {&GameConfiguration::noAdsSaleProperties, typeid(NoAdsProperties)},
    {&GameConfiguration::puzzleSaleProperties, typeid(PuzzleSaleProperties)},
    {&GameConfiguration::pickOneSaleProperties, typeid(PickOneSaleProperties)},
    {&GameConfiguration::endlessSaleProperties, typeid(EndlessSaleProperties)},
};

/// Follows each challenge's link as its base class, as the remote overlay does, in the order given.
std::vector<BaseChallengeProperties*> FollowAsBase(const std::vector<std::size_t>& order)
{
    const GameConfiguration& game = GameConfiguration::Get();
    // Slots start as null, so a row left out of the order stays null.
    std::vector<BaseChallengeProperties*> read(std::size(OwnClasses));
    // Builds a new base-class link from the path instead of using the configuration's own link.
    // Results are stored by row, not by visiting position, so different orders can be compared.
    for (const std::size_t at : order)
        read[at] = ChallengeLink((game.*OwnClasses[at].link).Path()).Get().Get();
    return read;
}

class ChallengeSettingsTest : public GameTest, public testing::WithParamInterface<GameConfig>
{
protected:
    void ExpectOwnClasses(const std::vector<BaseChallengeProperties*>& read)
    {
        const GameConfiguration& game = GameConfiguration::Get();
        for (std::size_t at = 0; at < read.size(); ++at)
        {
            const std::string& path = (game.*OwnClasses[at].link).Path();
            // A link without a path names no file, so its row is skipped, whatever was read for
            // it.
            if (path.empty())
                continue;
            // Must stop here on null, as the next line dereferences the pointer. ASSERT leaves
            // just this helper; the calling test carries on.
            ASSERT_NE(read[at], nullptr) << path;
            const BaseChallengeProperties& object = *read[at];
            EXPECT_EQ(std::type_index(typeid(object)), OwnClasses[at].type) << path;
            // Compares addresses, not contents: the configuration's own link has to lead to the
            // object already obtained through the base class.
            EXPECT_EQ((game.*OwnClasses[at].link).Get().Get(), read[at]) << path << " was read twice";
        }
    }
};

// The remote overlay follows the links as the base class, which cannot read a challenge's own fields. Followed before
// any start-up hook has run, they still read each file once, as the challenge's class.
TEST_P(ChallengeSettingsTest, ALinkFollowedBeforeStartUpReadsItsChallengesClass)
{
    Options().launch.config = GetParam();
    OpenData();
    std::vector<std::size_t> order(std::size(OwnClasses));
    std::iota(order.begin(), order.end(), 0);
    ExpectOwnClasses(FollowAsBase(order));

    // Launching after the checks makes start-up work with links that have already been followed.
    LaunchGame();
    RunSeconds(2);
}

// Threads that ask for the configuration and follow the links at once, each in another order, find one object per file.
TEST_P(ChallengeSettingsTest, ThreadsThatFollowTheLinksAtOnceFindOneObjectEach)
{
    Options().launch.config = GetParam();
    OpenData();
    constexpr int Threads = 8;
    // Sized before the threads start, so each thread writes its own element without a lock and
    // nothing reallocates.
    std::vector<std::vector<BaseChallengeProperties*>> read(Threads);
    std::mutex failuresMutex;
    std::vector<std::string> failures;
    {
        // The jthread destructors join at the end of this block, so the results below can be read
        // without the mutex.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < Threads; ++thread)
        {
            // The index is captured by value because the loop changes it while threads run; the
            // rest outlives the threads.
            threads.emplace_back([&, thread] {
                std::vector<std::size_t> order(std::size(OwnClasses));
                // With 13 rows, a stride of 5 shares no factor with the size, so each row is
                // visited once. Thread 1 goes 1, 6, 11, 3, 8, 0 and so on. A row count divisible
                // by 5 would repeat some rows and miss others.
                for (std::size_t at = 0; at < order.size(); ++at)
                    order[at] = (at * 5 + static_cast<std::size_t>(thread)) % order.size();
                // An exception leaving a thread's function would terminate the whole test program,
                // so its message is kept for the main thread to report.
                try
                {
                    read[thread] = FollowAsBase(order);
                }
                catch (const std::exception& error)
                {
                    const std::lock_guard lock(failuresMutex);
                    failures.emplace_back(error.what());
                }
            });
        }
    }
    EXPECT_THAT(failures, testing::IsEmpty());
    // After a failure this loops over an empty list, leaving the messages above as the report.
    // Otherwise, matching every thread's pointers with the configuration's links also proves that
    // they match one another.
    for (const auto& each : failures.empty() ? read : decltype(read)())
        ExpectOwnClasses(each);
}

// The lambda replaces the numeric suffix of the test names with Ad or Iap.
INSTANTIATE_TEST_SUITE_P(Editions, ChallengeSettingsTest, testing::Values(GameConfig::Iap, GameConfig::Ad),
                         [](const auto& info) { return info.param == GameConfig::Ad ? "Ad" : "Iap"; });

}
}
