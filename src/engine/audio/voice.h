#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>

namespace Tumbletile
{

/// One playing of a clip. Whoever started it sets the controls, and the mixer follows them each frame.
struct Voice
{
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loops = false;
    bool isPaused = false;

    /// In samples.
    double position = 0;

    /// Set by the mixer at the clip's end, or by the owner to stop it.
    bool isOver = false;
};

}
