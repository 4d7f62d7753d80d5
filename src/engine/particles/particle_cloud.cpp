/*
 * Simulates and draws one emitter's particles. Emit appends what Spawn draws at random from the
 * settings, Move ages and shifts the particles and then erases the expired ones, and Draw derives
 * size and colour from the share of life that has passed. They share one vector in order of birth,
 * so older particles are drawn first.
 */
#include "engine/particles/particle_cloud.h"

#include <algorithm>

namespace Tumbletile
{

void ParticleCloud::Emit(int count)
{
    // At the cap the rest of the count is dropped, not kept for later.
    for (; count > 0 && std::ssize(_particles) < _settings.maxParticles; --count)
        _particles.push_back(Spawn());
}

void ParticleCloud::Move(float seconds)
{
    // Exponential decay makes drag independent of the frame rate: with drag 1, two steps of 0.5 s
    // keep 0.607 * 0.607 = 0.368, as does one step of 1 s.
    const float keptSpeed = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles)
    {
        const Vector2 before = particle.velocity;
        particle.velocity = before * keptSpeed + _settings.gravity * seconds;
        // Moves by the mean of the old and new velocity: from rest under gravity -10, one second
        // gives velocity -10 and a shift of -5.
        particle.position += (before + particle.velocity) * (seconds / 2);
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleCloud::Draw(DrawList& list, const Matrix& localToWorld, Paint paint) const
{
    const Sprite plain;
    const Color tint = paint.tint;
    paint.blend = _settings.blend;
    for (const Particle& particle : _particles)
    {
        const float life = Math::InverseLerp(0, particle.lifetime, particle.age);
        const Sprite& sprite = _settings.sprites.empty() ? plain : _settings.sprites[particle.sprite];
        // Scaled to a width of 1, so that the particle's size is its width: a sprite of 200 by 100
        // gives (1, 0.5).
        const Vector2 shape = sprite ? sprite.Size() / sprite.Size().x : Vector2::One();
        const Vector2 size = shape * (particle.size * _settings.sizeOverLife.Evaluate(life));
        const Vector2 right = Vector2::FromAngle(particle.rotation);
        // The cosine of the flutter angle shortens the up axis: flat at 90 degrees, upside down at
        // 180.
        const Vector2 up = Vector2{-right.y, right.x} * Vector2::FromAngle(particle.flutter * particle.age).x;

        paint.tint = tint * particle.color * ColorAt(life);
        list.SetTransform(localToWorld * Matrix{.xAxis = right, .yAxis = up, .origin = particle.position});
        list.AddSprite(sprite, Rect::FromCenter({}, size), paint);
    }
    list.SetTransform(localToWorld);
}

ParticleCloud::Particle ParticleCloud::Spawn()
{
    // One heading serves both offset and velocity, so particles set off straight outwards.
    const Vector2 heading = Vector2::FromAngle(Within(_settings.direction));
    const Vector2 spot = {Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
    return {
        .position = spot * _settings.area + heading * Within(_settings.radius),
        .velocity = heading * Within(_settings.speed),
        .color = _settings.colors.empty() ? Color::White() : _settings.colors[IndexBelow(_settings.colors.size())],
        .sprite = IndexBelow(_settings.sprites.size()),
        .lifetime = Within(_settings.lifetime),
        .size = Within(_settings.size),
        .rotation = Within(_settings.rotation),
        .spin = Within(_settings.spin),
        .flutter = Within(_settings.flutter),
    };
}

Color ParticleCloud::ColorAt(float life) const
{
    const auto& colors = _settings.colorOverLife;
    Color color = Color::White();
    if (!colors.empty())
    {
        // With three colours, life 0.75 gives place 1.5, halfway between the second and third. The
        // min below keeps the neighbour in range at the last colour.
        const float place = life * static_cast<float>(colors.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        color = Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - static_cast<float>(index));
    }
    return color.WithAlpha(color.a * Math::Clamp01(_settings.alphaOverLife.Evaluate(life)));
}

}
