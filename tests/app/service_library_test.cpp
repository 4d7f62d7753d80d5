/*
 * Launches the game on files placed in its data folder and checks what the started modules make of
 * them. Each test writes its files first and then calls LaunchLibrary, which waits for the modules
 * and for the remote fetch. The results are read back from the log, the singletons and Prefs.
 */
#include "app_core/backend/remote_config.h"
#include "app_core/data/inventory.h"
#include "app_core/installation/installation_info.h"
#include "app_core/modules/main_lib_initializer.h"
#include "device/settings.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"
#include "runtime/base64.h"
#include "runtime/strings.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace Tumbletile
{

namespace
{

class ServiceLibraryTest : public GameTest
{
protected:
    void LaunchLibrary()
    {
        LaunchGame();
        PlayUntil([] { return MainLibInitializer::Instance()->Initialized(); }, "the start of the modules");
        const auto library = MainLibInitializer::Instance();
        // The start of the modules is not enough: their asynchronous part and the fetch finish
        // separately, and the tests read values that depend on both.
        RunUntil([&] { return library->AsyncInitialized() && RemoteConfig::Instance().HasFetchEnded(); });
        RunSeconds(1);
    }
};

// Counts lines, not occurrences, so a line that holds the text twice adds one. A log that cannot
// be read gives 0.
int CountInLog(std::string_view text)
{
    int count = 0;
    for (const std::string& line : Strings::Split(DataFolder::Read("game.log").value_or(""), '\n'))
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

TEST_F(ServiceLibraryTest, AMistakeInAFileOfTheDataFolderIsOneLineOfItsLogOnAnyDevice)
{
    DataFolder::Write("device.json", R"({"online": "yes"})");
    DataFolder::Write("remote_config.json", "{ not json");
    LaunchLibrary();

    ASSERT_FALSE(Debug::IsDebugBuild()) << "a test device would log everything";
    EXPECT_EQ(CountInLog("device.json"), 1);
    EXPECT_EQ(CountInLog("remote_config.json"), 1);
    EXPECT_TRUE(Device::Settings::Online());
}

TEST_F(ServiceLibraryTest, ARemoteValueReachesItsReaderAndOutlastsARelaunch)
{
    EarlierLaunch([&] {
        DataFolder::Write("remote_config.json",
                          R"({"InventoryConfig": {"InitialItems": [{"ItemId": "item_coin", "Count": 7}]}, "n": 1})");
        LaunchLibrary();
        MainLib::Inventory::Instance()->SpendCoins(2);
        // Written once this launch has fetched n as 1, so the next launch reads 2 only if it does
        // not use the cache. The coins went from 7 to 5 just before, and 5 must survive too.
        DataFolder::Write("remote_config.json", R"({"n": 2})");
    });
    LaunchLibrary();

    EXPECT_EQ(MainLib::Inventory::Instance()->GetCoins(), 5);
    EXPECT_EQ(RemoteConfig::Instance().GetLong("n"), 1) << "the first fetch is still cached";
    EXPECT_EQ(InstallationInfo::LaunchType(), LaunchTypes::Normal);
    for (const auto& [name, module] : MainLibInitializer::Instance()->AllModules())
    {
        // That one becomes ready only on a test device.
        EXPECT_EQ(module->GetStatus() == ModuleStatus::Ready, name != "AiLogger") << name;
    }

    // Base64 of {"Ids":["mainlib-inventory-data"]}.
    EXPECT_EQ(Prefs::GetString("local-cloud"), "eyJJZHMiOlsibWFpbmxpYi1pbnZlbnRvcnktZGF0YSJdfQ==");
    EXPECT_EQ(Base64::Decode(Prefs::GetString("inst_info_installed_version")), Application::Version());
    // The record is encoded twice: one decoding still gives Base64, not JSON.
    const Json revision = Json::Parse(Base64::Decode(Base64::Decode(Prefs::GetString("mainlib-inventory-data"))));
    EXPECT_THAT(revision["Data"].AsString(), testing::EndsWith(R"({"ItemId":"item_coin","Count":5}]})"));
}

}

}
