/*
 * Runs the music, two effect loops and the named cues, with clips and volumes from the shared
 * sounds configuration. Building the manager wires up its sources; creation sets the master
 * volume, and the start begins the music. Effects and music have separate switches, and both mute
 * through the volume, so a loop keeps its place.
 */
#include "ui_toolkit/audio/dez_audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "foundation/singletons/instance_slot.h"
#include "metagame/config/game_configuration.h"
#include "runtime/random.h"

namespace Tumbletile
{

DezAudioManager::DezAudioManager(Wiring wiring)
    : AudioManagerBase(wiring.base),
      _freezeLoopAudioSource(wiring.freezeLoopAudioSource),
      _musicLoopAudioSource(wiring.musicLoopAudioSource),
      _carRaceLoopAudioSource(wiring.carRaceLoopAudioSource),
      _sounds(wiring.sounds)
{
}

void DezAudioManager::OnCreate()
{
    // The base registers the click listener; without this call, plain clicks would not play the
    // action sound.
    AudioManagerBase::OnCreate();
    Audio::SetMasterVolume(_sounds->globalAudioListenerVolume);
    // The music starts with the first frame, and its file is long.
    if (const Ref<AudioClip>& music = _sounds->musicLoopAudioClip.audioToPlay)
        music->ReadAhead();
}

void DezAudioManager::ToggleAudio(bool soundEnable)
{
    AudioManagerBase::ToggleAudio(soundEnable);
    SetAudible(_freezeLoopAudioSource);
    SetAudible(_carRaceLoopAudioSource);
}

void DezAudioManager::ToggleMusic(bool musicOn)
{
    _musicOn = musicOn;
    if (_musicLoopAudioSource)
        _musicLoopAudioSource->SetVolume(musicOn ? _sounds->musicLoopAudioClip.volume : 0);
}

void DezAudioManager::PlayMusicLoop()
{
    const Ref<AudioClip>& music = _sounds->musicLoopAudioClip.audioToPlay;
    if (!_musicLoopAudioSource || !music)
        return;
    _musicLoopAudioSource->Stop();
    _musicLoopAudioSource->SetLoop(true);
    _musicLoopAudioSource->SetClip(music);
    // Applies the remembered switch, so restarting the music does not unmute it.
    ToggleMusic(_musicOn);
    // The position is set once the clip is in place, since it counts samples of that clip. It is 0
    // until SetMusicTime has run.
    _musicLoopAudioSource->SetTimeSamples(_musicTime);
    _musicLoopAudioSource->Play();
}

void DezAudioManager::SetMusicTime()
{
    if (_musicLoopAudioSource)
        _musicTime = _musicLoopAudioSource->TimeSamples();
}

void DezAudioManager::PauseUnPauseFreezeLoop(bool pause)
{
    if (!_freezeLoopAudioSource)
        return;
    if (pause)
        _freezeLoopAudioSource->Pause();
    else
        _freezeLoopAudioSource->UnPause();
}

void DezAudioManager::RiverAdventureCardMove()
{
    const auto& sounds = _sounds->firstTryChallengeCardMoveAudioClip;
    // With an empty list no index passes the check in PlayFromList, so nothing plays.
    PlayFromList(sounds, Random::Range(0, static_cast<int>(sounds.size())));
}

void DezAudioManager::RenovateSound(const std::vector<Tumbletile::RenovateSound>& sounds)
{
    // The waits run side by side, each counted from this call: delays of 0.5 and 2 play at 0.5 and
    // 2 seconds, not at 0.5 and 2.5.
    for (const auto& [delay, sound] : sounds)
        PlaySoundOneShotWithDelay(SoundOf(sound), delay).Forget();
}

void DezAudioManager::PlayFromList(const std::vector<GameAudioClip>& sounds, int index)
{
    if (index >= 0 && index < std::ssize(sounds))
        PlaySoundOneShot(sounds[index]);
}

GameAudioClip DezAudioManager::SoundOf(RenovateSoundEnum sound) const
{
    switch (sound)
    {
    case RenovateSoundEnum::Clean:
        return _sounds->renovateCleanAudioClip;
    case RenovateSoundEnum::Paint:
        return _sounds->renovatePaintAudioClip;
    case RenovateSoundEnum::Drill:
        return _sounds->renovateDrillAudioClip;
    case RenovateSoundEnum::Hammer:
        return _sounds->renovateHammerAudioClip;
    case RenovateSoundEnum::MagicPoof:
        return _sounds->renovateMagicPoofAudioClip;
    case RenovateSoundEnum::Sparkle:
        return _sounds->renovateSparkleAudioClip;
    default:
        // None gets a sound without a clip, which PlaySoundOneShot drops.
        return {};
    }
}

Ref<DezAudioManager> BuildAudioManager()
{
    const auto object = CreatePersistentObject("AudioManager");
    // The base's button clips stay empty, because this class overrides the methods that would play
    // them.
    return object->Add<DezAudioManager>({
        .base = {.simpleAudioSource = object->Add<AudioSource>(), .pitchedAudioSource = object->Add<AudioSource>()},
        .freezeLoopAudioSource = object->Add<AudioSource>(),
        .musicLoopAudioSource = object->Add<AudioSource>(),
        .carRaceLoopAudioSource = object->Add<AudioSource>(),
        .sounds = GameConfiguration::Get().soundsConfiguration.Get(),
    });
}

}
