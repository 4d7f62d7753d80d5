#pragma once

#include "engine/tween/ease.h"
#include "foundation/config/configuration_asset.h"
#include "runtime/json_fields.h"

namespace Tumbletile
{

/// The seconds and curves of the weekly banner's gain, and of the scene that presents a tier's reward.
class WeeklyRewardAnimationProperties : public AConfigurationAsset
{
public:
    float moveUpFromPlayButtonDuration = 1;
    float moveToTargetDuration = 0.5f;
    Easing moveToTargetXCurve = Ease::OutSine;
    Easing moveToTargetYCurve = Ease::InQuad;
    float fillBarDuration = 0.75f;

    /// To the middle of the screen, and the next tier's way back.
    Easing xCurve = Ease::OutQuad;
    Easing yCurve = Ease::InOutSine;
    Easing xCurveOut = Ease::InQuad;
    Easing yCurveOut = Ease::InOutSine;
    float fadeInAnimationDuration = 0.5f;
    float moveAnimationDuration = 0.5f;

    void Fields(JsonFields& field)
    {
        field("moveUpFromPlayButtonDuration", moveUpFromPlayButtonDuration);
        field("moveToTargetDuration", moveToTargetDuration);
        field("fillBarDuration", fillBarDuration);
        field("fadeInAnimationDuration", fadeInAnimationDuration);
        field("moveAnimationDuration", moveAnimationDuration);
    }
};

}
