/*
 * Follows an in-app update from the store check to the install, together with the schedule of days
 * that decides when it is offered. The strategy tests run on a plain map and day numbers. The
 * controller tests first set the device's answers and the stored preferences, then start the
 * backend and initialize the controller, so that everything is in place for its first check. The
 * outcome is read from the preferences, the update journal and the buttons on screen.
 */
#include "app_core/events/event_manager.h"
#include "device/journal.h"
#include "device/settings.h"
#include "engine/storage/prefs.h"
#include "platform/updates/in_app_update_controller.h"
#include "platform/updates/mock_platform.h"
#include "support/game_backend_test.h"

#include <functional>
#include <map>

namespace Tumbletile::InAppUpdates
{

namespace
{

constexpr int NewVersion = 990000;

/// A storage of its own, which also shows what the schedule reads and writes.
IntStorage InMemory(std::map<std::string, int, std::less<>>& values)
{
    // These functions refer to the caller's map, which must therefore outlive them. A missing key
    // reads as 0, so it takes the existence check to tell it from a stored 0. The deleter needs a
    // key that is present, because it erases at the position found.
    return {
        .intGetter = [&](std::string_view key) { return values.contains(key) ? values.find(key)->second : 0; },
        .intSetter = [&](std::string_view key, int value) { values.insert_or_assign(std::string(key), value); },
        .valueExistenceChecker = [&](std::string_view key) { return values.contains(key); },
        .intDeleter = [&](std::string_view key) { values.erase(values.find(key)); },
    };
}

TEST(InAppUpdateStrategy, ALateOfferDelaysThoseAfterIt)
{
    // The steps count from the offer really made. With 3, 7, 7 and a first launch on day 0 the
    // offers fall on 3, 10 and 17. A first launch on day 5 is already past 3, so the offer comes
    // at once and the others follow on 5 + 7 = 12 and 12 + 7 = 19. Once the three steps are used
    // up, nothing more comes up to day 39.
    const std::pair<int, std::vector<int>> cases[] = {{0, {3, 10, 17}}, {5, {5, 12, 19}}};
    for (const auto& [firstLaunch, expected] : cases)
    {
        std::map<std::string, int, std::less<>> values;
        const InAppUpdateStrategy strategy(InMemory(values), {3, 7, 7});
        strategy.SetupData();
        std::vector<int> offers;
        for (int day = firstLaunch; day < 40; ++day)
        {
            if (strategy.TryShowPopup(day))
                offers.push_back(day);
        }
        EXPECT_EQ(offers, expected);
        strategy.DeleteData();
        EXPECT_TRUE(values.empty());
    }
}

TEST(InAppUpdateStrategy, NamesTheStorageFunctionThatIsMissing)
{
    std::map<std::string, int, std::less<>> values;
    const std::pair<const char*, std::function<void(IntStorage&)>> cases[] = {
        {"intGetter", [](IntStorage& storage) { storage.intGetter = {}; }},
        {"intSetter", [](IntStorage& storage) { storage.intSetter = {}; }},
        {"valueExistenceChecker", [](IntStorage& storage) { storage.valueExistenceChecker = {}; }},
        {"intDeleter", [](IntStorage& storage) { storage.intDeleter = {}; }},
    };
    for (const auto& [name, removeIt] : cases)
    {
        // A new, complete storage for each case leaves exactly one function missing, so the name
        // in the exception has to be that one.
        IntStorage storage = InMemory(values);
        removeIt(storage);
        try
        {
            InAppUpdateStrategy(storage, {3});
            ADD_FAILURE() << name;
        }
        catch (const ArgumentNullException& error)
        {
            EXPECT_STREQ(error.what(), name);
        }
    }
}

class UpdatesTest : public BackendTest
{
protected:
    // The detection date is written before the controller exists, which lets a test begin as if
    // the update had been seen daysSinceSeen days ago. The closing second gives the check time to
    // finish.
    void Start(int priority, int daysSinceSeen)
    {
        Device::Settings::Set("update_version", NewVersion);
        Device::Settings::Set("update_priority", priority);
        Prefs::SetString(InAppUpdateController::LastUpdateDetectedDateKey,
                         DateTime::UtcNow().AddDays(-daysSinceSeen).ToString("O"));
        StartBackend();
        InAppUpdateController::CreateInstance()->Initialize(RemoteConfig::Instance());
        RunSeconds(1);
    }

    // Looks at the newest entry alone, so the journal must hold at least one.
    static bool WasInstalled() { return Device::Journal::Read("updates").back().Contains("installed"); }
};

TEST_F(UpdatesTest, InstallsABackgroundDownloadAtTheNextCalmMoment)
{
    Start(3, 3);
    Tap("AcceptUpdate");
    RunUntil([] { return InAppUpdateController::Instance()->Platform()->State() == UpdateState::Downloaded; });
    // At priority 3 a finished download waits for EmitOnCanDistractUser. The remembered version
    // stays until the install clears it.
    EXPECT_FALSE(WasInstalled());
    EXPECT_EQ(InAppUpdateController::LastCheckedVersion(), NewVersion);

    EventManager::Instance().EmitOnCanDistractUser();
    EXPECT_TRUE(WasInstalled());
    EXPECT_FALSE(InAppUpdateController::LastCheckedVersion());
}

TEST_F(UpdatesTest, AnUrgentUpdateCoversTheGameAndClearsTheSchedule)
{
    Start(4, 3);
    // At priority 4 the remembered version is gone before the player has accepted, and the install
    // follows the download without EmitOnCanDistractUser.
    EXPECT_FALSE(InAppUpdateController::LastCheckedVersion());
    Tap("AcceptUpdate");
    Until("UpdateProgress");
    Gone("UpdateProgress");
    EXPECT_TRUE(WasInstalled());
}

TEST_F(UpdatesTest, ANewerVersionStartsTheDaysAnew)
{
    // The stored version is one below the offered one, so the 30 days belong to the older update
    // and must not bring up an offer for the new one.
    Prefs::SetInt(InAppUpdateController::LastCheckedVersionKey, NewVersion - 1);
    Start(0, 30);
    EXPECT_FALSE(Shows("AcceptUpdate"));
    EXPECT_EQ(InAppUpdateController::LastCheckedVersion(), NewVersion);
}

TEST_F(UpdatesTest, AFetchLaterInTheLaunchOffersNothingMore)
{
    Device::Settings::Set("update_version", NewVersion);
    Device::Settings::Set("update_priority", 0);
    // Steps of zero days are due at once, so the schedule alone would allow another offer on the
    // same day. The later fetch even brings a different list, and still the declined offer must
    // remain the last.
    StartBackend(R"({"InAppUpdatesConfig": {"DaysToShow": [0, 0, 0]}})");
    InAppUpdateController::CreateInstance()->Initialize(RemoteConfig::Instance());
    Tap("DeclineUpdate");
    Fetch(R"({"InAppUpdatesConfig": {"DaysToShow": [0, 0]}})");
    RunSeconds(1);
    EXPECT_FALSE(Shows("DeclineUpdate"));
    EXPECT_EQ(Device::Journal::Read("updates").size(), 1u);
}

TEST_F(UpdatesTest, WithoutAnUpdateTheScheduleIsForgotten)
{
    // Leftovers of an earlier offer. No update_version is set here, so the check finds nothing and
    // both keys have to go.
    Prefs::SetInt(InAppUpdateController::LastCheckedVersionKey, NewVersion);
    Prefs::SetInt(InAppUpdateStrategy::AlreadyUsedIndex, 1);
    StartBackend();
    InAppUpdateController::CreateInstance()->Initialize(RemoteConfig::Instance());
    RunSeconds(1);
    EXPECT_FALSE(InAppUpdateController::LastCheckedVersion());
    EXPECT_FALSE(Prefs::HasKey(InAppUpdateStrategy::AlreadyUsedIndex));
}

TEST_F(UpdatesTest, AStoreThatCannotBeAskedKeepsTheSchedule)
{
    // A failed check does not tell whether an update exists, so it must not be treated like the
    // answer that there is none. The same stored version is cleared once a later check succeeds
    // and finds nothing.
    Device::Settings::Set("update_check_fails", true);
    Prefs::SetInt(InAppUpdateController::LastCheckedVersionKey, NewVersion);
    Prefs::SetInt(InAppUpdateStrategy::AlreadyUsedIndex, 1);
    StartBackend();
    InAppUpdateController::CreateInstance()->Initialize(RemoteConfig::Instance());
    RunSeconds(1);
    EXPECT_EQ(InAppUpdateController::LastCheckedVersion(), NewVersion);
    EXPECT_EQ(Prefs::GetInt(InAppUpdateStrategy::AlreadyUsedIndex), 1);

    Device::Settings::Set("update_check_fails", false);
    InAppUpdateController::Instance()->Platform()->CheckForUpdate();
    RunSeconds(1);
    EXPECT_FALSE(InAppUpdateController::LastCheckedVersion());
}

TEST_F(UpdatesTest, TheMockPlaysAWholeUpdateWhileDaysPassOnTheTestClock)
{
    const GraduallyIncreasingTimeProvider clock;
    const DateTime start = clock.Now();
    const auto mock = std::make_shared<MockPlatform>();
    // Captured by reference, because a copied shared_ptr kept in the mock's own event would make
    // the mock own itself and never be freed.
    mock->OnCheckIfUpdateAvailable.Add([&] { mock->HandleAvailableUpdate(); });
    mock->GenerateFakeUpdate("available", 2);
    // The download still runs after 6 seconds and is done after 7. Completing it works once, as
    // the second attempt finds nothing pending.
    RunSeconds(6);
    EXPECT_EQ(mock->State(), UpdateState::Downloading);
    RunSeconds(1);
    EXPECT_EQ(mock->State(), UpdateState::Downloaded);
    EXPECT_TRUE(mock->TryCompletePendingUpdate());
    EXPECT_FALSE(mock->TryCompletePendingUpdate());
    // The provider reads exactly one day later, though just seven seconds were run.
    EXPECT_EQ(clock.Now(), start.AddDays(1));
}

}

}
