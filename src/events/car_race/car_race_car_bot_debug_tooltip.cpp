/*
 * Lists each step of a rival's timeline as a coloured line with its time and the streak up to it.
 * OnShow creates the lines and OnHide destroys them; while the bubble is open, a further OnShow
 * does nothing, so lines don't pile up.
 */
#include "events/car_race/car_race_car_bot_debug_tooltip.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "events/car_race/car_race_data_manager.h"
#include "events/car_race/car_race_properties.h"
#include "runtime/format.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr Color Counted = Color::Bytes(255, 235, 4);
constexpr Color ToCome = Color::Bytes(255, 255, 255);
constexpr Color Loss = Color::Bytes(255, 0, 0);
constexpr Color Current = Color::Bytes(0, 255, 0);
constexpr Color Skipped = Color::Bytes(255, 0, 255);

}

std::string CarRaceCarBotDebugTooltip::StepText(const TimelineStep& step, int streak)
{
    const DateTime stamp(step.timeStamp, DateTimeKind::Utc);
    const auto record = CarRaceDataManager::Get();
    // The stamp is read as UTC and turned into local time only when there is a record and its
    // GetBotsOnInstant is true.
    const DateTime time = record && record->GetBotsOnInstant() ? stamp.ToLocalTime() : stamp;
    return Format("{0}.{1}.{2} {3}:{4}:{5}, score: {6}", time.Day(), time.Month(), time.Year(), time.Hour(),
                  time.Minute(), time.Second(), streak);
}

Color CarRaceCarBotDebugTooltip::StepColor(const CarBot& bot, int step)
{
    // Later rules win.
    Color color = step < bot.currentStep ? Counted : ToCome;
    if (bot.Timeline.at(step).isLoss)
        color = Loss;
    // The current step is green even when it is a loss, but a skipped step stays magenta in either
    // case.
    if (step == bot.currentStep)
        color = Current;
    if (bot.Timeline.at(step).skip)
        color = Skipped;
    return color;
}

void CarRaceCarBotDebugTooltip::OnShow(const CarBot& bot, Vector3 position)
{
    if (IsOn())
        return;
    Owner()->SetPosition(position);
    // Clamped so that the cast gets a value from 0 to 3.
    _ui.difficultyText->SetText(
        Format("Difficulty: {0}", ToText(static_cast<CarRaceBotDifficulty>(std::clamp(bot.difficulty, 0, 3)))));
    int streak = 0;
    for (int step = 0; step < std::ssize(bot.Timeline); ++step)
    {
        const TimelineStep& entry = bot.Timeline[step];
        // The start entry and each loss show 0: start, win, win, loss, win reads 0, 1, 2, 0, 1.
        streak = step == 0 || entry.isLoss ? 0 : streak + 1;
        const Ref<Ui::Label> line = Instantiate(_ui.debugText, Ui::Node(_ui.textHolder));
        line->SetText(StepText(entry, streak));
        line->SetColor(StepColor(bot, step));
        _activeDebugs.push_back(line);
    }
    PopUp();
}

void CarRaceCarBotDebugTooltip::OnHide()
{
    // The list is emptied before its lines are destroyed, so the next OnShow begins without stale
    // references.
    for (const auto& line : std::exchange(_activeDebugs, {}))
        line->Owner()->Destroy();
    PopDown();
}

}
