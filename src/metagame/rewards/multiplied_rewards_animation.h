#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

class ParticleEmitter;

/// The "X2" that rises over a reward view when its amount is multiplied.
class MultipliedRewardsAnimation : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Label> multipliedText;
        Ref<ParticleEmitter> particles;
    };

    static constexpr const char* MultipliedText = "X{0}";

    explicit MultipliedRewardsAnimation(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// A paused sequence, which shows the object when it starts.
    Sequence PlayAnimation(int multiplier, float duration);

private:
    Wiring _wiring;
};

Ref<MultipliedRewardsAnimation> BuildMultipliedRewardsAnimation(Ui::Node parent);

}
