#pragma once

#include "metagame/level/a_gameplay_manager.h"
#include "tile_match/board/bottom_bar_tile_view.h"

#include <set>

namespace Tumbletile
{

class BottomBarManager;
class BottomHud;
class Camera;
class DifficultyMultiplier;
class FreezePowerUpAnimation;
class HapticsConfiguration;
class KRLLevelRuntimeData;
class LevelManager;
class SafeguardConfiguration;
class ScoreManager;
class SettingsConfiguration;
class SkillCategorization;
class TopHud;
class UndoManager;
struct Level;
struct TileMove;

namespace TripleMatch2D
{
class TileView;
}

/// Conducts one level of the tile game for the meta-game: it opens and closes the board, decides what each selection of
/// a tile means (gameplay_manager_selection.cpp), and passes power-ups and revives on to those who carry them out.
class GameplayManager : public AGameplayManager
{
public:
    using Action = std::function<void()>;

    struct Wiring
    {
        Ref<HapticsConfiguration> tileTapHaptics;
        Ref<HapticsConfiguration> targetTileTapHaptics;
        Ref<Camera> gameViewCamera;
        Ref<BottomHud> bottomHud;
        Ref<TopHud> topHud;
        Ref<FreezePowerUpAnimation> freezePowerUpAnimation;
        Ref<LevelManager> levelManager;
        Ref<BottomBarManager> bottomBarManager;
        Ref<UndoManager> undoManager;
        Ref<ScoreManager> scoreManager;
        Ref<SkillCategorization> skillCategorization;
        Ref<SafeguardConfiguration> safeguardConfiguration;
        Ref<DifficultyMultiplier> difficultyMultiplier;
        Ref<SettingsConfiguration> settingsConfiguration;
    };

    explicit GameplayManager(Wiring wiring);

    /// Empty outside the gameplay scene.
    static Ref<GameplayManager> Get() { return AGameplayManager::Get().As<GameplayManager>(); }

    const Ref<TopHud>& GetTopHud() const { return _wiring.topHud; }
    const Ref<BottomHud>& GetBottomHud() const { return _wiring.bottomHud; }
    KRLLevelRuntimeData& KrlLevelRuntimeData() const { return *_krlLevelRuntimeData; }
    /// No selection is accepted while this holds.
    bool IsGameEnded() const { return _isGameEnded; }
    bool HasPendingRemovals() const { return !_willRemoveTiles.empty(); }

    void OpenLevel(std::shared_ptr<LevelRuntimeData> levelRuntimeData, bool isRestart, bool booster1Active,
                   bool booster2Active, Action onAnimationFinishedAndGameCanStart) override;
    void OnTimerRunsOut() override { _isGameEnded = true; }
    /// Deals a layered level with the kinds of `deal`, by unique tile id, for the level tools' replays. The meta-game
    /// hears nothing of it: its end goes to `onEnded`, with whether it was won.
    void OpenLayeredLevel(std::shared_ptr<const Level> level, std::vector<int> deal, std::function<void(bool)> onEnded);
    void CloseLayeredLevel();
    void Revive(bool usingCoins, int timeRunsOutRevivesUsed, LoseType type, Action onReviveVisualyCompleted) override;
    void CloseLevel() override;
    void UpdateTimer(float timeRemaining, bool isFrozen, float frozenCurrentDuration, int frozenMaxDuration) override;
    bool LevelIsAboveCompletionThreshold() const override;
    Parameters GetLevelEndExtraParameters() const override;
    int GetWisdomPoints() const override;

    void ApplyPowerUp1() override;
    void ApplyPowerUp2() override;
    void ApplyPowerUp3() override;
    void ApplyFreezePowerUp() override;
    bool HaveAvailableUndoMoves() const;
    void LightningEffect(int matches);
    /// The seconds reach the countdown at the peak of the HUD's animation.
    void ExtraTime(int extraTime);

    bool SkillCalculated() const override;
    int GetMaximumTrackingLevelForSkillCategorization() const override;
    int GetMinimumTrackingLevelForSkillCategorization() const override;
    void CalculateSkill(const std::vector<LevelDataForSkill>& levelDataForSkillCategorization) override;
    std::string GetPlayerSkill() const override;
    float GetNonTargetItemMultiplierForSkill() const;
    float GetSafeGuardMultiplier(int tier, int attempt) const;
    float GetDifficultyMultiplier() const;
    int GetTargetItemsThreshold() const;
    const Ref<SkillCategorization>& DebugGetSkillCategorization() const { return _wiring.skillCategorization; }

    void AdjustGameplayWhenFooterHeightChanges();
    void ShiftListLeftWhenUndo(const Ref<BottomBarTileView>& bottomBarTileViewTarget);
    void RefreshButtonsStateOnRevive();

    /// The scene binds these four to the tile game's events.
    void RemoveTilesFromWillRemoveTilesHashSet(const TileViews& tileViewsToRemove);
    void RemoveTileIdsFromWillRemoveTilesHashSet(const std::vector<int>& tileViewIdsToRemove);
    void RemoveFromUndoSystem(int uniqueId);
    void OnBottomHudPositionSet(const Ref<SceneObject>& bottomHud);

    void OnStart() override;

private:
    struct Opening;

    Task<> OpenLevelRoutine(Opening opening);
    Task<> OpenLayeredLevelRoutine(std::shared_ptr<const Level> level, std::vector<int> deal);
    void ResetLevel();
    /// The home screen fades in and out over the gameplay scene, which shows no slot bar or power-ups between levels.
    void ShowLevelHud(bool shown);
    /// A line for each slot that holds a tile.
    std::string DescribeBar() const;
    void AdjustCameraSizeAndBottomBar();
    void FitBarToCamera();
    Task<> FollowBottomHud();
    Task<> UseMagnetWhenBarHasRoom();

    void TileSelected2D(Ref<TripleMatch2D::TileView> tile, TileSelectionInfo info, bool checkBottomBarUponInsertion);
    void TileSelected(Ref<ITileView> tile, TileSelectionInfo info, bool checkBottomBarUponInsertion);
    bool AcceptsSelection(TileSelectionInfo info) const;
    bool CollectableHoldsUpTheBar() const;
    /// Takes the tile off the board and into a slot or the lightning's queue, and marks what it clears.
    TileMove PlaceInBar(const Ref<ITileView>& tile, TileSelectionInfo info, bool checkBottomBarUponInsertion);
    void MarkForRemoval(const TileMove& move);
    /// Reports a win or a loss, and returns what must follow the move's animation then.
    Action EndLevelIfDecided(TileSelectionInfo info);
    bool GameIsWon() const;
    bool GameIsLost(TileSelectionInfo info) const;
    void StartMove(TileMove move);

    Wiring _wiring;
    std::shared_ptr<KRLLevelRuntimeData> _krlLevelRuntimeData;
    /// The unique ids of the tiles in the bar that are on their way out.
    std::set<int> _willRemoveTiles;
    bool _isGameEnded = false;
    /// Set while a layered level of the level tools is open.
    std::function<void(bool)> _layeredLevelEnded;
    Routine _opening;
    Routine _waitingMagnet;
};

}
