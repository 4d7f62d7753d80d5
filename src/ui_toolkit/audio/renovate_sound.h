#pragma once

namespace Tumbletile
{

enum class RenovateSoundEnum
{
    None,
    Clean,
    Paint,
    Drill,
    Hammer,
    MagicPoof,
    Sparkle,
};

/// One sound of a renovation step, that many seconds after the step begins.
struct RenovateSound
{
    float delay = 0;
    RenovateSoundEnum soundEnum = RenovateSoundEnum::None;
};

}
