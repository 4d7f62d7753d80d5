/*
 * Turns the saved race into what the lanes show. UpdateSavedEntries replays the rivals up to a
 * moment, puts the player's entry before them and hands entry i to lane i. CheckForWinner, the
 * sorting and MoveBots read what the lanes hold, so they need that refresh first. LoadData follows
 * it with the won or lost flags, and CreateNewEntries stores a fresh race and then refreshes in
 * the same way. The state they share is the CarRaceDataManager record.
 */
#include "events/car_race/car_race_machine.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "events/car_race/car_race_bot_controller.h"
#include "events/car_race/car_race_car_bot.h"
#include "events/car_race/car_race_controller.h"
#include "events/car_race/car_race_properties.h"
#include "events/car_race/car_race_reward_banner.h"
#include "metagame/clock/app_time.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

CarRaceDataManager& Record()
{
    return *CarRaceDataManager::Get();
}

/// The time that the rivals' steps are counted in.
std::int64_t Now()
{
    const AppTime& clock = *AppTime::Get();
    // Time stamps compare only within one clock, so the choice follows a flag in the record, which
    // CreateNewEntries sets for each new race.
    return (Record().GetBotsOnInstant() ? clock.CurrentInstant() : clock.CurrentDateTime()).Ticks();
}

}

void CarRaceMachine::LoadData(bool haveInternet)
{
    UpdateSavedEntries(haveInternet);
    // Offline the rivals were replayed only to the last online moment, so no winner is decided and
    // the flags stay as they were.
    if (!haveInternet)
        return;
    const Ref<CarRaceCarBot> winner = CheckForWinner();
    if (!winner || Record().GetIsCompleted())
        return;
    if (winner->GetIfPlayer())
    {
        Record().SetForceOpenCarRace(true);
        Record().SetRaceLost(false);
    }
    else
    {
        Record().SetRaceLost(true);
        Record().SetForceOpenCarRace(false);
    }
}

void CarRaceMachine::UpdateSavedEntries(bool hasInternet)
{
    std::vector<CarBot> entries;
    if (hasInternet)
    {
        entries = LoadSavedEntries(Now());
        Record().SetLastTimeBotsUpdated(Now());
    }
    else
    {
        entries = LoadSavedEntries(Record().GetLastTimeBotsUpdated());
    }
    // A record with more rivals than there are lanes beside the player's makes at() throw.
    for (std::size_t index = 0; index < entries.size(); ++index)
        _ui.carBots.at(index)->SetData(entries[index]);

    const auto controller = CarRaceController::Get();
    // While the record holds too few rivals to fill the lanes, the player is shown as first.
    if (entries.size() < _ui.carBots.size())
        return controller->UpdateButtonsRanks(0);
    const auto sorted = SortCarRaceCarBots();
    const auto player = std::ranges::find_if(sorted, [](const auto& car) { return car->GetIfPlayer(); });
    // The index in the sorted list is the rank from 0. With 3 wins for the player and 4, 3, 1 and
    // 0 for the rivals, one car is ahead and the rank is 1: the stable sort leaves the player,
    // whose lane is first, before a rival with the same score.
    controller->UpdateButtonsRanks(static_cast<int>(player - sorted.begin()));
}

std::vector<CarBot> CarRaceMachine::LoadSavedEntries(std::int64_t time) const
{
    CarRaceDataManager& record = Record();
    std::vector<CarBot>& rivals = record.CarBots();
    // The replay comes before the copy below, so the entries carry the rivals as they stand at the
    // given time.
    CarRaceBotController::CalculateBots(rivals, time);
    // The player's entry is built anew from the current score and has no timeline.
    std::vector<CarBot> entries = {{.Timeline = {},
                                    .botName = "You",
                                    .score = record.GetCurrentScore(),
                                    .isPlayer = true,
                                    .maxScore = CarRaceController::Get()->GetCurrentTierSettings().requiredWins,
                                    .position = 0,
                                    .rank = 0}};
    entries.insert(entries.end(), rivals.begin(), rivals.end());
    return entries;
}

// A player who has won comes before any rival, whatever the time stamps. Among rivals the one
// whose last step is earliest wins: with ends at 500 and 300 it is the second. Equal times keep
// the lane that comes first, and null means that nobody has won yet.
Ref<CarRaceCarBot> CarRaceMachine::CheckForWinner() const
{
    Ref<CarRaceCarBot> earliest;
    for (const auto& car : _ui.carBots)
    {
        if (!car->IsWinner())
            continue;
        if (car->GetIfPlayer())
            return car;
        const auto& timeline = car->GetData().Timeline;
        if (timeline.empty())
            continue;
        if (!earliest || timeline.back().timeStamp < earliest->GetData().Timeline.back().timeStamp)
            earliest = car;
    }
    return earliest;
}

void CarRaceMachine::CreateNewEntries()
{
    const auto controller = CarRaceController::Get();
    const TierOptions& tier = controller->GetCurrentTierSettings();
    // Must come before Now(), which reads this flag to pick its clock.
    Record().SetBotsOnInstant(true);
    std::vector<CarBot> rivals =
        CarRaceBotController::GenerateBotData(tier.requiredWins, Now(), tier, controller->RivalNames());
    CarRaceDataManager& record = Record();
    record.SetCurrentScore(0);
    record.SetCarBots(std::move(rivals));
    record.SetCarRaceStartDate(controller->EventStartDate().Ticks());
    for (const auto& car : _ui.carBots)
        car->ResetCar();
    // Reads the score and the rivals back from the record, so both must be stored by now.
    UpdateSavedEntries(true);
}

Task<> CarRaceMachine::MoveBots()
{
    _ui.firstToken->SetLocalScale(0);
    const Ref<CarRaceCarBot> winner = CheckForWinner();
    std::vector<Task<>> moves;
    for (const auto& car : _ui.carBots)
        moves.push_back(car->MoveCar(winner));
    // Every move is created before the first is awaited, and the banner or the leader's mark waits
    // for the last one.
    for (auto& move : moves)
        co_await move;
    if (winner)
    {
        co_await _ui.rewardBanner->SetSpecs(winner);
        co_return;
    }
    const auto leader = GetFirstCar();
    _ui.firstToken->SetPosition(leader->GetTokenTransform()->Position());
    co_await Tweens::Scale(_ui.firstToken, 1.1f, 0.1f).AsTask();
    co_await Tweens::Scale(_ui.firstToken, 1, 0.1f).AsTask();
}

void CarRaceMachine::SetInitialSpace()
{
    for (const auto& car : _ui.carBots)
        car->SetInitialSpace();
}

std::vector<Ref<CarRaceCarBot>> CarRaceMachine::SortCarRaceCarBots() const
{
    std::vector<Ref<CarRaceCarBot>> sorted = _ui.carBots;
    std::ranges::stable_sort(
        sorted, [](const auto& first, const auto& second) { return first->GetData().score > second->GetData().score; });
    return sorted;
}

std::vector<Ref<CarRaceCarBot>> CarRaceMachine::SortCarRaceCarBotsBasedOnPosition() const
{
    std::vector<Ref<CarRaceCarBot>> sorted = _ui.carBots;
    std::ranges::stable_sort(sorted, [](const auto& first, const auto& second) {
        return first->GetData().position < second->GetData().position;
    });
    return sorted;
}

Ref<CarRaceCarBot> CarRaceMachine::GetFirstCar() const
{
    // Needs at least one lane, since front() of an empty list is undefined.
    return SortCarRaceCarBots().front();
}

}
