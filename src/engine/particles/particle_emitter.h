#pragma once

#include "engine/particles/particle_cloud.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

/// Throws out particles that move with its object. On an object with a rectangle it draws as a part of the UI, in its
/// place among its siblings; elsewhere it adds a `Renderer`, which takes the sorting. Disabling it clears it.
class ParticleEmitter : public Component
{
public:
    using Wiring = ParticleSettings;

    explicit ParticleEmitter(ParticleSettings settings) : _cloud(std::move(settings)) {}

    /// Starts the emission over. Particles that are alive stay.
    void Play();

    /// Ends the emission and lets the particles live out their lives.
    void Stop() { _isEmitting = false; }

    /// Removes all particles.
    void Clear();

    bool IsEmitting() const { return _isEmitting; }

    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return _isEmitting || ParticleCount() > 0; }
    int ParticleCount() const { return static_cast<int>(_cloud.Particles().size()); }
    const ParticleCloud& Cloud() const { return _cloud; }

    /// The paint's tint multiplies the particles' colours.
    void Draw(DrawList& list, const Paint& paint) const;

    void OnAttach() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void EmitDuring(float seconds);
    void EmitBursts(float from, float to);

    ParticleCloud _cloud;
    float _time = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
    bool _isEmitting = false;
};

}
