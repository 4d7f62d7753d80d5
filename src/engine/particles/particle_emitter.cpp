/*
 * Runs a particle cloud from the component's callbacks and marks the world as changed when
 * particles are on show or have just gone. Each late update moves the living particles before it
 * emits new ones, so a newborn is first drawn at age zero.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/particles/particle_views.h"
#include "engine/render/visible_change.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Tumbletile
{
namespace
{

/// Keeps a loop without a length from emitting for ever within one frame.
constexpr float MinDuration = 0.01f;

}

void ParticleEmitter::Play()
{
    _isEmitting = true;
    _time = 0;
    _owed = 0;
}

void ParticleEmitter::Clear()
{
    // The count has to be read before the cloud is emptied.
    if (ParticleCount() > 0)
        World::MarkChanged();
    _cloud.Clear();
}

void ParticleEmitter::Draw(DrawList& list, const Paint& paint) const
{
    _cloud.Draw(list, Owner()->LocalToWorld(), paint);
}

void ParticleEmitter::OnAttach()
{
    AddParticleView(*this);
}

void ParticleEmitter::OnEnable()
{
    if (_cloud.Settings().playOnEnable)
        Play();
}

void ParticleEmitter::OnLateUpdate()
{
    const float seconds = _cloud.Settings().unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (seconds <= 0 || !IsPlaying())
        return;

    // Remembered from before the move, so that the frame in which the last particle dies is still
    // marked.
    const bool wasVisible = ParticleCount() > 0;
    _cloud.Move(seconds);
    EmitDuring(seconds);
    if (wasVisible || ParticleCount() > 0)
        World::MarkChanged();
}

void ParticleEmitter::OnDisable()
{
    Stop();
    Clear();
}

void ParticleEmitter::EmitDuring(float seconds)
{
    const ParticleSettings& settings = _cloud.Settings();
    const float duration = std::max(settings.duration, MinDuration);
    while (_isEmitting && seconds > 0)
    {
        // A frame is cut where the loop ends: with duration 1, time 0.9 and 0.3 s to go, the steps
        // are 0.1 and 0.2.
        const bool endsLoop = seconds >= duration - _time;
        const float step = endsLoop ? duration - _time : seconds;
        // The last step has no upper limit, so bursts timed at or past the duration still fire
        // once a loop.
        EmitBursts(_time, endsLoop ? Math::Infinity : _time + step);

        _owed += settings.rate * step;
        // At rate 10, a step of 0.25 s earns 2.5: two are emitted and 0.5 carries over, so the
        // next such step emits three.
        const int due = Math::FloorToInt(_owed);
        _cloud.Emit(due);
        _owed -= static_cast<float>(due);

        seconds -= step;
        _time = endsLoop ? 0 : _time + step;
        _isEmitting = settings.loop || !endsLoop;
    }
}

void ParticleEmitter::EmitBursts(float from, float to)
{
    for (const auto& burst : _cloud.Settings().bursts)
    {
        if (burst.time >= from && burst.time < to)
            _cloud.Emit(burst.count);
    }
}

}
