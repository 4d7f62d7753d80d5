#pragma once

#include "engine/audio/sound_device.h"
#include "runtime/event.h"

#include <future>
#include <vector>

namespace Tumbletile
{

/// Moves all voices on, once a frame: through the sound device when there is one, and else on the engine's clock.
/// The game uses it through `Audio` and `AudioSource`.
class Mixer
{
public:
    static Mixer& Get();

    /// The voice begins to sound at the end of this frame.
    std::shared_ptr<Voice> Start(Voice voice);

    void OpenDevice();
    void CloseDevice();
    bool HasDevice() const { return _device != nullptr; }
    std::size_t VoiceCount() const { return _voices.size(); }

    /// Brings the device in line with the controls, with `seconds` having passed.
    void Update(float seconds);

    float masterVolume = 1;
    bool isPaused = false;
    Event<const AudioClip&, float> OnClipStarted;

private:
    Mixer();
    void AdoptOpenedDevice();

    std::vector<std::shared_ptr<Voice>> _voices;
    std::future<std::unique_ptr<SoundDevice>> _opening;
    std::unique_ptr<SoundDevice> _device;
};

}
