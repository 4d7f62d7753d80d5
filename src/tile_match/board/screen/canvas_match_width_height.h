#pragma once

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_scaler.h"

namespace Tumbletile
{

/// Makes the canvas on its object keep its width on an upright screen, and its height on a wide one.
class CanvasMatchWidthHeight : public Component
{
public:
    explicit CanvasMatchWidthHeight(float matchHeight = 1) : _matchHeight(matchHeight) {}

    void OnStart() override
    {
        const bool isWide = Screen::Width() > Screen::Height();
        Owner()->Get<Ui::CanvasScaler>()->SetMatchWidthOrHeight(isWide ? _matchHeight : 0);
    }

private:
    float _matchHeight;
};

}
