#pragma once

#include "engine/scene/component.h"
#include "events/car_race/car_race_data_manager.h"
#include "runtime/task.h"

namespace Tumbletile
{

class CarRaceCarBot;
class CarRaceRewardBanner;

/// The race view: it rebuilds the lanes from the record, replays the rivals to now, finds the winner and plays the
/// race, in which the cars drive from where they were last shown to where they are now.
class CarRaceMachine final : public Component
{
public:
    struct Wiring
    {
        /// The player's lane first.
        std::vector<Ref<CarRaceCarBot>> carBots;
        /// Marks the leader while there is no winner.
        Ref<SceneObject> firstToken;
        Ref<CarRaceRewardBanner> rewardBanner;
    };

    explicit CarRaceMachine(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Refreshes the lanes, and online finds the winner.
    void LoadData(bool haveInternet);
    void UpdateSavedEntries(bool hasInternet);
    std::vector<CarBot> LoadSavedEntries(std::int64_t time) const;
    Ref<CarRaceCarBot> CheckForWinner() const;
    /// The rivals of a new race, all at the start.
    void CreateNewEntries();
    Task<> MoveBots();
    void SetInitialSpace();

    const std::vector<Ref<CarRaceCarBot>>& GetCars() const { return _ui.carBots; }
    Ref<CarRaceCarBot> GetFirstCar() const;
    std::vector<Ref<CarRaceCarBot>> SortCarRaceCarBots() const;
    std::vector<Ref<CarRaceCarBot>> SortCarRaceCarBotsBasedOnPosition() const;
    const Ref<CarRaceRewardBanner>& Banner() const { return _ui.rewardBanner; }

private:
    Wiring _ui;
};

}
