/*
 * Writes eight small JSON assets into the data folder, adds that folder as an asset root,
 * initialises the manager once and checks which asset each settings type ends up with. The types
 * share one field and differ in type alone, so each stands for one rule of selection. The files
 * have to be written and the root added before the manager starts.
 */
#include "engine/assets/asset_exception.h"
#include "engine/assets/asset_files.h"
#include "engine/host/application.h"
#include "engine/storage/data_folder.h"
#include "foundation/config/configuration_manager.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

namespace Tumbletile
{

struct ProbeSettings : AConfigurationAsset
{
    int value = 0;

    void Fields(JsonFields& field) { field("value", value); }
};

struct LaterSettings : ProbeSettings
{
};

struct DisabledSettings : ProbeSettings
{
};

struct MisspeltSettings : ProbeSettings
{
};

struct EditionSettings : ProbeSettings
{
};

TEST(ConfigurationManagerTest, KeepsTheFirstEnabledAssetOfEachTypeForThisPlatform)
{
    const auto write = [](const std::string& name, const std::string& members) {
        DataFolder::Write("assets/config/GameConfiguration/" + name + ".json", "{" + members + "}");
    };
    // a names iOS and is passed over, b is taken with 2, and c, which names no platform, comes too
    // late and is logged as skipped.
    write("a", R"("type": "ProbeSettings", "isEnabled": true, "platform": "iOS", "value": 1)");
    write("b", R"("type": "ProbeSettings", "isEnabled": true, "platform": "Android", "value": 2)");
    write("c", R"("type": "ProbeSettings", "isEnabled": true, "value": 3)");
    write("d", R"("type": "LaterSettings", "isEnabled": true, "value": 4)");
    // Without "isEnabled" an asset counts as disabled, so asking for its type throws.
    write("e", R"("type": "DisabledSettings")");
    // The unknown key does not stop Initialize; the error comes when the type is asked for, and it
    // names the file.
    write("f", R"("type": "MisspeltSettings", "isEnabled": true, "vlaue": 5)");
    // Each edition of the game keeps its own settings of a type, whichever comes first.
    const bool ad = Application::Config() == GameConfig::Ad;
    // The names are swapped so that the other edition's file sorts first: in the Ad edition g
    // holds 6 for Iap and h holds 7, and 7 must win.
    write(ad ? "g" : "h", R"("type": "EditionSettings", "isEnabled": true, "edition": "Iap", "value": 6)");
    write(ad ? "h" : "g", R"("type": "EditionSettings", "isEnabled": true, "edition": "Ad", "value": 7)");
    AssetFiles::AddRoot(DataFolder::PathOf("assets"));
    const LogRecorder log;
    ConfigurationManager::Initialize();

    EXPECT_EQ(ConfigurationManager::GetConfiguration<ProbeSettings>().value, 2);
    EXPECT_EQ(log.Count("A ProbeSettings configuration is already registered, skipping c"), 1);
    EXPECT_EQ(ConfigurationManager::GetConfiguration<LaterSettings>().value, 4);
    EXPECT_EQ(ConfigurationManager::GetConfiguration<EditionSettings>().value, ad ? 7 : 6);
    EXPECT_THROW(ConfigurationManager::GetConfiguration<DisabledSettings>(), ConfigurationManagerException);
    EXPECT_THAT(&ConfigurationManager::GetConfiguration<MisspeltSettings>,
                testing::ThrowsMessage<AssetException>(testing::HasSubstr("f.json")));
}

}
