#pragma once

#include "engine/scene/component.h"
#include "events/car_race/car_race_data_manager.h"
#include "runtime/task.h"

namespace Tumbletile
{

class CarRaceCarBotDebugTooltip;

namespace Ui
{
class Button;
class Label;
}

/// One lane of the race track: a car, its name and its score. The car stands where it was last shown until the race
/// is shown again, and then drives to its place.
class CarRaceCarBot final : public Component
{
public:
    struct Wiring
    {
        /// Opens the rival's schedule on test devices.
        Ref<Ui::Button> carBotButton;
        Ref<CarRaceCarBotDebugTooltip> debugTooltip;
        Ref<Ui::Label> nameLabel;
        Ref<Ui::Label> scoreabel;
        Ref<SceneObject> carTransform;
        std::vector<Ref<SceneObject>> wheels;
        /// The banner and the first-place token attach here.
        Ref<SceneObject> winToken;
        /// Local x of the car at the start, at the finish line, and past it.
        float startX = 0;
        float finishX = 0;
        float winX = 0;
    };

    explicit CarRaceCarBot(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnCreate() override;
    /// Opens the schedule of a rival's car.
    void ViewSchedule();

    void SetData(CarBot data);
    const CarBot& GetData() const { return _data; }
    bool GetIfPlayer() const { return _data.isPlayer; }
    const Ref<SceneObject>& GetTokenTransform() const { return _ui.winToken; }
    int Value() const { return _value; }
    int MaxValue() const { return _maxValue; }

    void ResetCar();
    bool IsWinner() const { return _maxValue > 0 && _value >= _maxValue; }
    void SetInitialSpace();
    /// Drives to its place; a finisher drives on past the line, unless the player has won.
    Task<> MoveCar(Ref<CarRaceCarBot> playerWinner);

    /// An empty name is the player's; a long one is cut to fit.
    static std::string TruncateName(const std::string& name, int maxLength);
    /// What a lane or a badge calls this car: the player's in the player's language, a rival's by its name.
    static std::string ShownName(const CarBot& data, int maxLength);

private:
    std::string TrackPositionKey() const;
    float HandleX(int value) const;
    void PlaceCar(float x) const;

    Wiring _ui;
    CarBot _data;
    int _value = 0;
    int _maxValue = 1;
};

}
