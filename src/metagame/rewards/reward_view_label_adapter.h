#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

namespace Ui
{
class RectTransform;
}

/// Scales a label, which has a size of its own, so that it fits a rectangle.
class RewardViewLabelAdapter : public Component
{
public:
    void Adapt(const Ui::RectTransform& rect);
    void AdaptForCurrentParent();
};

}
