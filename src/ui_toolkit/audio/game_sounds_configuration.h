/*
 * Holds the master volume and, for each cue, a clip with its own volume or a list of them.
 * DezAudioManager keeps a reference to this asset and looks a sound up when its cue is played,
 * while the master volume is applied once, at creation. A sound left unset is silent, since it has
 * no clip.
 */
#pragma once

#include "engine/assets/data_asset.h"
#include "ui_toolkit/audio/game_audio_clip.h"

#include <vector>

namespace Tumbletile
{

/// The sound of each cue of `DezAudioManager`. In the comments, (M) is a cue that the level plays and (A/M) one that
/// both the level and the meta-game play; the meta-game plays the rest.
class GameSoundsConfiguration : public DataAsset
{
public:
    // Set as the master volume when the manager is created, so it comes on top of each sound's own
    // volume. A later change here has no effect by itself.
    float globalAudioListenerVolume = 0.6f;

    // Common
    GameAudioClip musicLoopAudioClip;
    // AudioManagerBase::Wiring has clips for the same kinds of button, but DezAudioManager plays
    // these.
    GameAudioClip closeButtonAudioClip;
    GameAudioClip popupOpenButtonAudioClip;
    GameAudioClip actionButtonAudioClip;
    GameAudioClip homeFooterButtonAudioClip;
    GameAudioClip rewardChestAppearChestAudioClip;
    GameAudioClip rewardChestOpenChestAudioClip;
    GameAudioClip smallStarAudioClip;
    GameAudioClip bigStar;
    GameAudioClip gemCollectAudioClip; // (M)
    GameAudioClip claimDailyGiftAudioClip;
    GameAudioClip levelLostPopupOpenedAudioClip;
    GameAudioClip levelCompletePopupOpenedAudioClip;
    GameAudioClip extraTimeAddedAudioClip; // (A/M)
    GameAudioClip freezeStartedAudioClip;
    GameAudioClip freezeEndedAudioClip;
    // Runs until it is stopped; the two sounds before it are one-shots.
    GameAudioClip freezeLoopAudioClip;
    GameAudioClip powerUp1AudioClip;          // (A/M)
    GameAudioClip powerUp2AudioClip;          // (A/M)
    GameAudioClip powerUp3AudioClip;          // (A/M)
    GameAudioClip weeklyItemCollectAudioClip; // (M)
    GameAudioClip weeklyItemAppearAudioClip;
    GameAudioClip weeklyRewardItemReachedTopBar;
    GameAudioClip weeklyRewardReceivedAudioClip;
    GameAudioClip weeklyRewardTapToClaimAudioClip;
    GameAudioClip levelClearFirstTrySfx1AudioClip;
    GameAudioClip levelClearFirstTrySfx2AudioClip;
    GameAudioClip levelStartAudioClip; // (M)
    GameAudioClip itemAppearsAbovePlayButtonAudioClip;
    // The caller's index picks the entry; one past the end is silent.
    std::vector<GameAudioClip> itemLandsOnPlayButtonAudioClip;
    GameAudioClip coinStartAnimationToTopBarAudioClip;
    GameAudioClip coinStartAnimationToTopBarShortAudioClip;
    std::vector<GameAudioClip> coinLandsOnTopBarAudioClip;

    // Car race
    GameAudioClip carRaceLoopAudioClip;
    GameAudioClip carRaceMoveAudioClip;
    // The cue that plays this is CarRaceWin.
    GameAudioClip carRaceBannerInAudioClip;

    // First try challenge
    std::vector<GameAudioClip> firstTryChallengeCardMoveAudioClip;
    // The cues for this group are named RiverAdventure in DezAudioManager.
    GameAudioClip firstTryChallengeCardOut;
    GameAudioClip firstTryChallengeIslandOut;
    GameAudioClip firstTryChallengeUserInAudioClip;
    GameAudioClip firstTryChallengeWonAudioClip;

    // Jigsaw challenge
    GameAudioClip jigsawItemCollectAudioClip;

    // Renovate
    GameAudioClip renovateItemCollectAudioClip;
    GameAudioClip renovateCompleteAudioClip;
    // From here to the end of the group, sounds are chosen by RenovateSoundEnum and can start
    // after a delay.
    GameAudioClip renovateCleanAudioClip;
    GameAudioClip renovatePaintAudioClip;
    GameAudioClip renovateDrillAudioClip;
    GameAudioClip renovateHammerAudioClip;
    GameAudioClip renovateSparkleAudioClip;
    GameAudioClip renovateMagicPoofAudioClip;

    // Fortune wheel
    GameAudioClip fortuneWheelSpinAudioClip;

    // Results screen
    GameAudioClip wisdomCounterAppears;
    GameAudioClip chestBarAppears;
    GameAudioClip weeklyBarAppears;
    GameAudioClip wisdomCounterIncrease;
    GameAudioClip playButtonAppears;
    GameAudioClip playButtonTextChanges;

    // Must list each member above, under the key that the data uses.
    void Fields(JsonFields& field);
};

}
