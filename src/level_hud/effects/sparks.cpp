/*
 * Builds a short burst of sparkles at the parent's centre, which starts by itself unless the
 * options make it wait.
 */
#include "level_hud/effects/sparks.h"

#include "engine/particles/particle_emitter.h"
#include "kit/palette.h"

namespace Tumbletile
{

Ui::Node BuildSparks(Ui::Node parent, const SparkOptions& options)
{
    // Under linear drag a particle covers about speed / drag. A reach of 100 gives speeds of 200
    // to 500, hence distances of 40 to 100.
    constexpr float Drag = 5;
    const auto sparks = parent.Child("Sparks").IgnoreLayout().Size(0).At(Ui::Anchor::Center);
    sparks.Add<ParticleEmitter>({
        .sprites = {Sprite::Load("effects/sparkle")},
        .colors = {Color::White(), Kit::Palette::Sunlight},
        .bursts = {{options.count}},
        .duration = 0.1f,
        .speed = {options.reach * Drag * 0.4f, options.reach * Drag},
        .drag = Drag,
        .lifetime = {0.4f, 0.7f},
        .size = {30, 66},
        .spin = {-180, 180},
        .sizeOverLife = {{0, 1}, {1, 0.3f}},
        .playOnEnable = !options.waits,
    });
    return sparks;
}

}
