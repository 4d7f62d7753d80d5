#pragma once

#include "challenges/core/base_challenge_controller.h"
#include "runtime/task.h"
#include "runtime/time_span.h"

namespace Tumbletile
{

class RiverAdventureDataManager;
class RiverAdventureHomeButton;
class RiverAdventureMachine;
class RiverAdventureProperties;
class RiverAdventureViewCheckpoint;
class RiverAdventureViewInfo;
class RiverAdventureViewRetry;
class RiverAdventureViewWinner;
struct RiverBot;

namespace Analytics
{
struct ChallengeReport;
}

/// The river adventure: once a week the player races 99 simulated rivals down a river of 21 islands, an island for
/// each level won in a row. A level given up ends the race; islands 7 and 14 offer to leave with a prize, and whoever
/// reaches island 21 shares 1000 coins with the other finishers. A race lasts a day at most, and a new one may start
/// half an hour after a loss, or the next day after leaving with a prize, while the week lasts.
class RiverAdventureController final : public BaseChallengeController
{
public:
    struct Wiring
    {
        Parts challenge;
        Ref<RiverAdventureMachine> machine;
        Ref<RiverAdventureViewRetry> retryView;
        Ref<RiverAdventureViewInfo> infoView;
        Ref<RiverAdventureViewWinner> winnerView;
        Ref<RiverAdventureViewCheckpoint> checkpointView;
    };

    static constexpr const char* AdBanReason = "River Adventure";
    static constexpr const char* StateKey = "first_try_state";
    static constexpr int LastIsland = 21;

    /// Empty while no loaded scene has one.
    static Ref<RiverAdventureController> Get();

    explicit RiverAdventureController(Wiring wiring);

    void Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results) override;
    std::string AdBansName() const override { return AdBanReason; }
    SequencePriority GetSequencePriority() const override { return SequencePriority::BeforeChest; }
    Ref<IPopup> HandlePopupToShow() override;
    void OnShowButtonClick() override;
    /// The weekly reset, and the test menu's.
    void DevelopmentReset() override;
    bool CanEndedBeShown() const override;

    /// Throws when the properties are absent or of another kind.
    const RiverAdventureProperties& GetCastProperties() const;
    RiverAdventureDataManager& Record() const;
    RiverAdventureMachine& Machine() const { return *_ui.machine; }
    RiverAdventureViewCheckpoint& GetCheckpointView() const { return *_ui.checkpointView; }
    const RiverBot& GetPlayerToken() const;
    void ShowInfoView(bool animated);

    // The race.

    /// A level's end: won when the results open, lost when it is given up or the game stopped inside it.
    void CanMoveForward(bool canMove);
    /// One island on; never past the last.
    void GetPoint();
    void LoseRace();
    /// The activator sets itself up: a race is offered.
    void Offer();
    void ActivateRiverAdventure(bool fromFooter);
    /// False when the ended or the retry panel opened in place of a new race.
    bool StartRaceFromFooter();
    /// The end of a race: with the prize of a checkpoint, or after a loss or the end of its time.
    void DropOutReset(bool withRewards);
    void ForceUpdateDates() { UpdateDateData(); }
    /// Throws outside the window.
    std::string FindCurrentActivePeriod() const;

    bool ShouldShowRetryPanel() const { return RetryTimeRemaining() > TimeSpan(); }
    bool ShouldShowEarlyEndedPanel() const { return ThisAdventureTimeRemaining() <= TimeSpan(); }
    /// A checkpoint whose boat is still moored, or the last island before its prize is paid.
    bool CheckpointConditionalShow() const;
    TimeSpan RetryTimeRemaining() const;
    TimeSpan ThisAdventureTimeRemaining() const;
    /// The main panel with the words of a fresh look rather than of a move.
    void OpenMainPanel();
    void OpenEndedPanel(bool kickOnly);
    void CloseRacePanels();
    /// The chest animation of goods already granted; they fly to their counters when the panel closes.
    Task<> ShowVisualReward(RewardList rewards);

    // Analytics.

    void SendEnd(std::string reason) const;
    void SendState(std::string state) const;

    // The buttons.

    void UpdateButtonsFill(float amount) const;
    void SetButtonsWaitingStart(bool waiting) const;
    void ShowButtonsLocked() const;
    void SetButtonsWaitAnimations() const;
    void HideButtons() { DisableButtonsOnScreen(); }

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override;
    void UpdateDateData() override;
    void OnFocusGained() override { UpdateDateData(); }
    void OnComplete() override {}
    void TimeChecker() override;

    void UpdateEventData();
    void LoadRiverSave();
    bool IsLockedAnsShouldSkip();
    Analytics::ChallengeReport Report(std::string state) const;
    float Fill() const;
    Ref<RiverAdventureHomeButton> HomeButton() const;
    Ref<RiverAdventureHomeButton> ResultsButton() const;

    Wiring _ui;
};

}
