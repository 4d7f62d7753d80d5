/*
 * Checks what the game keeps between runs: strings with revisions that go to a cloud, an item
 * inventory under remote limits, integers once stored as text, and the history of app versions
 * that ran. The cloud tests drive a DataCloud created afresh, with or without a MockCloud behind
 * it, while the inventory tests replace the whole DataCloud by a mock and feed settings through
 * StartBackend and Fetch. Order matters throughout: what a test plants in storage must be there
 * before Initialize reads it. Several checks compare stored JSON letter for letter, so renaming or
 * reordering a field breaks them.
 */
#include "app_core/backend/remote_config.h"
#include "app_core/data/data_cache_int_migrator.h"
#include "app_core/data/data_cache_lite.h"
#include "app_core/data/inventory.h"
#include "app_core/installation/installation_info.h"
#include "engine/storage/prefs.h"
#include "support/game_backend_test.h"
#include "support/mock_cloud.h"

#include <gmock/gmock.h>

namespace Tumbletile
{

namespace
{

using MainLib::Inventory;
using MainLib::Item;
using testing::ElementsAre;

class DataCloudTest : public BackendTest
{
protected:
    Ref<DataCloud> cloud = DataCloud::CreateInstance();
};

TEST_F(DataCloudTest, PushesOnlyTheNewestRevisionOfEachIdInDoubleBase64)
{
    cloud->Initialize();
    // Saving an unchanged value makes no new revision: the first "x" is revision 0, the second
    // changes nothing, and "y" is revision 1.
    for (const char* value : {"x", "x", "y"})
        cloud->SaveString("a", value);
    cloud->SaveString("b", "z");
    EXPECT_EQ(cloud->LoadString("a"), "y");
    EXPECT_FALSE(Prefs::HasKey("a"));

    // Until now the values were readable through the cloud but not yet written under their ids.
    // The wait lets the push happen.
    RunSeconds(121);
    EXPECT_EQ(Base64::Decode(Base64::Decode(Prefs::GetString("a"))), R"({"Id":"a","Data":"y","Revision":1})");
    EXPECT_EQ(DataCacheLite::LoadString("local-cloud"), R"({"Ids":["a","b"]})");

    // Deleting clears both the pushed record and the cached one. The queue is empty because
    // everything had been pushed, and "b", saved once, stays at revision 0.
    cloud->DeleteData("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(DataCacheLite::LoadString("data-cloud-cache"),
              R"({"CloudContent":[{"Id":"b","Data":"z","Revision":0}],"SendToCloudQueue":[]})");
}

TEST_F(DataCloudTest, DamagedRecordsAreReportedAndTheProviderRestoresWhatItCan)
{
    Prefs::SetString("data-cloud-cache", "*");
    Prefs::SetString("damaged", "*");
    // Three listed ids, three conditions: "empty" has no record, "damaged" has one that can't be
    // read, and "a" is intact. Loading must get past the first two to reach the third.
    DataCacheLite::SaveString("local-cloud", R"({"Ids":["empty","damaged","a"]})");
    DataCacheLite::SaveString("a", DataCacheLite::SerializeAndEncode(DataInfo{"a", "kept", 4}));
    cloud->Initialize();

    // The unreadable texts give one handled report in all, and the id without a record gets a log
    // line instead.
    EXPECT_EQ(CrashReports("non_fatal", "HandledException").size(), 1u);
    EXPECT_EQ(log.Count("REMOTE empty is NULL"), 1);
    EXPECT_EQ(cloud->LoadString("a"), "kept");
}

TEST_F(DataCloudTest, ANewerRemoteInventoryIsMergedWithoutLoweringACount)
{
    cloud->Initialize(std::make_unique<MockCloud>());
    const auto inventory = Inventory::CreateInstance();
    inventory->Initialize(*cloud, RemoteConfig::Instance());
    inventory->AddItems({{"a", 5}, {"b", 1}});

    // Revision 9 is ahead of the local one, yet it doesn't simply replace it. Each item keeps the
    // larger count: "a" is max(5, 2) = 5 and "b" is max(1, 3) = 3.
    const DataInfo remote{Inventory::DataKey, R"({"Items":[{"ItemId":"a","Count":2},{"ItemId":"b","Count":3}]})", 9};
    cloud->Cloud()->SetData(remote.id, DataCacheLite::SerializeAndEncode(remote));
    cloud->Sync();
    EXPECT_THAT(inventory->Items(), ElementsAre(Item{"a", 5}, Item{"b", 3}));

    cloud->Cloud()->AccountChanged.Invoke(AccountStatus::LoggedInAnotherAccount);
    EXPECT_THAT(inventory->Items(), ElementsAre(Item{"a", 5}, Item{"b", 3}));
    // The merged list differs from the remote one, so it goes up as a revision of its own, 9 + 1 =
    // 10.
    EXPECT_EQ(DataCacheLite::DecodeAndDeserialize<DataInfo>(cloud->Cloud()->GetData(remote.id))->revision, 10);
}

TEST_F(DataCloudTest, WhenTwoDevicesMakeTheSameRevisionTheCloudsValueStays)
{
    cloud->Initialize(std::make_unique<MockCloud>());
    cloud->SaveString("a", "first");
    cloud->Sync();
    cloud->SaveString("a", "here");
    // "first" was revision 0 and "here" is revision 1, so this record ties with the local one. On
    // a tie the cloud's value wins on both sides.
    const DataInfo remote{"a", "elsewhere", 1};
    cloud->Cloud()->SetData(remote.id, DataCacheLite::SerializeAndEncode(remote));
    cloud->Sync();
    EXPECT_EQ(cloud->LoadString("a"), "elsewhere");
    EXPECT_EQ(DataCacheLite::DecodeAndDeserialize<DataInfo>(cloud->Cloud()->GetData("a"))->data, "elsewhere");
}

class InventoryTest : public BackendTest
{
protected:
    // The backend has to start before the inventory reads RemoteConfig. A test that wants an
    // inventory already stored saves it to the cloud before calling this.
    void StartWith(const std::string& config)
    {
        StartBackend(R"({"InventoryConfig": )" + config + "}");
        inventory->Initialize(cloud, RemoteConfig::Instance());
    }

    // Declared before the inventory that is initialized with it, so that it is destroyed after the
    // inventory's reference is released.
    MockDataCloud cloud;
    Ref<Inventory> inventory = Inventory::CreateInstance();
};

TEST_F(InventoryTest, GrantsStopAtTheFirstConfiguredCapacityAndLaterFetchesApply)
{
    StartWith(R"({"InitialItems": [{"ItemId": "a", "Count": 3}],
                  "Capacities": [{"ItemId": "a", "Capacity": 5}, {"ItemId": "a", "Capacity": 9}]})");
    std::vector<Item> added;
    inventory->OnItemsAdded.Add([&](const std::vector<Item>& items) { added = items; });
    // With 3 held and a capacity of 5, only 2 fit, and the listeners hear of those 2 rather than
    // of the amount asked for. The largest int also shows that the sum doesn't overflow.
    inventory->AddItem("a", std::numeric_limits<int>::max());
    EXPECT_THAT(added, ElementsAre(Item{"a", 2}));

    // The new capacity of 2 is below the 5 held, and after the next add the count is 2. "b" isn't
    // granted, because the initial items were already given once.
    Fetch(
        R"({"InventoryConfig": {"InitialItems": [{"ItemId": "b"}], "Capacities": [{"ItemId": "a", "Capacity": 2}]}})");
    inventory->AddItem("a", 1);
    EXPECT_EQ(cloud.LoadString(Inventory::DataKey), R"({"InitialItemsAdded":true,"Items":[{"ItemId":"a","Count":2}]})");

    // Clearing also forgets that the initial items were given, so the next fetch grants them. An
    // item without a count counts as one.
    inventory->ClearInventory();
    Fetch(R"({"InventoryConfig": {"InitialItems": [{"ItemId": "b"}]}})");
    EXPECT_THAT(inventory->Items(), ElementsAre(Item{"b", 1}));

    // A capacity below one is no limit. Neither it nor an initial count of nothing refuses the value, whose other
    // capacity holds.
    for (const int noLimit : {0, std::numeric_limits<int>::min()})
    {
        Fetch(R"({"InventoryConfig": {"InitialItems": [{"ItemId": "c", "Count": 0}], "Capacities": [
            {"ItemId": "b", "Capacity": )" +
              std::to_string(noLimit) + R"(}, {"ItemId": "a", "Capacity": 2}]}})");
        EXPECT_EQ(inventory->GetItemsCapacity("b"), std::numeric_limits<int>::max()) << noLimit;
        EXPECT_EQ(inventory->GetItemsCapacity("a"), 2) << noLimit;
    }
    // The one "b" granted earlier plus these six make 7, with nothing cut off.
    inventory->AddItem("b", 6);
    EXPECT_EQ(inventory->GetItemsCount("b"), 7);
    EXPECT_TRUE(CrashReports("non_fatal", "HandledException").empty());
}

TEST_F(InventoryTest, HooksGrantWhatIsMissingAndACircleStops)
{
    // Items with a hook aren't kept themselves; they grant what the hook lists, if it is missing.
    // For a repeated pair of item and hook the first entry counts, and "loop", which grants
    // itself, ends with nothing.
    StartWith(R"({"Hooks": [
        {"ItemId": "box", "Hook": "hook_first_not_exist", "Data": {"Items": [{"ItemId": "a"}, {"ItemId": "b"}]}},
        {"ItemId": "box", "Hook": "hook_first_not_exist", "Data": {"Items": [{"ItemId": "ignored"}]}},
        {"ItemId": "loop", "Hook": "hook_random_not_exist", "Data": {"Items": [{"ItemId": "loop"}]}},
        {"ItemId": "odd", "Hook": "unknown"}]})");
    for (const char* id : {"box", "box", "box", "loop"})
        inventory->AddItem(id, 5);

    EXPECT_THAT(inventory->Items(), ElementsAre(Item{"a", 1}, Item{"b", 1}));
    EXPECT_EQ(log.Count("No hook handler for unknown"), 1);
}

TEST_F(InventoryTest, ARefusedChangeChangesNothing)
{
    // An unreadable stored inventory is treated as an empty one.
    cloud.SaveString(Inventory::DataKey, "{ damaged");
    StartWith("{}");
    inventory->AddCoins(3);
    EXPECT_FALSE(inventory->SpendCoins(4));
    // Removing none of an item that was never held succeeds and leaves no entry behind.
    EXPECT_TRUE(inventory->RemoveItem("never", 0));
    // The list is checked as a whole before it is applied, so the valid "a" isn't granted either.
    EXPECT_THROW(inventory->AddItems({{"a", 1}, {"b", -1}}), ArgumentException);
    EXPECT_THROW(inventory->AddItem("", 1), ArgumentNullException);
    EXPECT_TRUE(inventory->SpendCoins(3));
    // Spending the last coin keeps the entry with a count of 0.
    EXPECT_THAT(inventory->Items(), ElementsAre(Item{"item_coin", 0}));
}

TEST_F(BackendTest, TextsBecomeIntegersOnlyOnce)
{
    Prefs::SetString("targeted_ads", "1");
    Prefs::SetString("consent3_terms", "yes");
    // "yes" isn't a number, so it stays a text, whereas signed numbers are converted.
    Prefs::SetString("notifications_endround_events", "-2");
    DataCacheIntMigrator::MigrateData();
    EXPECT_EQ(Prefs::GetInt("targeted_ads"), 1);
    EXPECT_EQ(Prefs::GetInt("notifications_endround_events"), -2);
    EXPECT_EQ(Prefs::GetString("consent3_terms"), "yes");

    // The migration runs once. A text written later under the same key is left alone by the second
    // call.
    Prefs::SetString("targeted_ads", "0");
    DataCacheIntMigrator::MigrateData();
    EXPECT_EQ(Prefs::GetString("targeted_ads"), "0");
}

class InstallationTest : public BackendTest
{
protected:
    // Plays one launch of the given version. The history lives in DataCache, so each call sees
    // what the calls before it recorded. The second version is the one written down for an
    // installation whose past is unknown.
    static InfoProvider Run(std::string_view version)
    {
        const auto save = [](std::string_view key, std::string_view text) { DataCache::SaveString(key, text); };
        return {Version::Parse(version), Version(0, 0, 1), {&DataCache::HasData, &DataCache::LoadString, save}};
    }
};

TEST_F(InstallationTest, EachChangeOfVersionIsRecorded)
{
    EXPECT_EQ(Run("1.4").LaunchType(), LaunchTypes::FirstLaunch);
    EXPECT_EQ(Run("1.4").LaunchType(), LaunchTypes::Normal);
    // A missing third number ranks below a zero, so going from 1.4 to 1.4.0 is an update and going
    // back is a downgrade.
    EXPECT_EQ(Run("1.4.0").LaunchType(), LaunchTypes::Updated);
    EXPECT_EQ(Run("1.4").LaunchType(), LaunchTypes::Downgraded);
    EXPECT_EQ(DataCache::LoadString("inst_info_version_history"), R"(["1.4","1.4.0","1.4"])");
    EXPECT_EQ(InstallationInfo::PreviousVersion(), Version(1, 4));
}

TEST_F(InstallationTest, AnInstallationOlderThanTheHistoryCountsAsUpdated)
{
    // An installation date without a version history means that some earlier version ran here. It
    // enters the history as 0.0.1, first run at 60 seconds, since the date is one minute after the
    // Unix epoch.
    DataCache::SaveString("custom_event_lib_data", R"({"InstalationDate": "1970-01-01T00:01:00Z"})");
    EXPECT_EQ(Run("1.4.2").LaunchType(), LaunchTypes::Updated);
    EXPECT_EQ(DataCache::LoadString("inst_info_version_history"), R"(["0.0.1","1.4.2"])");
    EXPECT_THAT(*DataCache::LoadString("inst_info_first_run_history"), testing::StartsWith("[60,"));
}

TEST_F(InstallationTest, ADamagedHistoryIsReportedAndTheLaunchGoesOn)
{
    Run("0.1");
    // The damage comes after 0.1 was recorded and before Initialize, so the version history is
    // intact while the times of the first runs are lost.
    DataCache::SaveString("inst_info_first_run_history", "[");
    InstallationInfo::Initialize();
    StartBackend();

    EXPECT_THAT(CrashReports("key", "ml-launch"), ElementsAre("Updated"));
    // Reported as unreadable, and given a first run again, so that each version keeps its own.
    EXPECT_THAT(CrashReports("non_fatal", "Exception"), testing::IsEmpty());
    const auto reports = CrashReports("non_fatal", "HandledException");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], testing::HasSubstr("inst_info_first_run_history is damaged"));
    EXPECT_THAT(InstallationInfo::InfoString(),
                testing::AllOf(testing::HasSubstr("#1. v0.1 at "), testing::HasSubstr("#2. v")));
    // The lost time of 0.1 is replaced by 0, which keeps the two lists in step.
    EXPECT_THAT(*DataCache::LoadString("inst_info_first_run_history"), testing::StartsWith("[0,"));
}

TEST(CustomVersionConverterTest, ReadsUpToThreeNumbers)
{
    EXPECT_EQ(CustomVersionConverter::Write(CustomVersionConverter::Read("3")), Json("3.0.0"));
    // Too many numbers give no version, while a part that isn't a number throws. Callers have to
    // handle both.
    EXPECT_EQ(CustomVersionConverter::Read("1.2.3.4"), std::nullopt);
    EXPECT_THROW(CustomVersionConverter::Read("1.x"), JsonException);
}

}

}
