#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

enum class ShineDirection
{
    LeftToRight,
    RightToLeft,
};

/// Sweeps a shine across its rectangle, again and again.
class CodedShine final : public Ui::Element
{
public:
    struct Wiring
    {
        Ref<Ui::RectTransform> shineRectTransform;
        ShineDirection shineDirection = ShineDirection::LeftToRight;

        /// Sweeps between two pauses.
        int shineLoops = 1;
        float duration = 1;
        float repeatDelay = 1;
    };

    explicit CodedShine(Wiring wiring) : _wiring(std::move(wiring)) {}

    void StartShine();

    void OnStart() override { StartShine(); }

private:
    void DoShineTween(float startX, float endX, float delay);

    Wiring _wiring;
    Tween _forwardTween;
};

/// A shine that sweeps over the face of a glossy button of the kit `height` tall, between its round corners, with
/// that pause before each later sweep.
Ref<CodedShine> BuildButtonShine(Ui::Node face, float height, float repeatDelay);

}
