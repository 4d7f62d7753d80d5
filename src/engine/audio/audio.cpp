/*
 * Passes the shared audio controls on to the one `Mixer`, which holds the device, the master
 * settings and the event.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"

#include <algorithm>

namespace Tumbletile::Audio
{

void OpenDevice()
{
    Mixer::Get().OpenDevice();
}

void CloseDevice()
{
    Mixer::Get().CloseDevice();
}

bool HasDevice()
{
    return Mixer::Get().HasDevice();
}

void Reset()
{
    if (!HasDevice())
        return;
    // Closing comes first, because the mixer ignores a request to open while it has a device.
    CloseDevice();
    OpenDevice();
}

float MasterVolume()
{
    return Mixer::Get().masterVolume;
}

void SetMasterVolume(float volume)
{
    Mixer::Get().masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

void SetPaused(bool paused)
{
    Mixer::Get().isPaused = paused;
}

Event<const AudioClip&, float>& OnClipStarted()
{
    return Mixer::Get().OnClipStarted;
}

}
