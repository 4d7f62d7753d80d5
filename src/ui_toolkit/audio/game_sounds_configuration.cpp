/*
 * Ties the members of the sounds configuration to their JSON keys, in one flat list. Each entry
 * hands over a key and the member itself; a sound has two keys of its own, given in
 * GameAudioClip::Fields, and three entries are lists of sounds. The keys are plain strings, so the
 * compiler does not check them against the members or the data.
 */
#include "ui_toolkit/audio/game_sounds_configuration.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void GameSoundsConfiguration::Fields(JsonFields& field)
{
    // A bare number, unlike the entries below, which are sounds or lists of sounds.
    field("globalAudioListenerVolume", globalAudioListenerVolume);
    field("musicLoopAudioClip", musicLoopAudioClip);
    field("closeButtonAudioClip", closeButtonAudioClip);
    field("popupOpenButtonAudioClip", popupOpenButtonAudioClip);
    field("actionButtonAudioClip", actionButtonAudioClip);
    field("homeFooterButtonAudioClip", homeFooterButtonAudioClip);
    field("rewardChestAppearChestAudioClip", rewardChestAppearChestAudioClip);
    field("rewardChestOpenChestAudioClip", rewardChestOpenChestAudioClip);
    field("smallStarAudioClip", smallStarAudioClip);
    // The key has no AudioClip ending, and some below lack it too. It must stay as the data spells
    // it, even if the member is renamed.
    field("bigStar", bigStar);
    field("gemCollectAudioClip", gemCollectAudioClip);
    field("claimDailyGiftAudioClip", claimDailyGiftAudioClip);
    field("levelLostPopupOpenedAudioClip", levelLostPopupOpenedAudioClip);
    field("levelCompletePopupOpenedAudioClip", levelCompletePopupOpenedAudioClip);
    field("extraTimeAddedAudioClip", extraTimeAddedAudioClip);
    field("freezeStartedAudioClip", freezeStartedAudioClip);
    field("freezeEndedAudioClip", freezeEndedAudioClip);
    field("freezeLoopAudioClip", freezeLoopAudioClip);
    field("powerUp1AudioClip", powerUp1AudioClip);
    field("powerUp2AudioClip", powerUp2AudioClip);
    field("powerUp3AudioClip", powerUp3AudioClip);
    field("weeklyItemCollectAudioClip", weeklyItemCollectAudioClip);
    field("weeklyItemAppearAudioClip", weeklyItemAppearAudioClip);
    field("weeklyRewardItemReachedTopBar", weeklyRewardItemReachedTopBar);
    field("weeklyRewardReceivedAudioClip", weeklyRewardReceivedAudioClip);
    field("weeklyRewardTapToClaimAudioClip", weeklyRewardTapToClaimAudioClip);
    field("levelClearFirstTrySfx1AudioClip", levelClearFirstTrySfx1AudioClip);
    field("levelClearFirstTrySfx2AudioClip", levelClearFirstTrySfx2AudioClip);
    field("levelStartAudioClip", levelStartAudioClip);
    field("itemAppearsAbovePlayButtonAudioClip", itemAppearsAbovePlayButtonAudioClip);
    // The order of this list matters: ItemLandsOnPlayButton picks by index, so with three entries
    // 0 plays the first and 3 is silent.
    field("itemLandsOnPlayButtonAudioClip", itemLandsOnPlayButtonAudioClip);
    field("coinStartAnimationToTopBarAudioClip", coinStartAnimationToTopBarAudioClip);
    field("coinStartAnimationToTopBarShortAudioClip", coinStartAnimationToTopBarShortAudioClip);
    // Also picked by the caller's index, so reordering the data changes which call gets which
    // sound.
    field("coinLandsOnTopBarAudioClip", coinLandsOnTopBarAudioClip);
    field("carRaceLoopAudioClip", carRaceLoopAudioClip);
    field("carRaceMoveAudioClip", carRaceMoveAudioClip);
    field("carRaceBannerInAudioClip", carRaceBannerInAudioClip);
    // A list too, but its entry is drawn at random, so the order carries no meaning.
    field("firstTryChallengeCardMoveAudioClip", firstTryChallengeCardMoveAudioClip);
    field("firstTryChallengeCardOut", firstTryChallengeCardOut);
    field("firstTryChallengeIslandOut", firstTryChallengeIslandOut);
    field("firstTryChallengeUserInAudioClip", firstTryChallengeUserInAudioClip);
    field("firstTryChallengeWonAudioClip", firstTryChallengeWonAudioClip);
    field("jigsawItemCollectAudioClip", jigsawItemCollectAudioClip);
    field("renovateItemCollectAudioClip", renovateItemCollectAudioClip);
    field("renovateCompleteAudioClip", renovateCompleteAudioClip);
    // This and the next five are reached through RenovateSoundEnum, not by a cue of their own.
    // Another such sound needs an enum value and a case in DezAudioManager::SoundOf as well.
    field("renovateCleanAudioClip", renovateCleanAudioClip);
    field("renovatePaintAudioClip", renovatePaintAudioClip);
    field("renovateDrillAudioClip", renovateDrillAudioClip);
    field("renovateHammerAudioClip", renovateHammerAudioClip);
    field("renovateSparkleAudioClip", renovateSparkleAudioClip);
    field("renovateMagicPoofAudioClip", renovateMagicPoofAudioClip);
    field("fortuneWheelSpinAudioClip", fortuneWheelSpinAudioClip);
    field("wisdomCounterAppears", wisdomCounterAppears);
    field("chestBarAppears", chestBarAppears);
    field("weeklyBarAppears", weeklyBarAppears);
    field("wisdomCounterIncrease", wisdomCounterIncrease);
    field("playButtonAppears", playButtonAppears);
    field("playButtonTextChanges", playButtonTextChanges);
}

}
