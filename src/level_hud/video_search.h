#pragma once

#include "engine/tween/tween.h"

namespace Tumbletile
{

class SceneObject;

// What the power-up buttons and the waiting panel share while they wait for a rewarded video.

/// Whether the ads module has a rewarded unit, and whether that has a video ready.
bool HasRewardedUnit();
bool IsRewardedVideoLoaded();

/// Turns the spinner clockwise from upright, once a second, until the tween is killed.
Tween StartSpinner(const Ref<SceneObject>& spinner);

}
