/*
 * Sends sounds to two sources, one plain and one whose pitch is changed, and sets a source's
 * volume through the sound switch just before it plays. Clicks are noted during the frame and
 * settled in the late update: if no button sound was started by then, the action sound plays.
 */
#include "ui_toolkit/audio/audio_manager_base.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/waits.h"
#include "kit/press_feedback.h"

namespace Tumbletile
{

void AudioManagerBase::ToggleAudio(bool soundEnable)
{
    _soundOn = soundEnable;
    SetAudible(_parts.simpleAudioSource);
    SetAudible(_parts.pitchedAudioSource);
}

void AudioManagerBase::PlaySoundPitched(const GameAudioClip& sound, float pitch)
{
    const Ref<AudioSource>& source = _parts.pitchedAudioSource;
    if (!source || !sound.audioToPlay)
        return;
    source->SetPitch(pitch);
    SetAudible(source, sound.volume);
    source->PlayOneShot(sound.audioToPlay);
}

void AudioManagerBase::OnCreate()
{
    Kit::OnAnyClick().Add(this, [this] { _wasClicked = true; });
}

void AudioManagerBase::OnLateUpdate()
{
    if (_wasClicked && !_buttonClipOfFrame)
        ActionButtonPressed();
    // The resets come last, because ActionButtonPressed fills _buttonClipOfFrame too. If it stayed
    // set, the same button sound would be dropped in the next frame.
    _wasClicked = false;
    _buttonClipOfFrame = nullptr;
}

void AudioManagerBase::PlaySoundOneShot(const GameAudioClip& sound)
{
    const Ref<AudioSource>& source = _parts.simpleAudioSource;
    if (!source || !sound.audioToPlay)
        return;
    SetAudible(source, sound.volume);
    source->PlayOneShot(sound.audioToPlay);
}

// The sound is taken by value, since a reference could dangle during the wait. The switch is read
// after the wait.
Task<> AudioManagerBase::PlaySoundOneShotWithDelay(GameAudioClip sound, float delayInSeconds)
{
    co_await DelayRealtime(delayInSeconds);
    PlaySoundOneShot(sound);
}

void AudioManagerBase::PlayLoopAudio(const Ref<AudioSource>& source, const GameAudioClip& sound) const
{
    if (!source || !sound.audioToPlay)
        return;
    source->SetLoop(true);
    source->SetClip(sound.audioToPlay);
    SetAudible(source, sound.volume);
    source->Play();
}

void AudioManagerBase::StopLoopAudio(const Ref<AudioSource>& source) const
{
    if (!source)
        return;
    source->Stop();
    source->SetLoop(false);
    SetAudible(source);
}

void AudioManagerBase::PlayButtonSound(const GameAudioClip& sound)
{
    // Only the last clip is remembered, so two different button sounds in one frame both play.
    if (_buttonClipOfFrame == sound.audioToPlay)
        return;
    _buttonClipOfFrame = sound.audioToPlay;
    PlaySoundOneShot(sound);
}

void AudioManagerBase::SetAudible(const Ref<AudioSource>& source, float volume) const
{
    if (source)
        source->SetVolume(_soundOn ? volume : 0);
}

}
