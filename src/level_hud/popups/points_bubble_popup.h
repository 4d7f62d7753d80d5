#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

/// Shows a `PointsPopup`, from the pool on its object, for each score.
class PointsBubblePopup final : public Component
{
public:
    void OnPlayerScored(float points, Vector2 spawnPos);
};

/// The canvas is an overlay.
Ref<PointsBubblePopup> BuildPointsBubblePopup(Ui::Node canvas);

}
