#include "app/startup/phases.h"

#include "analytics/skarvet/skarvet_mainlib_initializer.h"
#include "app/scenes/game_scenes.h"
#include "app/wiring/service_library.h"
#include "app_core/data/data_cache_int_migrator.h"
#include "device/settings.h"
#include "engine/net/http.h"
#include "foundation/mediator/mediator_locator.h"
#include "foundation/threading/thread_manager.h"
#include "platform/localization/localization_settings.h"
#include "tile_match/level_data/progression.h"

namespace Tumbletile
{

Startup::Hooks HooksAfterProgramLoad()
{
    Startup::Hooks hooks;

    // The levels, which the first scene loads, are read on a worker meanwhile.
    hooks.push_back(Models::Progression::ReadAhead);
    // So are the English texts, which the languages' install reads before it.
    hooks.push_back(LocalizationSettings::ReadAhead);

    // What everything else looks up: scenes and data assets.
    hooks.push_back(RegisterScenes);
    hooks.push_back([] { Http::SetReachability(Device::Settings::Online); });

    // The main thread, then the test device and the log's filter, before any bus exists.
    hooks.push_back(ThreadManager::InitializeAfterAssembliesLoaded);
    hooks.push_back(InitializeTestDeviceAndLog);

    // The buses.
    hooks.push_back(MediatorLocator::RegisterCoreMediator);
    hooks.push_back(SkarvetMainlibInitializer::AfterAssembliesLoaded);

    // Migrations of stored data.
    hooks.push_back(DataCacheIntMigrator::MigrateData);

    return hooks;
}

}
