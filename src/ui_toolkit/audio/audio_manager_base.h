#pragma once

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "runtime/task.h"
#include "ui_toolkit/audio/game_audio_clip.h"

namespace Tumbletile
{

class AudioSource;

/// Plays one-shots and loops, and mutes them with one switch. A muted sound still runs, at volume 0. A click on one of
/// the kit's controls plays the action sound, unless something plays a button sound in the same frame.
class AudioManagerBase : public SingletonBehaviourWithGet<AudioManagerBase>
{
public:
    struct Wiring
    {
        Ref<AudioSource> simpleAudioSource;
        Ref<AudioSource> pitchedAudioSource;
        GameAudioClip closeButtonAudioClip = {};
        GameAudioClip actionButtonAudioClip = {};
        GameAudioClip menuNavigationAudioClip = {};
    };

    explicit AudioManagerBase(Wiring wiring) : _parts(std::move(wiring)) {}

    /// Sound is off until the first call.
    virtual void ToggleAudio(bool soundEnable);

    virtual void CloseButtonPressed() { PlayButtonSound(_parts.closeButtonAudioClip); }
    virtual void ActionButtonPressed() { PlayButtonSound(_parts.actionButtonAudioClip); }
    virtual void HomeFooterButtonPressed() { PlayButtonSound(_parts.menuNavigationAudioClip); }

    void PlaySound(const GameAudioClip& sound) { PlaySoundOneShot(sound); }
    void PlaySoundPitched(const GameAudioClip& sound, float pitch);

    void OnCreate() override;
    void OnLateUpdate() override;

protected:
    void PlaySoundOneShot(const GameAudioClip& sound);
    Task<> PlaySoundOneShotWithDelay(GameAudioClip sound, float delayInSeconds);
    void PlayLoopAudio(const Ref<AudioSource>& source, const GameAudioClip& sound) const;
    void StopLoopAudio(const Ref<AudioSource>& source) const;

    /// Plays once, however many listeners of one click ask for it.
    void PlayButtonSound(const GameAudioClip& sound);

    /// Sets a source to that volume, or to 0 while sound is off.
    void SetAudible(const Ref<AudioSource>& source, float volume = 1) const;

private:
    Wiring _parts;
    bool _soundOn = false;
    bool _wasClicked = false;
    Ref<AudioClip> _buttonClipOfFrame;
};

}
