#include "events/car_race/car_race_data_manager.h"

#include "events/car_race/car_race_bot_controller.h"
#include "events/car_race/car_race_controller.h"
#include "events/car_race/car_race_properties.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/storage/stored_json.h"
#include "runtime/format.h"

#include <algorithm>
#include <limits>

namespace Tumbletile
{

void TimelineStep::Fields(JsonFields& field)
{
    field("isLoss", isLoss);
    field("timeStamp", timeStamp);
    field("skip", skip);
}

void CarBot::Fields(JsonFields& field)
{
    field("Timeline", Timeline);
    field("botName", botName);
    field("score", score);
    field("isPlayer", isPlayer);
    field("maxScore", maxScore);
    field("position", position);
    field("rank", rank);
    field("currentStep", currentStep);
    field("difficulty", difficulty);
}

void CarRaceData::Fields(JsonFields& field)
{
    field("EventEndTime", eventEndTime);
    field("FirstTimeShowing", firstTimeShowing);
    field("ShouldShowExpired", isExpired);
    field("ForceOpenCarRace", forceOpenCarRace);
    field("EventStartDate", eventStartDate);
    field("CurrentLevel", currentLevel);
    field("CurrentScore", currentScore);
    field("RaceLost", raceLost);
    field("WaitingStart", waitingStart);
    field("MoveCarsForEnd", moveCarsForEnd);
    field("IsCompleted", isCompleted);
    field("FirstTimeOfTheWeek", firstTimeOfTheWeek);
    field("TournamentBots", carBots);
    field("PendingLevel", pendingLevel);
    field("LastTimeBotsWereUpdatedTicks", lastTimeBotsWereUpdatedTicks);
    field("CachedDateSettings", cachedDateSettings);
    field("Attempt", attempt);
    field("BotsOnInstant", botsOnInstant);
}

void CarRaceData::HoldDates(RangeCheck& range)
{
    ChallengeData::HoldDates(range);
    if (cachedDateSettings.NoteOutsideWeek(range, "CachedDateSettings"))
        cachedDateSettings = {.activationDay = DayOfWeek::Sunday};
}

namespace
{

/// The wins in a row that a rival's timeline ends with, which are the wins of the tier that it was drawn for; 0 for a
/// timeline that ends in a loss or has no steps past its start.
int WinsDrawn(const CarBot& rival)
{
    int wins = 0;
    for (std::size_t step = rival.Timeline.size(); step > 1 && !rival.Timeline[step - 1].isLoss; --step)
        ++wins;
    return wins;
}

/// A rival's finish is the wins that its timeline was drawn with: a smaller one would end the race at once, a larger
/// one never. A step whose time no clock could have written never comes, so that the rival stands where its other
/// steps leave it and ends no race that it did not win. Its lane and place keep to the race's five.
void HoldRival(CarBot& rival, int lane, int requiredWins, RangeCheck& range)
{
    const std::string name = Format("TournamentBots.{0}.", lane - 1);
    const int drawn = WinsDrawn(rival);
    const int finish = drawn > 0 ? drawn : requiredWins;
    range(name + "maxScore", rival.maxScore, finish, finish);
    range(name + "position", rival.position, 1, CarRaceBotController::NUM_BOTS, lane);
    range(name + "rank", rival.rank, 0, CarRaceBotController::NUM_BOTS + 1, 0);
    for (TimelineStep& step : rival.Timeline)
        range.Date(name + "Timeline.timeStamp", step.timeStamp, DateTime::MaxTicks);
}

/// The tier whose wins the rivals' timelines end with, or the first when no tier's do.
int TierOfRivals(const CarRaceProperties& properties, const std::vector<CarBot>& rivals)
{
    const int drawn = rivals.empty() ? 0 : WinsDrawn(rivals.front());
    const auto& tiers = properties.carRaceSettings;
    const auto found = std::ranges::find(tiers, drawn, &TierOptions::requiredWins);
    return found == tiers.end() || drawn == 0 ? 1 : static_cast<int>(found - tiers.begin()) + 1;
}

/// A race runs against four rivals, and a week with no race has none, or the four of its last race. Rivals past the
/// four are dropped; missing ones are drawn for the tier from now, as at a race's start, so that the race has a field
/// that can finish it, and the first finish among them all decides it.
void HoldRivals(CarRaceData& record, const TierOptions& tier, RangeCheck& range)
{
    const bool racing = !record.firstTimeShowing && record.isExpired && !record.waitingStart;
    const std::size_t count = racing || !record.carBots.empty() ? CarRaceBotController::NUM_BOTS : 0;
    std::vector<CarBot> drawn;
    const auto draw = [&](std::size_t lane) {
        if (drawn.empty())
        {
            std::vector<std::string> names = CarRaceController::RivalNames();
            std::erase_if(names, [&](const std::string& name) {
                return std::ranges::find(record.carBots, name, &CarBot::botName) != record.carBots.end();
            });
            const AppTime& clock = *AppTime::Get();
            const DateTime now = record.botsOnInstant ? clock.CurrentInstant() : clock.CurrentDateTime();
            drawn = CarRaceBotController::GenerateBotData(tier.requiredWins, now.Ticks(), tier, names);
        }
        return drawn.at(lane);
    };
    if (range.Entries("TournamentBots", record.carBots, count, draw))
        CarRaceBotController::MarkSkippedSteps(record.carBots);
}

}

Ref<CarRaceDataManager> CarRaceDataManager::Get()
{
    return FindOnce<CarRaceDataManager>();
}

void CarRaceDataManager::HoldToSettings(CarRaceData& record, RangeCheck& range)
{
    const auto properties = GameConfiguration::Get().carRaceProperties.As<CarRaceProperties>();
    if (!properties || properties->carRaceSettings.empty())
        return;
    // A tier past the last of the settings is the one that the running race's rivals were drawn for, as the race was
    // started in it; without such a race, the first, as a new week starts. Below the first, the first, as it is read.
    const int tiers = static_cast<int>(properties->carRaceSettings.size());
    if (record.currentLevel > tiers)
        range("CurrentLevel", record.currentLevel, 1, tiers, TierOfRivals(*properties, record.carBots));
    const int tier = std::clamp(record.currentLevel, 1, tiers);
    const TierOptions& settings = properties->GetTier(tier);
    range("CurrentScore", record.currentScore, 0, settings.requiredWins, 0);
    HoldRivals(record, settings, range);
    for (std::size_t rival = 0; rival < record.carBots.size(); ++rival)
        HoldRival(record.carBots[rival], static_cast<int>(rival) + 1, settings.requiredWins, range);
    range("Attempt", record.attempt, 0, std::numeric_limits<int>::max());
}

int CarRaceDataManager::GetCurrentLevel()
{
    if (_record.currentLevel < 1)
        SetCurrentLevel(1);
    return _record.currentLevel;
}

}
