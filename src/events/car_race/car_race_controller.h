#pragma once

#include "challenges/core/base_challenge_controller.h"
#include "runtime/task.h"

namespace Tumbletile
{

class CarRaceDataManager;
class CarRaceHomeButton;
class CarRaceMachine;
class CarRaceProperties;
struct DateHandler;
struct TierOptions;

namespace Analytics
{
struct ChallengeReport;
}

/// The car race: each week the player races four simulated rivals. Every level won on the first try moves the car on,
/// a level given up sends it back to the start, and whoever first wins the tier's levels in a row wins the race. A win
/// pays the tier and opens the next one; a loss offers the same tier again.
class CarRaceController final : public BaseChallengeController
{
public:
    struct Wiring
    {
        Parts challenge;
        Ref<CarRaceMachine> machine;
    };

    static constexpr const char* AdBanReason = "Car Race";
    static constexpr const char* StateKey = "no_loss_race_state";

    /// Empty while no loaded scene has one.
    static Ref<CarRaceController> Get();
    /// A race runs, or has ended and waits for its end to be shown.
    static bool RaceStarted();
    /// The player has the tier's wins in a row: the race waits for its claim, and no level puts it at risk.
    static bool PlayerHasWon();

    explicit CarRaceController(Wiring wiring);

    void Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results) override;
    std::string AdBansName() const override { return AdBanReason; }
    Ref<IPopup> HandlePopupToShow() override;
    void OnShowButtonClick() override;
    /// The weekly reset.
    void DevelopmentReset() override;
    bool CanEndedBeShown() const override;

    /// Throws when the properties are absent or of another kind.
    const CarRaceProperties& GetCastProperties() const;
    CarRaceDataManager& Record() const;
    CarRaceMachine& Machine() const { return *_machine; }
    const TierOptions& GetCurrentTierSettings() const;
    const RewardList& GetNextRewards() const;
    /// The names that rivals are drawn from.
    static std::vector<std::string> RivalNames();
    /// The window is open and the week not completed.
    bool IsActiveNow() const { return _isActiveNow; }

    // The race.

    /// A level's end: won when the results open, lost when it is given up.
    void CanMoveForward(bool won);
    void GetAPoint();
    /// The activator sets itself up: a race is offered.
    void Offer();
    void StartRace(bool fromFooter);
    void StartRaceFromFooter() { StartRace(true); }
    void OpenRacePanel() { ShowMainPanel(); }
    /// The ended panel's steps: the same tier again after a lost race, or else the end of the week's race. A race that
    /// the player has won is left for its claim.
    void EndRace(bool restart);
    void RestartCurrentRace();
    /// The player's claim of a won race.
    void ClaimAndClose();
    void ForceUpdateDates() { UpdateDateData(); }
    void SetDatesAgainForEnd();
    /// Throws outside the window.
    std::string FindCurrentActivePeriod() const;

    // The buttons.

    void UpdateButtonsRanks(int rank) const;
    void SetButtonsWaitingStart(bool waiting) const;
    void ShowButtonsLocked() const;
    void SetButtonsWillAnimate() const;

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override;
    void UpdateDateData() override;
    void OnFocusGained() override { UpdateDateData(); }
    void OnComplete() override;

    void UpdateEventData();
    void LoadCarRaceSave();
    bool IsLockedAnsShouldSkip();
    DateHandler GetCachedDateSettings(const CarRaceProperties& properties) const;
    Task<> Claim();
    Analytics::ChallengeReport Report(std::string state) const;
    void SendState(std::string state) const;
    Ref<CarRaceHomeButton> HomeButton() const;
    Ref<CarRaceHomeButton> ResultsButton() const;

    Ref<CarRaceMachine> _machine;
    bool _isActiveNow = false;
};

}
