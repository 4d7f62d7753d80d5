#pragma once

#include "challenges/core/stored_challenge_data_manager.h"

#include <string>
#include <vector>

namespace Tumbletile
{

/// A token's colour as stored.
struct RiverColor
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    void Fields(JsonFields& field);
};

/// One entrant of a river race, the player's or a rival's, with its whole race decided when the race starts.
struct RiverBot
{
    std::string botName;
    bool isPlayer = false;
    RiverColor bgColor;
    /// 1 to 99 for rivals, 0 for the player.
    int botNumber = 0;
    /// −1, or the checkpoint island (7 or 14) at which it leaves on the boat.
    int dropOutLevel = -1;
    bool isWinner = false;
    /// The last island it reaches; 21 finishes. For the player, the score.
    int roundLimit = 0;

    void Fields(JsonFields& field);
};

/// What is stored of the river adventure.
struct RiverAdventureData : ChallengeData
{
    bool isExpired = false;
    bool activeRetrySequence = false;
    bool waitingStart = false;
    bool firstTimeOfTheWeek = false;
    bool pendingLevel = false;
    bool raceLost = false;
    bool forceOpenCarRace = false;
    bool boat7Left = false;
    bool boat14Left = false;
    bool showWhatYouLose = false;
    int currentScore = 0;
    int lastStageVisited = 0;
    /// The ends of the cooldown and of the race in local ticks, and, where they count a length, as instants of the
    /// game's clock (0 otherwise, and in records stored before the instants were kept).
    std::int64_t retryLimitTime = 0;
    std::int64_t retryLimitInstant = 0;
    std::int64_t currentAdventureEndTime = 0;
    std::int64_t currentAdventureEndInstant = 0;
    /// The rivals still in the race; the player is not stored.
    std::vector<RiverBot> riverBot;
    std::int64_t mineCartTime = 0;
    std::int64_t mineCartInstant = 0;
    int attempt = 0;

    void Fields(JsonFields& field);
    void HoldToRange(RangeCheck& range);
    void HoldDates(RangeCheck& range);
};

/// Keeps the river adventure's record: the flags of the race, the score, the rivals and the cooldowns. Each setter
/// saves.
class RiverAdventureDataManager final : public StoredChallengeDataManager<RiverAdventureData>
{
public:
    static constexpr const char* KEY_FOR_SAVE = "RIVER_ADVENTURE_SAVE_KEY";

    static Ref<RiverAdventureDataManager> Get();

    RiverAdventureDataManager() : StoredChallengeDataManager(KEY_FOR_SAVE) {}

    const RiverAdventureData& Data() const { return _record; }

    bool GetIsExpired() const { return _record.isExpired; }
    bool GetActiveRetrySequence() const { return _record.activeRetrySequence; }
    bool GetWaitingStart() const { return _record.waitingStart; }
    bool GetFirstTimeOfTheWeek() const { return _record.firstTimeOfTheWeek; }
    bool GetPendingLevel() const { return _record.pendingLevel; }
    bool GetRaceLost() const { return _record.raceLost; }
    bool GetForceOpenRiverAdventure() const { return _record.forceOpenCarRace; }
    bool GetBoat7Left() const { return _record.boat7Left; }
    bool GetBoat14Left() const { return _record.boat14Left; }
    bool GetShowWhatYouLose() const { return _record.showWhatYouLose; }
    int GetCurrentScore() const { return _record.currentScore; }
    int GetLastVisitedStage() const { return _record.lastStageVisited; }
    std::int64_t GetRetryLimitTime() const { return _record.retryLimitTime; }
    std::int64_t GetRetryLimitInstant() const { return _record.retryLimitInstant; }
    std::int64_t GetCurrentAdventureEndTime() const { return _record.currentAdventureEndTime; }
    std::int64_t GetCurrentAdventureEndInstant() const { return _record.currentAdventureEndInstant; }
    const std::vector<RiverBot>& GerRiverBots() const { return _record.riverBot; }
    std::int64_t GetMineCartTime() const { return _record.mineCartTime; }
    std::int64_t GetMineCartInstant() const { return _record.mineCartInstant; }
    /// At least 1.
    int GetAttempt() const { return _record.attempt < 2 ? 1 : _record.attempt; }
    int StoredAttempt() const { return _record.attempt; }

    void SetIsExpired(bool value) { Store(_record.isExpired, value); }
    void SetActiveRetrySequence(bool value) { Store(_record.activeRetrySequence, value); }
    void SetWaitingStart(bool value) { Store(_record.waitingStart, value); }
    void SetFirstTimeOfTheWeek(bool value) { Store(_record.firstTimeOfTheWeek, value); }
    void SetPendingLevel(bool value) { Store(_record.pendingLevel, value); }
    void SetRaceLost(bool value) { Store(_record.raceLost, value); }
    void SetForceOpenRiverAdventure(bool value) { Store(_record.forceOpenCarRace, value); }
    void SetBoat7Left(bool value) { Store(_record.boat7Left, value); }
    void SetBoat14Left(bool value) { Store(_record.boat14Left, value); }
    void SetShowWhatYouLose(bool value) { Store(_record.showWhatYouLose, value); }
    void SetCurrentScore(int value) { Store(_record.currentScore, value); }
    void SetLastVisitedStage(int value) { Store(_record.lastStageVisited, value); }
    void SetRetryLimitTime(std::int64_t value) { Store(_record.retryLimitTime, value); }
    void SetRetryLimitInstant(std::int64_t value) { Store(_record.retryLimitInstant, value); }
    void SetCurrentAdventureEndTime(std::int64_t value) { Store(_record.currentAdventureEndTime, value); }
    void SetCurrentAdventureEndInstant(std::int64_t value) { Store(_record.currentAdventureEndInstant, value); }
    void SetRiverBots(std::vector<RiverBot> bots) { Store(_record.riverBot, std::move(bots)); }
    void SetMineCartTime(std::int64_t value) { Store(_record.mineCartTime, value); }
    void SetMineCartInstant(std::int64_t value) { Store(_record.mineCartInstant, value); }
    void SetAttempt(int value) { Store(_record.attempt, value); }
};

}
