#pragma once

#include "engine/render/draw_list.h"
#include "engine/tween/curve.h"

#include <vector>

namespace Tumbletile
{

/// What an emitter throws out and how it moves. Lengths are in the space of the emitter's object, so canvas units in
/// the UI; angles are in degrees, anticlockwise from the right. `{.lifetime = 1}` and `{.lifetime = {1, 2}}` both do.
struct ParticleSettings
{
    /// Each particle draws its own value between the two.
    struct Range
    {
        float min;
        float max;

        Range(float value) : min(value), max(value) {}
        Range(float min, float max) : min(min), max(max) {}
    };

    struct Burst
    {
        int count;
        float time = 0;
    };

    /// Each particle takes one of these; a plain square when there are none.
    std::vector<Sprite> sprites = {};
    std::vector<Color> colors = {};
    BlendMode blend = BlendMode::Normal;

    /// Particles a second, and bunches at times within the duration.
    float rate = 0;
    std::vector<Burst> bursts = {};
    float duration = 1;
    bool loop = false;
    int maxParticles = 500;

    /// Particles start anywhere in this box round the origin, and this far out in their direction.
    Vector2 area = {};
    Range radius = 0;
    Range direction = {0, 360};
    Range speed = 0;
    Vector2 gravity = {};
    /// The rate at which the air slows a particle down: 1 leaves about a third of its speed after a second.
    float drag = 0;

    Range lifetime = 1;
    /// The sprite's width.
    Range size = 1;
    Range rotation = 0;
    /// Degrees a second: in the plane, and end over end as a scrap of paper falls.
    Range spin = 0;
    Range flutter = 0;

    /// Factors over the times 0..1 of a life. The colours are spread evenly over it.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = {{0.6f, 1}, {1, 0}};
    std::vector<Color> colorOverLife = {};

    bool playOnEnable = true;
    bool unscaledTime = false;
};

}
