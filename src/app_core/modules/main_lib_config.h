#pragma once

#include "app_core/modules/preloaded_asset_singleton_data_asset.h"
#include "engine/scene/template.h"

namespace Tumbletile
{

class CrossPromoAssetDatabase;

/// The service library's own configuration, which `app/` fills in at start-up.
class MainLibConfig : public PreloadedAssetSingletonDataAsset<MainLibConfig>
{
public:
    struct CrossPromoConfig
    {
        Ref<CrossPromoAssetDatabase> androidDatabase;
        Ref<CrossPromoAssetDatabase> iosDatabase;
    };

    struct TemplateConfig
    {
        /// Shown while the consent form loads.
        Template<SceneObject> mainlibLoadingScreen;
        Template<SceneObject> fullscreenAdInteractionBlocker;
    };

    CrossPromoConfig crossPromo;
    TemplateConfig templates;
};

}
