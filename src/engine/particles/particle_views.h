#pragma once

namespace Tumbletile
{

class ParticleEmitter;

/// Adds what draws the emitter to its object: a graphic in the UI, a renderer in the world.
void AddParticleView(ParticleEmitter& emitter);

}
