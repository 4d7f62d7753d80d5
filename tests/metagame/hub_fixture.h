#pragma once

#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "metagame/level/a_gameplay_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/view/duri_radi_durozav_view_contract.h"
#include "support/game_backend_test.h"

namespace Tumbletile
{

/// A puzzle that records what the hub asks of it.
class RecordingGame : public AGameplayManager
{
public:
    std::vector<std::string> calls;
    std::shared_ptr<LevelRuntimeData> level;
    std::vector<LevelDataForSkill> skillSamples;
    std::function<void()> finishAnimation;
    float shownTime = 0;

    void OpenLevel(std::shared_ptr<LevelRuntimeData> data, bool isRestart, bool booster1, bool booster2,
                   std::function<void()> onReady) override
    {
        calls.push_back(Format("open {0} {1} {2}", isRestart, booster1, booster2));
        level = std::move(data);
        finishAnimation = std::move(onReady);
    }
    void Revive(bool, int, LoseType, std::function<void()> onDone) override { finishAnimation = std::move(onDone); }
    void OnTimerRunsOut() override { calls.emplace_back("time out"); }
    void CloseLevel() override { calls.emplace_back("close"); }
    void UpdateTimer(float timeRemaining, bool, float, int) override { shownTime = timeRemaining; }
    bool LevelIsAboveCompletionThreshold() const override { return false; }
    void ApplyPowerUp1() override { calls.emplace_back("magnet"); }
    void ApplyPowerUp2() override { calls.emplace_back("undo"); }
    void ApplyPowerUp3() override { calls.emplace_back("shuffle"); }
    void ApplyFreezePowerUp() override { calls.emplace_back("freeze"); }

    bool SkillCalculated() const override { return !skillSamples.empty(); }
    int GetMinimumTrackingLevelForSkillCategorization() const override { return 4; }
    int GetMaximumTrackingLevelForSkillCategorization() const override { return 5; }
    void CalculateSkill(const std::vector<LevelDataForSkill>& samples) override { skillSamples = samples; }
    std::string GetPlayerSkill() const override { return "normal"; }
};

/// Screens that only remember which of them opened last, and what its two buttons do.
class RecordingView : public Tracked, public IDuriRadiDurozavView
{
public:
    std::string screen;
    Action accept;
    Action decline;
    ReviveAction revive;

    bool CanProceedToGameplay() const override { return true; }
    void EnableTimeCheckingOnChallenges(bool) override {}
    void OpenHomeScreen() override { Open("home"); }
    void CloseLevelScreens() override { Open("none"); }
    void ShowGetMoreLivesPopup() override { Open("more lives"); }
    void ShowBoosterPanel(int, bool, int, Action openLevel) override { Open("boosters", openLevel); }
    void ShowResultsPanel(std::shared_ptr<LevelRuntimeData>, Action onClosed) override { Open("results", onClosed); }
    void ShowPausePanel(std::shared_ptr<LevelRuntimeData>, Action resume, Action quit) override
    {
        Open("pause", resume, quit);
    }
    void ShowLevelFailedLivesPanel(bool, int, Action replay, Action goHome) override { Open("failed", replay, goHome); }
    void OpenCompactStore(StoreOpenOrigin origin, bool, Action onClose) override
    {
        Open("store " + ToText(origin), onClose);
    }
    void OpenConsumablesStore(const std::string& itemKey, Action onClose) override { Open("buy " + itemKey, onClose); }
    void ShowWaitForRewardedPopup(Action show, Action resume) override { Open("looking", show, resume); }
    void ShowRevivePanel(std::shared_ptr<LevelRuntimeData>, ReviveAction onRevive, Action onAbandon) override
    {
        revive = std::move(onRevive);
        Open("revive", {}, onAbandon);
    }

    /// From a copy, as a button may open the next screen.
    void Accept() { Action(accept).operator()(); }
    void Decline() { Action(decline).operator()(); }

private:
    void Open(std::string name, Action onAccept = {}, Action onDecline = {})
    {
        screen = std::move(name);
        accept = std::move(onAccept);
        decline = std::move(onDecline);
    }
};

/// The data hub with the shipped configuration, between a recording puzzle and recording screens. Every level lasts 100
/// seconds.
class HubTest : public BackendTest
{
protected:
    explicit HubTest(GameConfig edition = GameConfig::Iap);

    /// Loads the records, as a launch does.
    void CreateHub();

    /// Creates and initialises the hub for a player who has reached this level.
    void StartAt(int levelNumber);

    /// From the home screen to the running countdown.
    void BeginLevel();
    void WinLevel();
    int Amount(std::string_view key) const { return hub->GetInventoryAmountOf(key); }
    void SetAmount(std::string_view key, int amount) { hub->BuyItemFromStore(key, amount - Amount(key), true); }

    Ref<DataManager> hub;
    Ref<RecordingGame> game;
    RecordingView view;
};

/// The same in the edition without lives.
class AdHubTest : public HubTest
{
protected:
    AdHubTest() : HubTest(GameConfig::Ad) {}
};

}
