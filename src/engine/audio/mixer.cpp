#include "engine/audio/mixer.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "runtime/log.h"

#include <cmath>

namespace Tumbletile
{
namespace
{

void AdvanceSilently(Voice& voice, float seconds)
{
    const auto length = static_cast<double>(voice.clip->Samples().size());
    voice.position += static_cast<double>(seconds) * voice.pitch * voice.clip->Frequency();
    if (voice.loops && length > 0)
        voice.position = std::fmod(voice.position, length);
    else if (voice.position >= length)
        voice.isOver = true;
}

}

Mixer& Mixer::Get()
{
    // Never destroyed, so that audio sources may go in any order at exit.
    static Mixer& mixer = *new Mixer;
    return mixer;
}

Mixer::Mixer()
{
    World::On(FramePhase::Commit).Add([this] { Update(Time::UnscaledDelta()); });

    // No frame need follow a pause, so the device is told at once.
    World::OnPauseChanged().Add([this] { Update(0); });
}

std::shared_ptr<Voice> Mixer::Start(Voice voice)
{
    // Reading the clip here makes a broken file the caller's error, and not that of every later frame.
    voice.isOver = voice.clip->Samples().empty();
    auto started = std::make_shared<Voice>(std::move(voice));
    _voices.push_back(started);
    return started;
}

void Mixer::OpenDevice()
{
    if (!_device && !_opening.valid())
        _opening = std::async(std::launch::async, &SoundDevice::Open);
}

void Mixer::CloseDevice()
{
    _opening = {};
    _device.reset();
}

void Mixer::Update(float seconds)
{
    AdoptOpenedDevice();
    const bool allPaused = isPaused || World::IsPaused();
    for (const auto& voice : _voices)
    {
        const bool isHeard = _device && !voice->isOver && _device->Follow(*voice, masterVolume, allPaused);
        if (!isHeard && !allPaused && !voice->isPaused)
            AdvanceSilently(*voice, seconds);
        if (_device && voice->isOver)
            _device->Release(*voice);
    }
    std::erase_if(_voices, [](const auto& voice) { return voice->isOver; });
}

void Mixer::AdoptOpenedDevice()
{
    if (!_opening.valid() || _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    _device = _opening.get();
    if (!_device)
        Log::Info("There is no sound device, so the game is silent.");
}

}
