#pragma once

#include "engine/scene/component.h"
#include "level_hud/tutorial/tutorial_sequence.h"
#include "metagame/goods/inventory_item_id.h"

#include <memory>

namespace Tumbletile
{

class APlatformInputTileSystem;
class BottomHud;
class BottomHudButton;
class LevelRuntimeData;
class TopHud;
class TutorialBackgroundModule;
class TutorialMessagesModule;
class TutorialPointerModule;
class TutorialStep;
enum class BottomHudButtonState;
enum class GameFlowState;

namespace TripleMatch2D
{
class TileView;
}

namespace Ui
{
class Canvas;
}

/// Decides which tutorials are due when a level opens, and plays them one after another.
///
/// krl_tutorial_sequences.cpp directs; tile_tutorials.cpp and power_up_tutorials.cpp hold the tutorials themselves.
class KrlTutorialSequences final : public Component
{
public:
    struct Wiring
    {
        Ref<TopHud> topHud;
        Ref<BottomHud> bottomHud;
        Ref<Ui::Canvas> topHudFocusCanvas;
        Ref<TutorialBackgroundModule> tutorialBackgroundModule;

        /// At least two.
        std::vector<Ref<TutorialPointerModule>> tutorialHandPointerModules;
        Ref<TutorialPointerModule> tutorialArrowPointerModule;

        Ref<TutorialStep> gameTutorialStep;
        Ref<TutorialStep> level2TutorialStep;

        /// The streak's two collectables, which are taught together.
        Ref<TutorialStep> lightningTutorialStep;
        Ref<TutorialStep> clockTutorialStep;
    };

    /// The places in a layered board's tile list that get the first goal on the second level.
    static constexpr int LEVEL2_TUTORIAL_TILE_1_FOCUS = 15;
    static constexpr int LEVEL2_TUTORIAL_TILE_2_FOCUS = 17;
    static constexpr int LEVEL2_TUTORIAL_TILE_3_FOCUS = 20;

    explicit KrlTutorialSequences(Wiring wiring) : _parts(std::move(wiring)) {}

    void Setup(Ref<APlatformInputTileSystem> inputTileSystem) { _inputTileSystem = std::move(inputTileSystem); }
    const Ref<TutorialStep>& Level2TutorialStep() const { return _parts.level2TutorialStep; }

    void OnLevelOpen(const std::shared_ptr<LevelRuntimeData>& levelData);

    /// Completes whatever is running or queued.
    void OnSkipTutorial();

    void OnStart() override;
    void OnUpdate() override;

private:
    using Action = TutorialSequence::Action;
    using Tile = Ref<TripleMatch2D::TileView>;
    using OwnedSequence = std::unique_ptr<TutorialSequence>;

    /// A collectable's tutorial, and a tile that carries it.
    struct CollectableLesson
    {
        Ref<TutorialStep> step;
        Tile tile;
    };

    struct PowerUpLesson
    {
        InventoryItemId item;
        const char* messageKey;
        Ref<BottomHudButton> (BottomHud::*setState)(BottomHudButtonState);
        void (BottomHud::*use)();

        /// Undo needs a move to take back.
        bool followsAMove = false;
    };

    static std::vector<PowerUpLesson> PowerUpLessons();
    static std::vector<CollectableLesson> DueCollectableLessons();
    static TutorialMessagesModule& Messages();
    static std::vector<Tile> PileTiles();
    static void SetTilesClickable(bool clickable);

    /// Every tile is a plain, tappable one again.
    static void ReleaseTiles();

    Task<> OpenAtEndOfFrame(int globalLevelIndex);
    void SwitchTutorialSequence(int globalLevelIndex);
    void QueueSequence(OwnedSequence sequence);
    void OnGameFlowStateChanged(GameFlowState state);
    void StopAll();
    void StopPointers() const;

    void EnableHighlight(bool showBlackBackground, Action onComplete = {}) const;
    void DisableHighlight(bool hideBlackBackground, bool isInstant) const;
    void SetGoalsInFocus(bool inFocus) const;

    /// Stops the countdown and locks the pause button, or lets both go.
    void HoldLevel(bool held);
    void ShowMessageAtBar(const std::string& key) const;
    void PointAtTile(TutorialSequence& sequence, const Tile& tile, int pointerIndex = 0);

    OwnedSequence Match3Sequence();
    OwnedSequence Level2Sequence();
    void ShowGoals(TutorialSequence& sequence) const;
    OwnedSequence CollectableSequence(std::vector<CollectableLesson> lessons);
    std::vector<CollectableLesson> TakeStreakPair(std::vector<CollectableLesson>& lessons) const;
    void CompleteCollectables(const std::vector<CollectableLesson>& lessons) const;

    OwnedSequence PowerUpSequence(const PowerUpLesson& lesson);
    void WaitForAMove(TutorialSequence& sequence) const;
    void PointAtButton(TutorialSequence& sequence, const PowerUpLesson& lesson);
    void CompletePowerUp(const PowerUpLesson& lesson);

    Wiring _parts;
    Ref<APlatformInputTileSystem> _inputTileSystem;
    OwnedSequence _masterSequence;
    std::vector<OwnedSequence> _queuedSequences;
    bool _isLevelHeld = false;
};

struct TopHudParts;

/// Builds the dim, the pointers, the messages with their `TutorialManager`, and the director.
Ref<KrlTutorialSequences> BuildTutorials(const TopHudParts& topHud, Ref<BottomHud> bottomHud);

}
