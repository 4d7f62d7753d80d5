/*
 * Lists the callbacks to be run before the first scene, in stages: configuration and assets,
 * language and consent, the backend, then the testers' tools. A later stage may use what an
 * earlier one set up, so a hook that is moved up can meet objects that do not exist yet.
 */
#include "app/startup/phases.h"

#include "app/wiring/challenges.h"
#include "app/wiring/debug_menu.h"
#include "app/wiring/metagame_core.h"
#include "app/wiring/service_library.h"
#include "app/wiring/ui_toolkit.h"
#include "app_core/backend/breadcrumbs_controller.h"
#include "app_core/backend/firebase_core.h"
#include "app_core/installation/installation_info.h"
#include "device/native/notch.h"
#include "foundation/config/configuration_manager.h"
#include "foundation/core/singletons/main_thread_dispatcher.h"
#include "metagame/progression/dez_version.h"
#include "metagame/startup/first_open_remote_config_fetch_monitor.h"
#include "platform/consent/consent_manager.h"
#include "platform/localization/localization_settings.h"
#include "store/statistics/statistics.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

Startup::Hooks HooksBeforeFirstScene()
{
    Startup::Hooks hooks;

    // Configuration and preloaded assets.
    hooks.push_back(Tarvella::Core::MainThreadDispatcher::Initialize);
    hooks.push_back(ConfigurationManager::Initialize);
    // Sets the templates in MainLibConfig and the rating popup that StartAppRating later passes
    // on, so it must precede the splash scene, which creates the module initializer.
    hooks.push_back(LoadServiceLibraryAssets);
    hooks.push_back(ChooseTemplates);
    hooks.push_back(DezVersion::Initialize);
    hooks.push_back(Statistics::RuntimeInitialization);

    // Language and consent.
    hooks.push_back(LocalizationSettings::Install);
    hooks.push_back(Device::ConnectNotch);
    hooks.push_back(CreateUiToolkit);
    // The result is dropped: the call is made only for the effect of asking for the instance at
    // this point.
    hooks.push_back([] { ConsentManager::Instance(); });

    // The backend chain, which reads all of the above.
    hooks.push_back(BreadcrumbsController::BeforeSceneLoad);
    hooks.push_back(InstallationInfo::Initialize);
    hooks.push_back(FirebaseCore::Initialize);
    hooks.push_back(FirstOpenRemoteConfigFetchMonitor::Initialize);

    // Tools for testers.
    hooks.push_back(CreateDebugMenu);

    return hooks;
}

}
