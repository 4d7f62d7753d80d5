#pragma once

#include "engine/scene/component.h"
#include "kit/pop_up_bubble.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
}

/// A bubble with the prize of the race's tier. A press outside it puts it away.
class CarRaceRewardTooltip final : public Kit::PopUpBubble
{
public:
    struct Wiring
    {
        Ref<SceneObject> lessThanThreeRewardsParent;
        Ref<SceneObject> moreThanThreeRewardsParent;
    };

    explicit CarRaceRewardTooltip(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnShow();
    void OnHide();
    void ReleaseResources();

private:
    void OnPressOutside() override { OnHide(); }

    Wiring _ui;
};

/// The button that shows the tier's prize in its tooltip.
class CarRaceRewardButton final : public Component
{
public:
    CarRaceRewardButton(Ref<Ui::Button> myButton, Ref<CarRaceRewardTooltip> tooltip)
        : _myButton(std::move(myButton)), _tooltip(std::move(tooltip))
    {
    }

    void OnCreate() override;

private:
    Ref<Ui::Button> _myButton;
    Ref<CarRaceRewardTooltip> _tooltip;
};

}
