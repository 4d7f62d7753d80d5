#include "support/game_backend_test.h"

#include "app/wiring/challenges.h"
#include "app_core/backend/firebase_core.h"
#include "app_core/backend/remote_config.h"
#include "app_core/backend/remote_config_defaults.h"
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
    // As before the game's first scene, so that the overlay writes into each challenge's own settings.
    DeclareChallengeProperties();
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

void BackendTest::RunUntilAnnounced()
{
    const auto announced = std::make_shared<bool>(false);
    RemoteConfig::Instance().OnConfigFetched.Add([announced] { *announced = true; });
    RunUntil([&] { return *announced; }, "the fetch");
}

}
