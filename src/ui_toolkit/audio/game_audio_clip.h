#pragma once

#include "engine/audio/audio_clip.h"

namespace Tumbletile
{

class JsonFields;

/// A sound with the volume at which it is played. One without a clip is silent.
struct GameAudioClip
{
    Ref<AudioClip> audioToPlay = {};
    float volume = 1;

    void Fields(JsonFields& field);
};

}
