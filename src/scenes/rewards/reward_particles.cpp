/*
 * Builds three kinds of emitter in the middle of a node and switches them by kind. The circles and
 * the idle twinkles loop, so they need a call to start and another to end them, while the confetti
 * is started anew by each burst call and has no call to stop it. Nothing plays until one of these
 * methods is called.
 */
#include "scenes/rewards/reward_particles.h"

#include "engine/particles/particle_emitter.h"
#include "kit/kit.h"

namespace Tumbletile
{

namespace
{

void Toggle(ParticleEmitter& emitter, bool on)
{
    if (on)
        return emitter.Play();
    emitter.Stop();
    emitter.Clear();
}

Ref<ParticleEmitter> Emitter(Ui::Node parent, const char* sprite, ParticleSettings settings)
{
    settings.sprites = {Sprite::Load(sprite)};
    // Otherwise activating the parent would start the effect without a call.
    settings.playOnEnable = false;
    return parent.Child("Particles").Size(0).CenterAt(Ui::Anchor::Center).Add<ParticleEmitter>(std::move(settings));
}

}

void RewardParticles::ToggleCirclesParticles(bool on) const
{
    Toggle(*circlesParticleSystem, on);
}

void RewardParticles::ToggleIdleParticles(bool on) const
{
    for (const auto& emitter : idleParticleSystems)
        Toggle(*emitter, on);
}

void RewardParticles::EmitBurstParticles() const
{
    for (const auto& emitter : burstParticleSystems)
        emitter->Play();
}

RewardParticles BuildRewardParticles(Ui::Node parent)
{
    using Kit::Palette::Sunlight;
    // With 0.8 a second living 2.4 seconds each, about two circles overlap at a time. Each grows
    // from 330 to its full 1100.
    const ParticleSettings circles = {
        .colors = {Sunlight.WithAlpha(0.3f)},
        .rate = 0.8f,
        .loop = true,
        .lifetime = 2.4f,
        .size = 1100,
        .sizeOverLife = {{0, 0.3f}, {1, 1}},
        .alphaOverLife = {{0, 0}, {0.2f, 1}, {1, 0}},
    };
    const ParticleSettings twinkles = {
        .colors = {Color::White(), Sunlight},
        .rate = 9,
        .loop = true,
        .radius = {180, 420},
        .speed = 30,
        .lifetime = {0.7f, 1.2f},
        .size = {40, 84},
        .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
    };
    const ParticleSettings confetti = {
        .colors = {Color::Hex(0xFF5A7A), Color::Hex(0xFFD23F), Color::Hex(0x3FC7FF), Color::Hex(0x8FE04A)},
        .bursts = {{60}},
        .direction = {40, 140},
        .speed = {900, 2200},
        .gravity = {0, -1400},
        .drag = 2,
        .lifetime = {1, 1.8f},
        .size = {24, 40},
        .spin = {-360, 360},
        .flutter = {200, 700},
    };
    return {
        .circlesParticleSystem = Emitter(parent, "effects/ring", circles),
        .idleParticleSystems = {Emitter(parent, "effects/sparkle", twinkles)},
        .burstParticleSystems = {Emitter(parent, "effects/confetti", confetti)},
    };
}

}
