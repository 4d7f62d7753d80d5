/*
 * Names the game's cues as methods, so callers need neither clips nor sources. A cue looks up its
 * clip in the sounds configuration at the moment of the call and hands it to a helper of the base:
 * one for one-shots, one for loops and one for button sounds, which holds back repeats within a
 * frame. Music has its own source, switch and saved position. ToggleAudio leaves the music's
 * volume alone, and ToggleMusic leaves that of the effects alone.
 */
#pragma once

#include "ui_toolkit/audio/audio_manager_base.h"
#include "ui_toolkit/audio/game_sounds_configuration.h"
#include "ui_toolkit/audio/renovate_sound.h"

namespace Tumbletile
{

/// The music and the named sound cues of the game. `DezAudioManager::Get()->BigStar()`.
class DezAudioManager final : public AudioManagerBase
{
public:
    struct Wiring
    {
        // Only the two sources in here are needed: the button clips come from the configuration
        // instead.
        AudioManagerBase::Wiring base;
        // The loops have a source each, so that stopping or pausing one leaves the others running.
        Ref<AudioSource> freezeLoopAudioSource;
        Ref<AudioSource> musicLoopAudioSource;
        Ref<AudioSource> carRaceLoopAudioSource;
        // Must be set, since creation and the cues read it without a check.
        Ref<GameSoundsConfiguration> sounds;
    };

    explicit DezAudioManager(Wiring wiring);

    /// Empty until `BuildAudioManager` has run, which the game does before its first scene.
    static Ref<DezAudioManager> Get() { return AudioManagerBase::Get().As<DezAudioManager>(); }

    // Adds the freeze and car race loops to the sources that the base mutes.
    void ToggleAudio(bool soundEnable) override;

    /// Music is off until the first call, and keeps running while it is muted.
    void ToggleMusic(bool musicOn);

    /// Starts the music where `SetMusicTime` last found it.
    void PlayMusicLoop();
    // Only reads the position; the music plays on. Without a new call, PlayMusicLoop goes back to
    // the last saved position, which is at first the beginning.
    void SetMusicTime();

    void PlayFreezeLoop() { PlayLoopAudio(_freezeLoopAudioSource, _sounds->freezeLoopAudioClip); }
    // Pausing keeps the loop's position, whereas StopFreezeLoop ends it and clears the loop flag.
    void PauseUnPauseFreezeLoop(bool pause);
    void StopFreezeLoop() { StopLoopAudio(_freezeLoopAudioSource); }
    void CarRaceLoopPlay() { PlayLoopAudio(_carRaceLoopAudioSource, _sounds->carRaceLoopAudioClip); }
    void CarRaceLoopStop() { StopLoopAudio(_carRaceLoopAudioSource); }

    // These replace the base's clips. The late update calls ActionButtonPressed through the base,
    // so a plain click gets the clip from here too.
    void CloseButtonPressed() override { PlayButtonSound(_sounds->closeButtonAudioClip); }
    void ActionButtonPressed() override { PlayButtonSound(_sounds->actionButtonAudioClip); }
    void HomeFooterButtonPressed() override { PlayButtonSound(_sounds->homeFooterButtonAudioClip); }
    void PopupOpenButtonPressed() { PlayButtonSound(_sounds->popupOpenButtonAudioClip); }

    // From here on the cues are one-shots on the shared simple source, and each one that plays
    // sets that source's volume to its own clip's.
    void RewardChestAppear() { PlaySoundOneShot(_sounds->rewardChestAppearChestAudioClip); }
    void RewardChestOpen() { PlaySoundOneShot(_sounds->rewardChestOpenChestAudioClip); }
    void SmallStar() { PlaySoundOneShot(_sounds->smallStarAudioClip); }
    void BigStar() { PlaySoundOneShot(_sounds->bigStar); }
    void GemCollected() { PlaySoundOneShot(_sounds->gemCollectAudioClip); }
    void ClaimDailyGift() { PlaySoundOneShot(_sounds->claimDailyGiftAudioClip); }
    void LevelLostPopupOpened() { PlaySoundOneShot(_sounds->levelLostPopupOpenedAudioClip); }
    void LevelCompletePopupOpened() { PlaySoundOneShot(_sounds->levelCompletePopupOpenedAudioClip); }
    void ExtraTimeAdded() { PlaySoundOneShot(_sounds->extraTimeAddedAudioClip); }
    void FreezeStarted() { PlaySoundOneShot(_sounds->freezeStartedAudioClip); }
    void FreezeEnded() { PlaySoundOneShot(_sounds->freezeEndedAudioClip); }
    void PowerUp1() { PlaySoundOneShot(_sounds->powerUp1AudioClip); }
    void PowerUp2() { PlaySoundOneShot(_sounds->powerUp2AudioClip); }
    void PowerUp3() { PlaySoundOneShot(_sounds->powerUp3AudioClip); }
    void WeeklyCollected() { PlaySoundOneShot(_sounds->weeklyItemCollectAudioClip); }
    void WeeklyItemAppear() { PlaySoundOneShot(_sounds->weeklyItemAppearAudioClip); }
    void WeeklyRewardItemReachedTopBar() { PlaySoundOneShot(_sounds->weeklyRewardItemReachedTopBar); }
    void WeeklyRewardReceived() { PlaySoundOneShot(_sounds->weeklyRewardReceivedAudioClip); }
    void WeeklyRewardTapToClaim() { PlaySoundOneShot(_sounds->weeklyRewardTapToClaimAudioClip); }
    void LevelClearFirstTrySfx1() { PlaySoundOneShot(_sounds->levelClearFirstTrySfx1AudioClip); }
    void LevelClearFirstTrySfx2() { PlaySoundOneShot(_sounds->levelClearFirstTrySfx2AudioClip); }
    void LevelStart() { PlaySoundOneShot(_sounds->levelStartAudioClip); }
    void ItemsAppearAbovePlayButton() { PlaySoundOneShot(_sounds->itemAppearsAbovePlayButtonAudioClip); }
    void CoinStartAnimationToTopBar() { PlaySoundOneShot(_sounds->coinStartAnimationToTopBarAudioClip); }
    void CoinStartAnimationToTopBarShort() { PlaySoundOneShot(_sounds->coinStartAnimationToTopBarShortAudioClip); }
    void CarRaceMove() { PlaySoundOneShot(_sounds->carRaceMoveAudioClip); }
    // Plays the banner's clip; the configuration has none named for the win.
    void CarRaceWin() { PlaySoundOneShot(_sounds->carRaceBannerInAudioClip); }
    // The River Adventure cues use the configuration's firstTryChallenge entries, so search for
    // that name when changing a sound.
    void RiverAdventureCardOut() { PlaySoundOneShot(_sounds->firstTryChallengeCardOut); }
    void RiverAdventureIslandOut() { PlaySoundOneShot(_sounds->firstTryChallengeIslandOut); }
    void RiverAdventurePlayerCardMove() { PlaySoundOneShot(_sounds->firstTryChallengeUserInAudioClip); }
    void RiverAdventureWon() { PlaySoundOneShot(_sounds->firstTryChallengeWonAudioClip); }
    void JigsawItemCollect() { PlaySoundOneShot(_sounds->jigsawItemCollectAudioClip); }
    void RenovateItemCollect() { PlaySoundOneShot(_sounds->renovateItemCollectAudioClip); }
    void RenovateComplete() { PlaySoundOneShot(_sounds->renovateCompleteAudioClip); }
    void WheelOfFortuneSpin() { PlaySoundOneShot(_sounds->fortuneWheelSpinAudioClip); }
    // The Results cues drop that prefix in the configuration: this one is wisdomCounterAppears.
    void ResultsWisdomCounterAppears() { PlaySoundOneShot(_sounds->wisdomCounterAppears); }
    void ResultsChestBarAppears() { PlaySoundOneShot(_sounds->chestBarAppears); }
    void ResultsWeeklyBarAppears() { PlaySoundOneShot(_sounds->weeklyBarAppears); }
    void ResultsWisdomCounterIncrease() { PlaySoundOneShot(_sounds->wisdomCounterIncrease); }
    void ResultsPlayButtonAppears() { PlaySoundOneShot(_sounds->playButtonAppears); }
    void ResultsPlayButtonTextChanges() { PlaySoundOneShot(_sounds->playButtonTextChanges); }

    /// An index outside the list plays nothing.
    void ItemLandsOnPlayButton(int index) { PlayFromList(_sounds->itemLandsOnPlayButtonAudioClip, index); }
    void CoinLandsOnTopBarAudioClip(int index) { PlayFromList(_sounds->coinLandsOnTopBarAudioClip, index); }
    void RiverAdventureCardMove();
    // The type needs its namespace here, because this method has the same name and hides it.
    void RenovateSound(const std::vector<Tumbletile::RenovateSound>& sounds);

    void OnCreate() override;
    void OnStart() override { PlayMusicLoop(); }

private:
    void PlayFromList(const std::vector<GameAudioClip>& sounds, int index);
    // Returns a copy, empty for a value without a clip.
    GameAudioClip SoundOf(RenovateSoundEnum sound) const;

    Ref<AudioSource> _freezeLoopAudioSource;
    Ref<AudioSource> _musicLoopAudioSource;
    Ref<AudioSource> _carRaceLoopAudioSource;
    Ref<GameSoundsConfiguration> _sounds;
    // Outlasts a restart of the music: PlayMusicLoop sets the volume from it.
    bool _musicOn = false;
    int _musicTime = 0;
};

/// Makes the game's one audio manager, which outlives the scenes.
Ref<DezAudioManager> BuildAudioManager();

}
