#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class ParticleEmitter;

/// The lights and sparks round a reward that is presented on the whole screen.
struct RewardParticles
{
    Ref<ParticleEmitter> circlesParticleSystem;
    std::vector<Ref<ParticleEmitter>> idleParticleSystems;
    std::vector<Ref<ParticleEmitter>> burstParticleSystems;

    /// Switching off also clears them.
    void ToggleCirclesParticles(bool on) const;
    void ToggleIdleParticles(bool on) const;
    void EmitBurstParticles() const;
};

/// They come from the middle of the parent.
RewardParticles BuildRewardParticles(Ui::Node parent);

}
