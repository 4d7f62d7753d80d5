#pragma once

#include "challenges/core/base_challenge_controller.h"

namespace Tumbletile
{

class ShowTournamentButton;
class TournamentDataManager;
class TournamentMachine;
class TournamentProperties;

/// The tournament: a week's race on a leaderboard of fifty, against bots, for prizes by place. Won levels add their
/// stars to the player's score while the player has joined and the clock is online.
class TournamentController final : public BaseChallengeController
{
public:
    struct Wiring
    {
        Parts challenge;
        Ref<TournamentMachine> tournamentMachine;
    };

    static constexpr const char* AdBanReason = "Tournament";
    static constexpr const char* STATE_KEY = "tournament_state";

    /// Empty while no loaded scene has one.
    static Ref<TournamentController> Get();

    explicit TournamentController(Wiring wiring);

    void Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results) override;
    std::string AdBansName() const override { return AdBanReason; }
    Ref<IPopup> HandlePopupToShow() override;
    void OnShowButtonClick() override;
    void DevelopmentReset() override;
    bool CanEndedBeShown() const override;

    void ForceUpdateDates() { UpdateDateData(); }
    /// The stars of a won level.
    void CollectStars(int amount);
    /// Joins the player, once a window.
    void ActivateTournament();

    /// Throws when the properties are absent or of another kind.
    const TournamentProperties& GetCastProperties() const;
    /// The first window that holds now. Throws when there is none.
    DateHandler FindCurrentDateHandler() const;
    std::string FindCurrentActivePeriod() const;

    void UpdateEventData();
    /// The window is nearly over and the player has not scored.
    bool ShouldRemoveIconBecauseNoInteraction() const;
    void LoadTournamentSave();

    void SetButtonsWillAnimateAndStarsAmount(int amount) const;
    /// `rank` counts from 0.
    void UpdateButtonsRankText(int rank) const;
    Ref<ShowTournamentButton> HomeButton() const;
    Ref<ShowTournamentButton> ResultsButton() const;

    bool IsTournamentActive() const;
    void UpdateSavedEntries() const;
    void UpdateEntriesDevButton() const;

    TournamentDataManager& Record() const;
    const Ref<TournamentMachine>& Machine() const { return _tournamentMachine; }

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override;
    void UpdateDateData() override;
    /// The end of the window that the player joined, while a joined tournament keeps a sound start.
    std::optional<DateTime> JoinedWindowEnd() const;
    void OnFocusGained() override;
    void OnComplete() override {}

    Ref<TournamentMachine> _tournamentMachine;
};

}
