#include "app/startup/phases.h"

#include "app/wiring/service_library.h"
#include "app_core/backend/breadcrumbs_controller.h"
#include "app_core/backend/firebase_core.h"
#include "app_core/installation/installation_info.h"
#include "foundation/config/configuration_manager.h"
#include "platform/consent/consent_manager.h"
#include "platform/localization/localization_settings.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

Startup::Hooks HooksBeforeFirstScene()
{
    Startup::Hooks hooks;

    // Configuration and preloaded assets.
    hooks.push_back(ConfigurationManager::Initialize);
    hooks.push_back(LoadServiceLibraryAssets);

    // Language and consent.
    hooks.push_back(LocalizationSettings::Install);
    hooks.push_back(BuildAudioManager);
    hooks.push_back([] { ConsentManager::Instance(); });

    // The backend chain, which reads all of the above.
    hooks.push_back(BreadcrumbsController::BeforeSceneLoad);
    hooks.push_back(InstallationInfo::Initialize);
    hooks.push_back(FirebaseCore::Initialize);

    return hooks;
}

}
