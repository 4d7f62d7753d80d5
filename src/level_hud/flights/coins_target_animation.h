#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class Animator;
class ParticleEmitter;

/// A screen's coin counter, as flying coins see it.
class CoinsTargetAnimation final : public Component
{
public:
    struct Wiring
    {
        /// In order, ending at the counter.
        std::vector<Ref<SceneObject>> coinsPath;
        Ref<Animator> coinsBankAnimator;
        Ref<ParticleEmitter> coinsBankParticles;
    };

    explicit CoinsTargetAnimation(Wiring wiring) : _parts(std::move(wiring)) {}

    const std::vector<Ref<SceneObject>>& CoinsPath() const { return _parts.coinsPath; }
    const Ref<Animator>& CoinsBankAnimator() const { return _parts.coinsBankAnimator; }
    const Ref<ParticleEmitter>& CoinsBankParticles() const { return _parts.coinsBankParticles; }

private:
    Wiring _parts;
};

/// Makes a counter's coin icon the target: it bounces and sparkles when coins arrive.
Ref<CoinsTargetAnimation> BuildCoinsTargetAnimation(Ui::Node coinIcon);

}
