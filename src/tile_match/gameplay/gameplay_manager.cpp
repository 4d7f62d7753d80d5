/*
 * Runs the life of a level: it clears the board, opens the level in a routine, hands power-ups and
 * revives to the managers that carry them out, and tears everything down again. Opening switches
 * input off and the opening routine switches it on at its end, so whoever stops that routine
 * halfway has to see to input. The flag for an ended game and the set of tiles on their way out
 * are shared with the code that handles selections. OnStart must run before a selection can
 * arrive, because it subscribes to the tile selector.
 */
#include "tile_match/gameplay/gameplay_manager.h"

#include "ads/ads.h"
#include "ads/stats/ads_stats.h"
#include "app_core/backend/firebase_crashlytics.h"
#include "engine/render/camera.h"
#include "engine/scene/waits.h"
#include "foundation/events/base_events_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/handled_exception.h"
#include "level_hud/bottom/bottom_hud.h"
#include "level_hud/effects/krl_audio.h"
#include "level_hud/top/top_hud.h"
#include "metagame/level/level_runtime_data.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/board/krl_level_runtime_data.h"
#include "tile_match/board/tile_view_selector.h"
#include "tile_match/gameplay/freeze_power_up_animation.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/gameplay/score_manager.h"
#include "tile_match/gameplay/skill/difficulty_multiplier.h"
#include "tile_match/gameplay/skill/skill_categorization.h"
#include "tile_match/gameplay/undo_manager.h"
#include "tile_match/level_data/constants.h"
#include "tile_match/level_data/krl_data_manager.h"
#include "tile_match/level_data/settings_configuration.h"
#include "tile_match/pile_2d/safeguard_configuration.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

#include <cmath>

namespace Tumbletile
{

// Carries the arguments of OpenLevel by value into the coroutine, which goes on after the call has
// returned. It lives in the coroutine's frame until the opening ends.
struct GameplayManager::Opening
{
    std::shared_ptr<LevelRuntimeData> level;
    bool isRestart;
    bool hasLightningBooster;
    bool hasExtraTimeBooster;
    Action onGameCanStart;
};

namespace
{

constexpr int SecondsForRewardedRevive = 60;
constexpr int SecondsOfExtraTimeBooster = 30;
constexpr int MatchesOfLightningBooster = 3;
// Upper bound for the triples that a revive after a time-out strikes off; Revive works out the
// number.
constexpr int MaxMatchesOnRevive = 2;

void DisableInput()
{
    BaseEventsManager::DisableInputEvent().Invoke();
}

void EnableInput()
{
    BaseEventsManager::EnableInputEvent().Invoke();
}

}

// The runtime data is created once here and refilled through Setup at each opening, so the object
// that OnStart hands to the bar manager stays the one in use. Both sides of the completion
// threshold grant the same 60 seconds.
GameplayManager::GameplayManager(Wiring wiring)
    : _wiring(std::move(wiring)), _krlLevelRuntimeData(std::make_shared<KRLLevelRuntimeData>())
{
    _extraTimeForReviveAboveLevelCompletionThreshold = SecondsForRewardedRevive;
    _extraTimeForReviveBelowLevelCompletionThreshold = SecondsForRewardedRevive;
}

void GameplayManager::OnStart()
{
    // The level tools' tester deals layered levels here without the meta-game.
    if (const auto hub = KrlDataManager::Get())
    {
        // CalculateSkill reports its total time to this profile as well, so a skill worked out
        // earlier is picked up here.
        const SkillProfileData& profile = hub->GetSkillProfileData();
        _wiring.skillCategorization->calculated = profile.skillCalculated;
        _wiring.skillCategorization->totalCompletionTime = profile.totalCompletionTime;
    }
    _wiring.bottomBarManager->MirrorInto(_krlLevelRuntimeData);
    TileViewSelector::Get()->OnTileSelected.Add(this, &GameplayManager::TileSelected);
    TileViewSelector::Get()->OnTileSelected2D.Add(this, &GameplayManager::TileSelected2D);
}

// Only the reset happens before this returns; the rest runs in OpenLevelRoutine. ResetLevel must
// come before StartRoutine, since it stops whatever _opening holds and would otherwise end the new
// routine. The level must not be null: its index is read before the pointer is moved into the
// routine's arguments.
void GameplayManager::OpenLevel(std::shared_ptr<LevelRuntimeData> levelRuntimeData, bool isRestart, bool booster1Active,
                                bool booster2Active, Action onAnimationFinishedAndGameCanStart)
{
    _isGameEnded = false;
    _wiring.scoreManager->ResetWhenOpeningLevel();
    _wiring.bottomHud->OnLevelOpening(levelRuntimeData->globalLevelIndex);
    DisableInput();
    ResetLevel();
    ShowLevelHud(true);
    _opening = StartRoutine(OpenLevelRoutine({
        .level = std::move(levelRuntimeData),
        .isRestart = isRestart,
        .hasLightningBooster = booster1Active,
        .hasExtraTimeBooster = booster2Active,
        .onGameCanStart = std::move(onAnimationFinishedAndGameCanStart),
    }));
}

void GameplayManager::OpenLayeredLevel(std::shared_ptr<const Level> level, std::vector<int> deal,
                                       std::function<void(bool)> onEnded)
{
    _isGameEnded = false;
    // A set callback is what makes EndLevelIfDecided treat the level as a layered one; with an
    // empty one the outcome would go to the meta-game.
    _layeredLevelEnded = std::move(onEnded);
    DisableInput();
    ResetLevel();
    ShowLevelHud(true);
    _opening = StartRoutine(OpenLayeredLevelRoutine(std::move(level), std::move(deal)));
}

// Drops the callback without calling it, so a level closed early reports no result. Input is
// switched on here because ResetLevel may have stopped an opening or a waiting magnet that would
// have done it.
void GameplayManager::CloseLayeredLevel()
{
    _isGameEnded = true;
    _layeredLevelEnded = {};
    ResetLevel();
    EnableInput();
}

// Both arguments are taken by value, because the calls below refer to them across suspensions.
Task<> GameplayManager::OpenLayeredLevelRoutine(std::shared_ptr<const Level> level, std::vector<int> deal)
{
    co_await EndOfFrame();
    _krlLevelRuntimeData->Setup(_wiring.bottomBarManager->NoOfBottomBarSlots(), level);
    AdjustCameraSizeAndBottomBar();
    _wiring.undoManager->SetCommandListIndex(_krlLevelRuntimeData->undoList);
    co_await _wiring.levelManager->DealLayeredLevel(*level, deal);
    co_await _wiring.levelManager->UpdateTileViewsSpriteState(false);
    EnableInput();
}

// Each co_await holds back the steps after it, so the boosters meet a pile that has been started
// and a HUD that has its time and targets. When ResetLevel stops the routine at one of them,
// neither the callback nor EnableInput runs.
Task<> GameplayManager::OpenLevelRoutine(Opening opening)
{
    co_await EndOfFrame();
    // ResetLevel has already emptied the bar, so a tile found here has turned up since. It is only
    // reported; the opening goes on.
    if (const std::string leftovers = DescribeBar(); !leftovers.empty())
    {
        const std::string message = Format("isRestart: {0} {1}", opening.isRestart, leftovers);
        Debug::LogHandledException(HandledException(nullptr, message));
    }

    const auto level = KrlDataManager::Get()->GetLevelScriptable(opening.level->LevelIndexInProgression());
    _krlLevelRuntimeData->Setup(_wiring.bottomBarManager->NoOfBottomBarSlots(), *level);
    AdjustCameraSizeAndBottomBar();
    // HaveAvailableUndoMoves looks at this same list to tell whether anything can be undone.
    _wiring.undoManager->SetCommandListIndex(_krlLevelRuntimeData->undoList);
    _wiring.levelManager->CreateRemainingTargets(*level);
    co_await TripleMatchGameManager::Instance()->StartLevel(level, opening.level->GetStartingCollectables());

    _wiring.freezePowerUpAnimation->SetupEvents();
    co_await _wiring.topHud->SetupIndexTimeAndTargets(opening.level);

    if (opening.hasLightningBooster)
        _wiring.levelManager->LightningBoltEffect(MatchesOfLightningBooster, true);
    if (opening.hasExtraTimeBooster)
        ExtraTime(SecondsOfExtraTimeBooster);
    co_await _wiring.levelManager->UpdateTileViewsSpriteState(true);

    // The callback may be empty. It runs before EnableInput, so what it sets up is in place when
    // this routine lets taps through.
    if (opening.onGameCanStart)
        opening.onGameCanStart();
    EnableInput();
}

// The bar is described first, because ResetLevel empties its slots. The ended flag goes up before
// the teardown, so a selection that still arrives is refused by AcceptsSelection.
void GameplayManager::CloseLevel()
{
    if (const std::string leftovers = DescribeBar(); !leftovers.empty())
        FirebaseCrashlytics::Instance().LogAsync(leftovers).Forget();
    _isGameEnded = true;
    _layeredLevelEnded = {};
    ResetLevel();
    TripleMatchGameManager::Instance()->FinishLevel();
    _wiring.topHud->OnCloseLevel();
    ShowLevelHud(false);
    _wiring.freezePowerUpAnimation->OnCloseLevel();
    KrlDataManager::Get()->SetOpenedLevelToNull();
    // Whatever animation had switched it off has just been dropped.
    EnableInput();
}

// Stops both routines before touching the bar, since either could otherwise resume against slots
// and layers that have been emptied. It does not switch input on; the callers see to that.
void GameplayManager::ResetLevel()
{
    _opening.Stop();
    _waitingMagnet.Stop();
    // An id left over would keep HasPendingRemovals true, and then a full bar in the next level
    // would not count as lost.
    _willRemoveTiles.clear();
    _wiring.bottomBarManager->ClearAllBottomBarSlots();
    _wiring.levelManager->ResetLayersAndTiles();
}

void GameplayManager::ShowLevelHud(bool shown)
{
    _wiring.bottomHud->SetShown(shown);
    _wiring.bottomBarManager->SetShown(shown);
}

// An empty string means an empty bar, which both callers use as their test.
std::string GameplayManager::DescribeBar() const
{
    std::string text;
    for (const auto& slot : _wiring.bottomBarManager->GetBottomBarSlots())
    {
        if (slot->TileViewHolding())
            text += Format("{0}: {1} \n", slot->Pos(), slot->TileViewHoldingID());
    }
    return text;
}

void GameplayManager::Revive(bool usingCoins, int timeRunsOutRevivesUsed, LoseType type,
                             Action onReviveVisualyCompleted)
{
    DisableInput();
    Debug::Log("GameManager Revive");
    // Has to come down before the revive starts its effects: AcceptsSelection turns away every
    // selection while it is up, lightning included.
    _isGameEnded = false;

    if (type == LoseType::NoMoreMoves)
    {
        Debug::Log("LevelManager Revive");
        TripleMatchGameManager::Instance()->Revive(_wiring.bottomBarManager->GetBottomBarSlots(), *_wiring.undoManager,
                                                   std::move(onReviveVisualyCompleted));
        return;
    }
    Debug::Log("TimeManager Revive");
    // With coins, a count of 1 gives 0 matches, 2 gives 1, 3 gives 2, and 4 is held at 2. Without
    // coins it is 0. The effect is started even for 0, because it is what switches input on again
    // and calls back.
    const int matches = usingCoins ? Math::ClampInt(timeRunsOutRevivesUsed - 1, 0, MaxMatchesOnRevive) : 0;
    _wiring.levelManager->LightningBoltEffect(matches, false, std::move(onReviveVisualyCompleted));
}

void GameplayManager::UpdateTimer(float timeRemaining, bool isFrozen, float frozenCurrentDuration,
                                  int frozenMaxDuration)
{
    _wiring.topHud->OnTimerStateChanged(timeRemaining, isFrozen, frozenCurrentDuration, frozenMaxDuration);
    _wiring.freezePowerUpAnimation->OnTimerStateChanged(timeRemaining, isFrozen, frozenCurrentDuration,
                                                        frozenMaxDuration);
}

// A percentage equal to the threshold already counts as above it.
bool GameplayManager::LevelIsAboveCompletionThreshold() const
{
    return _wiring.levelManager->GetCurrentTargetItemsPercent() >= GetTargetItemsThreshold();
}

Parameters GameplayManager::GetLevelEndExtraParameters() const
{
    // The integer division drops what is below a cent: 1,239,999 becomes 123 cents and is sent as
    // 1.23. Without ads the value is 0 and the gap is logged.
    constexpr std::int64_t MicrosPerCent = 10'000;
    std::int64_t cents = 0;
    if (const auto ads = Ads::UnsafeInstance())
        cents = ads->Stats().CumulativeLtv() / MicrosPerCent;
    else
        Debug::LogHandledException(
            HandledException(nullptr, "Ads is not initialized, CumulativeLtv will be sent as 0"));
    return {{"cumulative_ad_revenue", static_cast<double>(cents) / 100}};
}

int GameplayManager::GetWisdomPoints() const
{
    return _wiring.scoreManager->GetWisdomPoints();
}

void GameplayManager::ApplyPowerUp1()
{
    // Kept in a member so that ResetLevel can stop a magnet that is still waiting when its level
    // goes away.
    _waitingMagnet = StartRoutine(UseMagnetWhenBarHasRoom());
}

// Input goes off at once, so that no further tap takes the slots being waited for. The wait ends
// when a whole match fits, or when no removal is left that could make room.
Task<> GameplayManager::UseMagnetWhenBarHasRoom()
{
    // While a triple is leaving, taps may have filled the overflow slots that the magnet's tiles need.
    const auto hasRoom = [this] { return _wiring.bottomBarManager->FreeSlotCount() >= Constants::TilesPerMatch; };
    DisableInput();
    co_await WaitUntil([this, hasRoom] { return hasRoom() || !HasPendingRemovals(); });
    // Room is tested again because the wait also ends when the last removal has freed too few
    // slots, and the level may be over by then. In those cases the magnet is not used and input
    // comes back here; otherwise it is still off when the magnet starts.
    if (hasRoom() && !_isGameEnded)
        _wiring.levelManager->MagnetPowerUp(_wiring.bottomBarManager->GetBottomBarSlots());
    else
        EnableInput();
}

// The undo manager gets both input switches as callbacks, so nothing is switched here directly.
void GameplayManager::ApplyPowerUp2()
{
    KrlAudio::Get()->Undo();
    const auto onUndone = [] {
        Debug::Log("Undo OnComplete Callback", Color::White());
        EnableInput();
    };
    _wiring.undoManager->UndoCommand(DisableInput, onUndone, false);
}

void GameplayManager::ApplyPowerUp3()
{
    TripleMatchGameManager::Instance()->ShuffleAll();
}

void GameplayManager::ApplyFreezePowerUp()
{
    DataManager::Get()->UseFreezePowerUp();
}

bool GameplayManager::HaveAvailableUndoMoves() const
{
    return !_krlLevelRuntimeData->undoList.empty();
}

void GameplayManager::LightningEffect(int matches)
{
    _wiring.levelManager->LightningBoltEffect(matches, false);
}

// The seconds are captured by value, because the callback runs during the animation, after this
// has returned.
void GameplayManager::ExtraTime(int extraTime)
{
    _wiring.topHud->OnIncreaseTimer(
        extraTime, [] { DezAudioManager::Get()->ExtraTimeAdded(); },
        [extraTime] { DataManager::Get()->IncreaseTimer(extraTime); });
}

bool GameplayManager::SkillCalculated() const
{
    return _wiring.skillCategorization->calculated;
}

int GameplayManager::GetMaximumTrackingLevelForSkillCategorization() const
{
    return _wiring.skillCategorization->durationTrackingMaximumLevel;
}

int GameplayManager::GetMinimumTrackingLevelForSkillCategorization() const
{
    return _wiring.skillCategorization->durationTrackingMinimumLevel;
}

// The calculation comes first, since the profile is given the total time it produces.
void GameplayManager::CalculateSkill(const std::vector<LevelDataForSkill>& levelDataForSkillCategorization)
{
    _wiring.skillCategorization->CalculateSkill(levelDataForSkillCategorization);
    KrlDataManager::Get()->GetSkillProfileData().OnSkillCalculated(_wiring.skillCategorization->totalCompletionTime);
}

std::string GameplayManager::GetPlayerSkill() const
{
    return _wiring.skillCategorization->GetPlayerSkill();
}

float GameplayManager::GetNonTargetItemMultiplierForSkill() const
{
    return _wiring.skillCategorization->GetNonTargetItemMultiplier();
}

float GameplayManager::GetSafeGuardMultiplier(int tier, int attempt) const
{
    return _wiring.safeguardConfiguration->GetSafeGuardMultiplier(tier, attempt);
}

float GameplayManager::GetDifficultyMultiplier() const
{
    return _wiring.difficultyMultiplier->floatValue;
}

int GameplayManager::GetTargetItemsThreshold() const
{
    return _wiring.settingsConfiguration->targetItemsThreshold;
}

void GameplayManager::AdjustGameplayWhenFooterHeightChanges()
{
    StartRoutine(FollowBottomHud());
}

// Waits for the bottom HUD to take its place before fitting anything to it. The slots and the pile
// are refreshed in any case, the camera and bar only during an active level. ResetLevel does not
// stop this routine, so whether a level is active is asked after the wait.
Task<> GameplayManager::FollowBottomHud()
{
    co_await _wiring.bottomHud->DelayedBottomHudPositionSetRoutine();
    MahjongEventsManager::Get()->SetupSlotPositions();
    if (DataManager::Get()->LevelIsActive())
        AdjustCameraSizeAndBottomBar();
    TripleMatchGameManager::Instance()->FitPileToScreen();
}

// Places the bar by the HUD first and then scales it; the camera's size is left alone.
void GameplayManager::OnBottomHudPositionSet(const Ref<SceneObject>& bottomHud)
{
    _wiring.bottomBarManager->SetBottomBarPosOnStart(bottomHud);
    FitBarToCamera();
}

// The size must be set before the bar is fitted, because FitBarToCamera reads the camera's world
// rectangle, which depends on it.
void GameplayManager::AdjustCameraSizeAndBottomBar()
{
    _wiring.gameViewCamera->SetOrthographicSize(Constants::DEFAULT_ORTHOGRAPHIC_SIZE_2D);
    FitBarToCamera();
}

void GameplayManager::FitBarToCamera()
{
    const Camera& camera = *_wiring.gameViewCamera;
    _wiring.bottomBarManager->SetBottomBarPosAndScale(camera.WorldRect().Size(), camera.Aspect());
}

void GameplayManager::ShiftListLeftWhenUndo(const Ref<BottomBarTileView>& bottomBarTileViewTarget)
{
    _wiring.bottomBarManager->ShiftListLeftWhenUndo(bottomBarTileViewTarget);
}

void GameplayManager::RefreshButtonsStateOnRevive()
{
    _wiring.bottomHud->RefreshButtonStates();
}

// Erasing an id that is not in the set does nothing, so a tile may be reported twice. Once the set
// is empty, a waiting magnet goes on and a full bar can lose the level again.
void GameplayManager::RemoveTilesFromWillRemoveTilesHashSet(const TileViews& tileViewsToRemove)
{
    for (const auto& tile : tileViewsToRemove)
        _willRemoveTiles.erase(tile->UniqueId());
}

// Does the same from ids alone, so the tiles' views need not exist any more.
void GameplayManager::RemoveTileIdsFromWillRemoveTilesHashSet(const std::vector<int>& tileViewIdsToRemove)
{
    for (const int id : tileViewIdsToRemove)
        _willRemoveTiles.erase(id);
}

void GameplayManager::RemoveFromUndoSystem(int uniqueId)
{
    _wiring.undoManager->RemoveFromUndo(uniqueId);
}

}
