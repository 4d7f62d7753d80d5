#pragma once

#include "engine/particles/particle_settings.h"
#include "runtime/random.h"

namespace Tumbletile
{

/// The living particles of one emitter. It needs no scene, and has a generator of its own so that effects never
/// disturb the numbers of the game's rules.
class ParticleCloud
{
public:
    struct Particle
    {
        Vector2 position;
        Vector2 velocity;
        Color color;
        int sprite;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float flutter;
        float age = 0;
    };

    explicit ParticleCloud(ParticleSettings settings) : _settings(std::move(settings)) {}

    const ParticleSettings& Settings() const { return _settings; }
    std::span<const Particle> Particles() const { return _particles; }

    void Emit(int count);
    void Move(float seconds);
    void Clear() { _particles.clear(); }

    /// In the space of `localToWorld`, which the list's transform is left at.
    void Draw(DrawList& list, const Matrix& localToWorld, Paint paint) const;

private:
    Particle Spawn();
    float Within(ParticleSettings::Range range) { return _random.NextFloat(range.min, range.max); }
    int IndexBelow(std::size_t count) { return _random.Next(static_cast<int>(count)); }
    Color ColorAt(float life) const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    Random _random;
};

}
