/*
 * Turns the puzzle's cues into clips from the sounds configuration, which is fetched once at
 * creation. If that has another type, the reference stays empty, one error is logged and each cue
 * checks for it before playing.
 */
#include "level_hud/effects/krl_audio.h"

#include "foundation/logging/debug.h"
#include "foundation/utilities/list_extensions.h"
#include "level_hud/effects/krl_sounds_configuration.h"
#include "metagame/config/game_configuration.h"
#include "ui_toolkit/audio/audio_manager_base.h"

namespace Tumbletile
{

void KrlAudio::OnCreate()
{
    _soundsConfig = GameConfiguration::Get().soundsConfiguration.As<KRLSoundsConfiguration>();
    if (!_soundsConfig)
        Debug::LogError(
            "Sounds config is not the correct one in GameConfiguration. Gameplay sounds will not be played.");
}

void KrlAudio::TileSelected() const
{
    PlayAnyOf(&KRLSoundsConfiguration::attachItem);
}

void KrlAudio::GrabItem() const
{
    PlayAnyOf(&KRLSoundsConfiguration::grabItem);
}

void KrlAudio::PlayerScored(int) const
{
    PlayAnyOf(&KRLSoundsConfiguration::collectMatch);
}

// An index outside the list makes `at` throw. With draws from the first `LightningBoltClips`, 3,
// the list needs entries 0 to 2.
void KrlAudio::LightningBolt(int index) const
{
    if (_soundsConfig)
        AudioManagerBase::Get()->PlaySound(_soundsConfig->lightningBolt.at(index));
}

void KrlAudio::TileReveal() const
{
    if (_soundsConfig)
        AudioManagerBase::Get()->PlaySound(_soundsConfig->questionMarkReveal);
}

void KrlAudio::Undo() const
{
    if (_soundsConfig)
        AudioManagerBase::Get()->PlaySound(_soundsConfig->powerUp2AudioClip);
}

// The member pointer names the list to draw from, so one check serves three cues.
void KrlAudio::PlayAnyOf(std::vector<GameAudioClip> KRLSoundsConfiguration::* clips) const
{
    if (_soundsConfig)
        AudioManagerBase::Get()->PlaySound(RandomElement((*_soundsConfig).*clips));
}

}
