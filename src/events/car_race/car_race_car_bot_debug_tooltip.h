#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "events/car_race/car_race_data_manager.h"
#include "kit/pop_up_bubble.h"

namespace Tumbletile
{

namespace Ui
{
class Label;
}

/// On test devices, a rival's whole race: its difficulty and each step of its timeline, coloured by whether it has
/// counted, counts now, is a loss or lies after the finish.
class CarRaceCarBotDebugTooltip final : public Kit::PopUpBubble
{
public:
    struct Wiring
    {
        Ref<Ui::Label> difficultyText;
        Ref<SceneObject> textHolder;
        Template<Ui::Label> debugText;
    };

    explicit CarRaceCarBotDebugTooltip(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnCreate() override { Owner()->SetActive(false); }
    /// At the world position given.
    void OnShow(const CarBot& bot, Vector3 position);
    void OnHide();

    /// The line of one step, and its colour.
    static std::string StepText(const TimelineStep& step, int streak);
    static Color StepColor(const CarBot& bot, int step);

private:
    void OnPressOutside() override { OnHide(); }

    Wiring _ui;
    std::vector<Ref<Ui::Label>> _activeDebugs;
};

}
