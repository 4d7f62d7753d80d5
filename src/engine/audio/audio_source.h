#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace Tumbletile
{

struct Voice;

/// Plays its clip, and any number of one-shots over it. It falls silent when it is disabled or destroyed, and plays
/// nothing while it is. Sounds run on unscaled time.
class AudioSource : public Component
{
public:
    const Ref<AudioClip>& Clip() const { return _clip; }

    /// Another clip stops the one that is playing, and starts from its beginning.
    void SetClip(Ref<AudioClip> clip);

    /// From 0 to 1. Volume and pitch apply to the playing clip and to later one-shots; a one-shot that has begun keeps
    /// its own, so that each can have a different one.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// The speed of playing: 2 is an octave up.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    /// The position in the clip. Set while stopped, it is where the next `Play` begins.
    int TimeSamples() const;
    void SetTimeSamples(int position);

    /// Starts the clip, or starts it again. Without a clip nothing happens.
    void Play();
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1);

    /// These three apply to the one-shots too.
    void Stop();
    void Pause();
    void UnPause();

    /// Whether the clip or a one-shot is sounding.
    bool IsPlaying() const;

    void OnDisable() override;

private:
    std::shared_ptr<Voice> StartVoice(const AudioClip& clip, float volume, bool loops, int position);
    bool HasClipVoice() const;
    void StopClip();
    void SetPaused(bool paused);

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    int _startPosition = 0;
    std::shared_ptr<Voice> _clipVoice;

    /// The clip's voice and the one-shots.
    std::vector<std::shared_ptr<Voice>> _voices;
};

}
