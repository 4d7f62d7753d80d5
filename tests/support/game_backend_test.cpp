/*
 * Brings up the backend's services on a running engine and drives its remote configuration
 * fetches. The answer to a fetch is written to the data folder first, then the fetch is started,
 * and the engine runs until `OnConfigFetched` has fired.
 */
#include "support/game_backend_test.h"

#include "app/wiring/challenges.h"
#include "app_core/backend/firebase_core.h"
#include "app_core/backend/remote_config.h"
#include "app_core/backend/remote_config_defaults.h"
#include "engine/storage/data_folder.h"
#include "foundation/threading/thread_manager.h"
#include "metagame/config/game_configuration.h"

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
    // The configuration declares these as it is read; naming them again keeps the wiring's declarations linked in.
    DeclareChallengeProperties(GameConfiguration::Get());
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
    // The listener is not removed when this method returns, so a later fetch can still call it. It
    // shares ownership of the flag; a reference to a local would dangle by then.
    const auto announced = std::make_shared<bool>(false);
    RemoteConfig::Instance().OnConfigFetched.Add([announced] { *announced = true; });
    RunUntil([&] { return *announced; }, "the fetch");
}

}
