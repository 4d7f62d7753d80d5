/*
 * Plays effects only while its own switch is on, so a muted effect is skipped rather than run
 * silently. Switching off also stops what the effect and reveal sources are playing.
 */
#include "ui_toolkit/audio/base_audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace Tumbletile
{

void BaseAudioManager::OnCreate()
{
    _parts.tileRevealSource->SetClip(_parts.questionMarkReveal);
}

void BaseAudioManager::ToggleAudio(bool soundEnable)
{
    Audio::SetMasterVolume(soundEnable ? 0.5f : 0);
    _soundOn = soundEnable;
    if (soundEnable)
        return;
    _parts.sfxSource->Stop();
    _parts.tileRevealSource->Stop();
}

void BaseAudioManager::TileReveal()
{
    if (_soundOn)
        _parts.tileRevealSource->PlayOneShot(_parts.questionMarkReveal);
}

void BaseAudioManager::JokerReveal()
{
    if (!_soundOn)
        return;
    _parts.sfxSource->SetClip(_parts.jokerReveal);
    _parts.sfxSource->Play();
}

void BaseAudioManager::BigStar()
{
    if (_soundOn)
        _parts.sfxSource->PlayOneShot(_parts.bigStar);
}

void BaseAudioManager::PlayerScored(int combos)
{
    if (!_soundOn)
        return;
    // Combos 1 to 9 map evenly to pitches 0.7 to 1: 5 gives 0.7 + 0.3 * 4 / 8 = 0.85. Higher
    // combos stay at 1, and 0 or less gives 0.6625.
    _parts.matchClearedSource->SetPitch(0.7f + 0.3f * static_cast<float>(std::clamp(combos, 0, 9) - 1) / 8);
    _parts.matchClearedSource->PlayOneShot(_parts.tripleMatchCleared);
}

}
