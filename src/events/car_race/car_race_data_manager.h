#pragma once

#include "challenges/core/date_handler.h"
#include "challenges/core/stored_challenge_data_manager.h"

namespace Tumbletile
{

/// A step of a rival's race, drawn when the race starts.
struct TimelineStep
{
    bool isLoss = false;
    /// Ticks of the game clock.
    std::int64_t timeStamp = 0;
    /// It lies after the race's first finish, and never counts.
    bool skip = false;

    void Fields(JsonFields& field);
};

/// One car of a race: the player's, or a rival's with its timeline.
struct CarBot
{
    /// Empty for the player.
    std::vector<TimelineStep> Timeline = {};
    std::string botName = {};
    /// Wins in a row when last replayed; the player's streak.
    int score = 0;
    bool isPlayer = false;
    /// The tier's wins.
    int maxScore = 0;
    /// The lane: 0 for the player.
    int position = 0;
    /// The place by score, which the booster panel's footer sets.
    int rank = 0;
    int currentStep = 0;
    int difficulty = 0;

    void Fields(JsonFields& field);
};

/// What is stored of the car race.
struct CarRaceData : ChallengeData
{
    /// A race has started and its end has not been dealt with.
    bool isExpired = false;
    bool forceOpenCarRace = false;
    std::int64_t eventStartDate = 0;
    std::vector<CarBot> carBots;
    /// The tier, from 1.
    int currentLevel = 0;
    int currentScore = 0;
    bool raceLost = false;
    bool waitingStart = false;
    bool moveCarsForEnd = false;
    bool firstTimeOfTheWeek = false;
    bool pendingLevel = false;
    std::int64_t lastTimeBotsWereUpdatedTicks = 0;
    /// The rivals' steps and the time of their last replay are instants of the game's clock, so that no change of zone
    /// or summer time moves a rival on or back. Races drawn before the instants were kept count in local ticks.
    bool botsOnInstant = false;
    DateHandler cachedDateSettings = {.activationDay = DayOfWeek::Sunday};
    int attempt = 0;

    void Fields(JsonFields& field);
    /// Cached settings that no weekly window has are forgotten, so that the configured ones fill the cache again.
    void HoldDates(RangeCheck& range);
};

/// Keeps the car race's record: the flags of the race, the tier, the player's streak and the rivals. Each setter saves.
class CarRaceDataManager final : public StoredChallengeDataManager<CarRaceData>
{
public:
    static constexpr const char* KEY_FOR_SAVE = "CAR_RACE_SAVE_KEY";

    static Ref<CarRaceDataManager> Get();

    CarRaceDataManager() : StoredChallengeDataManager(KEY_FOR_SAVE) {}

    CarRaceData& Data() { return _record; }

protected:
    /// The streak runs from 0 to the wins that the tier asks for; one found past them pays nothing and starts again.
    /// The rivals keep the finish and the steps they were drawn with.
    void HoldToSettings(CarRaceData& record, RangeCheck& range) override;

public:
    bool GetIsExpired() const { return _record.isExpired; }
    bool GetForceOpenCarRace() const { return _record.forceOpenCarRace; }
    std::int64_t GetCarRaceStartDate() const { return _record.eventStartDate; }
    const std::vector<CarBot>& GetCarBots() const { return _record.carBots; }
    /// Raises a tier below 1 to 1, and saves that.
    int GetCurrentLevel();
    int GetCurrentScore() const { return _record.currentScore; }
    bool GetRaceLost() const { return _record.raceLost; }
    bool GetWaitingStart() const { return _record.waitingStart; }
    bool GetFirstTimeOfTheWeek() const { return _record.firstTimeOfTheWeek; }
    bool GetPendingLevel() const { return _record.pendingLevel; }
    std::int64_t GetLastTimeBotsUpdated() const { return _record.lastTimeBotsWereUpdatedTicks; }
    bool GetBotsOnInstant() const { return _record.botsOnInstant; }
    const DateHandler& GetDateSettings() const { return _record.cachedDateSettings; }
    int GetAttempt() const { return _record.attempt; }

    void SetIsExpired(bool expired) { Store(_record.isExpired, expired); }
    void SetForceOpenCarRace(bool force) { Store(_record.forceOpenCarRace, force); }
    void SetCarRaceStartDate(std::int64_t ticks) { Store(_record.eventStartDate, ticks); }
    void SetCarBots(std::vector<CarBot> bots) { Store(_record.carBots, std::move(bots)); }
    void SetCurrentLevel(int tier) { Store(_record.currentLevel, tier); }
    void SetCurrentScore(int score) { Store(_record.currentScore, score); }
    void SetRaceLost(bool lost) { Store(_record.raceLost, lost); }
    void SetWaitingStart(bool waiting) { Store(_record.waitingStart, waiting); }
    void SetFirstTimeOfTheWeek(bool first) { Store(_record.firstTimeOfTheWeek, first); }
    void SetPendingLevel(bool pending) { Store(_record.pendingLevel, pending); }
    void SetLastTimeBotsUpdated(std::int64_t ticks) { Store(_record.lastTimeBotsWereUpdatedTicks, ticks); }
    void SetBotsOnInstant(bool onInstant) { Store(_record.botsOnInstant, onInstant); }
    void SetAttempt(int attempt) { Store(_record.attempt, attempt); }
    /// Stored with the next save.
    void SetDateSettings(const DateHandler& settings) { _record.cachedDateSettings = settings; }
    /// The rivals, replayed in place; stored with the next save.
    std::vector<CarBot>& CarBots() { return _record.carBots; }
};

}
