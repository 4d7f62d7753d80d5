#include "support/game_backend_test.h"

#include "app_core/backend/firebase_core.h"
#include "app_core/backend/remote_config.h"
#include "app_core/backend/remote_config_defaults.h"
#include "device/journal.h"
#include "engine/storage/data_folder.h"
#include "foundation/threading/thread_manager.h"

namespace Tumbletile
{

BackendTest::BackendTest(const DriverOptions& options) : EngineTest(options)
{
    ThreadManager::InitializeAfterAssembliesLoaded();
    ThreadManager::InitializeAfterSceneLoad();
    RemoteConfigDefaults::Load();
}

void BackendTest::StartBackend(std::string_view remoteConfig)
{
    DataFolder::Write("remote_config.json", remoteConfig);
    FirebaseCore::Initialize();
    RunUntilAnnounced();
}

void BackendTest::Fetch(std::string_view remoteConfig)
{
    DataFolder::Write("remote_config.json", remoteConfig);
    Skip(RemoteConfig::Instance().ConfigCache().TotalSeconds());
    RemoteConfig::Instance().BringOnlineAsync();
    RunUntilAnnounced();
}

std::vector<std::string> BackendTest::CrashReports(std::string_view kind, std::string_view name)
{
    std::vector<std::string> texts;
    for (const Json& entry : Device::Journal::Read("crash_reports"))
    {
        if (entry["kind"].AsString() == kind && entry["name"].AsString() == name)
            texts.push_back(entry["text"].AsString());
    }
    return texts;
}

void BackendTest::RunUntilAnnounced()
{
    const auto announced = std::make_shared<bool>(false);
    RemoteConfig::Instance().OnConfigFetched.Add([announced] { *announced = true; });
    RunUntil([&] { return *announced; }, "the fetch");
}

}
