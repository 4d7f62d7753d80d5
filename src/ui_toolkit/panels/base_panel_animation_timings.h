#pragma once

#include "foundation/config/configuration_asset.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

/// How long a panel's animation lasts when its caller names no duration, in seconds.
class BasePanelAnimationTimings : public AConfigurationAsset
{
public:
    float fadeInPopupDuration = 0.2f;
    float moveUiElementDuration = 0.2f;

    void Fields(JsonFields& field)
    {
        field("fadeInPopupDuration", fadeInPopupDuration);
        field("moveUiElementDuration", moveUiElementDuration);
    }
};

}
