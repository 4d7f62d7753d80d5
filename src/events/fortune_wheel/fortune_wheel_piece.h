#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

namespace Ui
{
class Image;
}

/// One slot of the wheel: a coloured slice, its closing edge, and a shine that runs outwards when it is won.
class FortuneWheelPiece final : public Component
{
public:
    struct Wiring
    {
        /// Filled radially.
        Ref<Ui::Image> image;
        Ref<SceneObject> edge2Parent;
        /// Hidden while idle.
        Ref<SceneObject> shineParent;
        Ref<SceneObject> shine;
    };

    explicit FortuneWheelPiece(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Angles in degrees, clockwise from the top.
    void Setup(float rotationAngle, float fillAmount, Color colour, float angleStepOffset);
    void AnimateShine();
    void EnableParent();
    void OnCompleteAnimation();

private:
    Wiring _ui;
};

}
