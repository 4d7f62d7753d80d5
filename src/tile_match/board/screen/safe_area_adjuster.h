#pragma once

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Tumbletile
{

/// Anchors its rectangle to the screen's safe area, once.
class SafeAreaAdjuster : public Component
{
public:
    void OnCreate() override
    {
        const Rect safe = Screen::SafeArea();
        Ui::RectTransform::Of(*Owner()).SetAnchors(safe.Min() / Screen::Size(), safe.Max() / Screen::Size());
    }
};

}
