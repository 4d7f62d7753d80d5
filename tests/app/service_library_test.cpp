#include "app_core/backend/remote_config.h"
#include "app_core/data/inventory.h"
#include "app_core/installation/installation_info.h"
#include "app_core/modules/main_lib_initializer.h"
#include "engine/storage/data_folder.h"
#include "support/game_test.h"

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
        const auto library = MainLibInitializer::Instance();
        library->CollectModules();
        library->Initialize();
        RunUntil([&] { return library->AsyncInitialized() && RemoteConfig::Instance().HasFetchEnded(); });
        RunSeconds(1);
    }
};

TEST_F(ServiceLibraryTest, ARemoteValueReachesItsReaderAndOutlastsARelaunch)
{
    EarlierLaunch([&] {
        DataFolder::Write("remote_config.json",
                          R"({"InventoryConfig": {"InitialItems": [{"ItemId": "item_coin", "Count": 7}]}, "n": 1})");
        LaunchLibrary();
        MainLib::Inventory::Instance()->SpendCoins(2);
        DataFolder::Write("remote_config.json", R"({"n": 2})");
    });
    LaunchLibrary();

    EXPECT_EQ(MainLib::Inventory::Instance()->GetCoins(), 5);
    EXPECT_EQ(RemoteConfig::Instance().GetLong("n"), 1) << "the first fetch is still cached";
    EXPECT_EQ(InstallationInfo::LaunchType(), LaunchTypes::Normal);
    for (const auto& [name, module] : MainLibInitializer::Instance()->AllModules())
        EXPECT_NE(module->GetStatus(), ModuleStatus::Error) << name;
}

}

}
