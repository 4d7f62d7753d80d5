/*
 * Plays sounds by starting voices in the `Mixer` and steering them through shared pointers.
 * `_clipVoice` is the clip's current voice, while `_voices` also holds the one-shots, so volume,
 * pitch and loop changes reach only the clip but stopping and pausing reach all. A voice ends by
 * having `isOver` set; the mixer drops it in its next update, and this class when it next starts
 * one.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

#include <algorithm>

namespace Tumbletile
{
namespace
{

constexpr float lowestPitch = 0.01f;
constexpr float highestPitch = 3;

// In a clip of 500 samples, 499 stays as it is, while 500 and -1 become 0.
int PositionWithin(const AudioClip& clip, int position)
{
    return position >= 0 && std::cmp_less(position, clip.Samples().size()) ? position : 0;
}

}

void AudioSource::SetClip(Ref<AudioClip> clip)
{
    if (clip == _clip)
        return;
    StopClip();
    _startPosition = 0;
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_clipVoice)
        _clipVoice->volume = _volume;
}

void AudioSource::SetPitch(float pitch)
{
    _pitch = std::clamp(pitch, lowestPitch, highestPitch);
    if (_clipVoice)
        _clipVoice->pitch = _pitch;
}

void AudioSource::SetLoop(bool loop)
{
    _loop = loop;
    if (_clipVoice)
        _clipVoice->loops = loop;
}

int AudioSource::TimeSamples() const
{
    return HasClipVoice() ? static_cast<int>(_clipVoice->position) : _startPosition;
}

void AudioSource::SetTimeSamples(int position)
{
    if (!HasClipVoice())
    {
        // Kept unchecked, as `StartVoice` brings it within the clip when `Play` uses it.
        _startPosition = position;
        return;
    }
    // The copy keeps the clip and the pause for the new voice. `StartVoice` is called directly, so
    // a jump does not raise `OnClipStarted`.
    const Voice before = *_clipVoice;
    StopClip();
    _clipVoice = StartVoice(*before.clip, _volume, _loop, position);
    _clipVoice->isPaused = before.isPaused;
}

void AudioSource::Play()
{
    if (!_clip || !IsActiveAndEnabled())
        return;
    StopClip();
    // The start position serves once: the next `Play` begins at 0 unless it is set again.
    _clipVoice = StartVoice(*_clip, _volume, _loop, std::exchange(_startPosition, 0));
    Mixer::Get().OnClipStarted.InvokeGuarded(*_clip, _volume);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale)
{
    if (!clip || !IsActiveAndEnabled())
        return;
    // The scale has no upper limit: a volume of 0.5 with a scale of 3 gives 1.5.
    const float volume = _volume * std::max(volumeScale, 0.0f);
    StartVoice(*clip, volume, false, 0);
    Mixer::Get().OnClipStarted.InvokeGuarded(*clip, volume);
}

void AudioSource::Stop()
{
    for (const auto& voice : std::exchange(_voices, {}))
        voice->isOver = true;
    _startPosition = 0;
}

void AudioSource::Pause()
{
    SetPaused(true);
}

void AudioSource::UnPause()
{
    SetPaused(false);
}

bool AudioSource::IsPlaying() const
{
    // Looks only at this source's own pauses; a pause of the whole mixer does not count.
    return std::ranges::any_of(_voices, [](const auto& voice) { return !voice->isOver && !voice->isPaused; });
}

void AudioSource::OnDisable()
{
    Stop();
}

std::shared_ptr<Voice> AudioSource::StartVoice(const AudioClip& clip, float volume, bool loops, int position)
{
    std::erase_if(_voices, [](const auto& voice) { return voice->isOver; });
    return _voices.emplace_back(Mixer::Get().Start({
        .clip = std::static_pointer_cast<const AudioClip>(clip.shared_from_this()),
        .volume = volume,
        .pitch = _pitch,
        .loops = loops,
        .position = static_cast<double>(PositionWithin(clip, position)),
    }));
}

bool AudioSource::HasClipVoice() const
{
    // `_clipVoice` is not cleared when its sound ends, so a pointer alone does not mean that the
    // clip is under way.
    return _clipVoice && !_clipVoice->isOver;
}

void AudioSource::StopClip()
{
    if (_clipVoice)
        _clipVoice->isOver = true;
}

void AudioSource::SetPaused(bool paused)
{
    for (const auto& voice : _voices)
        voice->isPaused = paused;
}

}
