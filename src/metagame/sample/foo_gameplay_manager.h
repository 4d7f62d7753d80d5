/*
 * Gives the meta-game a level without a puzzle behind it. The flow of a level and the display of
 * its timer act on the wired buttons and labels, while the questions about skill get constant
 * answers. Beyond the wiring, the only state is the list of collectable buttons on show.
 */
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/node.h"
#include "metagame/level/a_gameplay_manager.h"

namespace Tumbletile
{

class CollectableData;

namespace Foo::Core
{

class FooPowerUpButton;

/// The least that a puzzle must do for the meta-game: its "level" is a screen of buttons that win or lose it. It has no
/// power-ups, and throws `NotSupportedException` when asked to apply one. A sample: the tile game does not use it.
class FooGameplayManager : public AGameplayManager
{
public:
    // The screen's objects, handed over whole at construction. The methods use them without
    // checking, so they must all be set before OnStart.
    struct Wiring
    {
        Ref<Ui::Canvas> gameCanvas;
        Ref<Ui::Label> txtCoins;
        Ref<Ui::Label> txtTimeRemaining;
        Ref<SceneObject> timeFrozenParent;
        Ref<Ui::Label> txtFrozenRemaining;
        // Instantiated once for each collectable, under collectablesParent.
        Template<Ui::Button> collectableTemplate;
        Ref<SceneObject> collectablesParent;
        Ref<Ui::Button> btnLevelWon;
        Ref<Ui::Button> btnLevelLostMoves;
        // Can be pressed only while the won, lost and pause buttons cannot.
        Ref<Ui::Button> btnLevelVisualyCompleted;
        Ref<Ui::Button> btnPause;
        // Switched as a whole together with the level's buttons.
        Ref<Ui::CanvasGroup> bottomHud;
        Ref<FooPowerUpButton> btnPowerUp1;
        Ref<FooPowerUpButton> btnPowerUp2;
        Ref<FooPowerUpButton> btnPowerUp3;
        Ref<FooPowerUpButton> btnFreeze;
    };

    explicit FooGameplayManager(Wiring wiring) : _wiring(std::move(wiring)) {}

    void OpenLevel(std::shared_ptr<LevelRuntimeData> levelRuntimeData, bool isRestart, bool booster1Active,
                   bool booster2Active, std::function<void()> onAnimationFinishedAndGameCanStart) override;
    // Empty, so running out of time changes nothing on this screen by itself.
    void OnTimerRunsOut() override {}
    void Revive(bool usingCoins, int timeRunsOutRevivesUsed, LoseType type,
                std::function<void()> onReviveVisualyCompleted) override;
    void CloseLevel() override;
    void UpdateTimer(float timeRemaining, bool isFrozen, float frozenCurrentDuration, int frozenMaxDuration) override;

    // No skill is worked out: CalculateSkill ignores its levels, so this stays false and
    // GetPlayerSkill keeps its one answer.
    bool SkillCalculated() const override { return false; }
    int GetMaximumTrackingLevelForSkillCategorization() const override { return 15; }
    int GetMinimumTrackingLevelForSkillCategorization() const override { return 2; }
    void CalculateSkill(const std::vector<LevelDataForSkill>&) override {}
    std::string GetPlayerSkill() const override { return "normal"; }

    bool LevelIsAboveCompletionThreshold() const override { ThrowUnsupported(); }
    void ApplyPowerUp2() override { ThrowUnsupported(); }
    void ApplyPowerUp1() override { ThrowUnsupported(); }
    void ApplyPowerUp3() override { ThrowUnsupported(); }
    void ApplyFreezePowerUp() override { ThrowUnsupported(); }

    // OpenLevel calls this too, with the amount in the inventory.
    void OnCoinsChanged(int amount);
    void OnStart() override;

private:
    // Being noreturn lets LevelIsAboveCompletionThreshold, which promises a bool, end without a
    // return statement.
    [[noreturn]] static void ThrowUnsupported();

    void OnLevelWonClicked();
    void OnLevelLostClicked();
    void OnLevelVisualyCompletedClicked();
    void EnableInputForOpenLevel() { SetPlayable(true); }
    void DisableInputUntilLevelVisualyCompleted() { SetPlayable(false); }
    // Both methods above go through this one, which keeps the completion button opposite to the
    // rest.
    void SetPlayable(bool isPlayable);
    void SetupCollectables(const std::vector<CollectableData>& collectables);
    void OnCollectableCollected(const Ref<SceneObject>& button, const CollectableData& collectable);

    Wiring _wiring;
    // Holds each collectable's button from its creation until it is collected or the next
    // SetupCollectables replaces it.
    std::vector<Ref<SceneObject>> _collectablesSceneObjects;
};

}

}
