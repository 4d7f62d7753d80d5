/*
 * Prepares the service library in three steps at different times: the test device and the log
 * after program load, the assets before the first scene, and the initializer object in the splash
 * scene.
 */
#include "app/wiring/service_library.h"

#include "ads/overlays/blocker_activator.h"
#include "app_core/backend/remote_config_defaults.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/modules/main_lib_config.h"
#include "app_core/modules/main_lib_initializer.h"
#include "debug/test_device/test_device.h"
#include "engine/assets/assets.h"
#include "engine/assets/json_asset.h"
#include "foundation/logging/debug.h"
#include "platform/consent/consent_panel_view.h"
#include "platform/cross_promotion/cross_promo_asset_database.h"
#include "platform/rating/app_rating_view.h"

namespace Tumbletile
{

void LoadServiceLibraryAssets()
{
    RemoteConfigDefaults::Load();
    // Assigns the builder function itself, not its result, so no popup is built at this point. The
    // two templates below are set in the same way.
    AppDeclinationManager::Current()->appRatingPopup = BuildAppRatingView;
    const auto config = Assets::Create<MainLibConfig>("MainLibConfig");
    config->crossPromo.androidDatabase =
        Assets::CreateFromJson<CrossPromoAssetDatabase>("CrossPromo/Android", "config/cross_promotion.json");
    config->templates.mainlibLoadingScreen = BuildMainlibLoadingScreen;
    config->templates.fullscreenAdInteractionBlocker = BuildFullscreenAdInteractionBlocker;
}

void InitializeTestDeviceAndLog()
{
    // The lambda asks the test device only when it is called, so it can be handed over before the
    // device is initialized on the next line.
    Debug::Initialize([] { return TestDevice::Instance().IsEnabled(); });
    TestDevice::Initialize();
}

void BuildMainLibInitializer()
{
    const auto initializer = SceneObject::Create("MainLibInitializer")
                                 ->Add<MainLibInitializer>({
                                     .moduleTable = &AddServiceModules,
                                     .initializeOnAwake = false,
                                 });
    // Keeps the initializer when the splash scene gives way to the next one.
    initializer->SetDontDestroyOnSceneLoad(true);
}

}
