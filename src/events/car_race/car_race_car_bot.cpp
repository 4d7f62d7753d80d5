/*
 * Shows one car's name, score and place on the track, and drives it from where it was last shown
 * to where its score puts it. SetData has to come first, since it sets the value and the maximum
 * that the placing methods read. The last place shown is kept in Prefs under the owner's name, and
 * MoveCar compares it with the new value.
 */
#include "events/car_race/car_race_car_bot.h"

#include "debug/test_device/test_device.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/car_race/car_race_car_bot_debug_tooltip.h"
#include "events/car_race/car_race_controller.h"
#include "platform/localization/localization_controller.h"
#include "runtime/strings.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr float WheelTurn = -3600;
constexpr float WheelSeconds = 1.2f;
constexpr float DriveSeconds = 1;
constexpr float DriveDelay = 0.2f;
constexpr int NameLength = 9;

}

std::string CarRaceCarBot::TruncateName(const std::string& name, int maxLength)
{
    if (name.empty())
        return "You";
    // Counted as a reader counts them, so that no letter loses its accent and no emoji its parts.
    const std::vector<std::string_view> characters = Strings::Graphemes(name);
    if (std::ssize(characters) <= maxLength)
        return name;
    // Leaves room for the three dots: with a limit of 9, a name of ten letters keeps six. The
    // views point into the name, so the distance from its start is the number of bytes to keep.
    const std::string_view kept = characters.at(static_cast<std::size_t>(std::max(maxLength - 3, 0)));
    return name.substr(0, static_cast<std::size_t>(kept.data() - name.data())) + "...";
}

std::string CarRaceCarBot::ShownName(const CarBot& data, int maxLength)
{
    // The record keeps the player's entry as "You", in English; the player reads it in the language of the moment.
    if (data.isPlayer)
        return LocalizationController::Get("dez_race_you", "You");
    return TruncateName(data.botName, maxLength);
}

void CarRaceCarBot::OnCreate()
{
    if (TestDevice::Instance().IsEnabled())
        _ui.carBotButton->OnClick.Add(this, &CarRaceCarBot::ViewSchedule);
    else
        _ui.carBotButton->SetInteractable(false);
}

void CarRaceCarBot::ViewSchedule()
{
    if (!GetIfPlayer())
        _ui.debugTooltip->OnShow(_data, _ui.carBotButton->Owner()->Position());
}

void CarRaceCarBot::SetData(CarBot data)
{
    _data = std::move(data);
    _ui.nameLabel->SetText(ShownName(_data, NameLength));
    _ui.scoreabel->SetText(ToText(_data.score));
    // At least 1, as HandleX divides by it.
    _maxValue = std::max(_data.maxScore, 1);
    _value = std::clamp(_data.score, 0, _maxValue);
}

std::string CarRaceCarBot::TrackPositionKey() const
{
    return Owner()->Name() + " track position";
}

float CarRaceCarBot::HandleX(int value) const
{
    // With a start of -200 and a finish of 300, 3 of 5 wins stand at 100.
    return _ui.startX + (_ui.finishX - _ui.startX) * static_cast<float>(value) / static_cast<float>(_maxValue);
}

void CarRaceCarBot::PlaceCar(float x) const
{
    Vector3 position = _ui.carTransform->LocalPosition();
    position.x = x;
    _ui.carTransform->SetLocalPosition(position);
}

void CarRaceCarBot::ResetCar()
{
    _value = 0;
    PlaceCar(HandleX(0));
    Prefs::SetInt(TrackPositionKey(), 0);
}

void CarRaceCarBot::SetInitialSpace()
{
    // The stored place may come from a longer race, so it is held to the range of this one.
    const int shown = std::clamp(Prefs::GetInt(TrackPositionKey(), 0), 0, _maxValue);
    PlaceCar(HandleX(shown));
}

Task<> CarRaceCarBot::MoveCar(Ref<CarRaceCarBot> playerWinner)
{
    const bool beaten = playerWinner && !GetIfPlayer() && playerWinner->GetIfPlayer();
    const int last = Prefs::GetInt(TrackPositionKey(), 0);
    const int now = _value;
    bool moved = last != now;
    if (!moved)
        PlaceCar(HandleX(now));
    // Once the race is completed, rivals don't drive, and their stored place stays as it was.
    if (!GetIfPlayer() && CarRaceDataManager::Get()->GetIsCompleted())
        co_return;

    float target = HandleX(now);
    // A finisher drives past the line even if its stored place hasn't changed; a rival beaten by
    // the player stops on the line.
    if (now == _maxValue && !beaten)
    {
        target = _ui.winX;
        moved = true;
    }
    // Stored before the drive starts, so a drive cut short still counts as shown.
    Prefs::SetInt(TrackPositionKey(), now);
    if (!moved)
        co_return;

    // The wheels start at once and turn for 1.2 seconds, which is the car's delay and drive
    // together, so both stop at the same time.
    for (const auto& wheel : _ui.wheels)
        Tweens::LocalRotate(wheel, {0, 0, WheelTurn}, WheelSeconds, RotateMode::Beyond360).SetRelative();
    co_await Tweens::LocalMoveX(_ui.carTransform, target, DriveSeconds)
        .SetDelay(DriveDelay)
        .SetEase(Ease::InOutQuad)
        .OnStart([] { DezAudioManager::Get()->CarRaceMove(); })
        .AsTask();
}

}
