#pragma once

#include "challenges/core/challenge_dev_menu.h"

namespace Tumbletile
{

class RenovateDataManager;
class RenovateDevMenu;
class RenovationStepObjectController;

namespace Ui
{
class Button;
class Dropdown;
class Image;
class Label;
}

/// One step of the tier in the renovate test menu: its tool, its count, and a tool more or less.
class RenovateStepDevButton final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> collectableImage;
        Ref<Ui::Label> stepTitle;
        Ref<Ui::Label> activeStep;
        Ref<Ui::Button> increaseButton;
        Ref<Ui::Button> decreaseButton;
    };

    explicit RenovateStepDevButton(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup(Ref<RenovateDevMenu> devMenu, int stepType);
    void OnCreate() override;

private:
    void Change(int amount);

    Wiring _ui;
    Ref<RenovateDevMenu> _devMenu;
    int _stepType = 0;
};

/// Steps through the objects of the open room: each shown, played or hidden on its own.
class RenovateTemporaryDebug final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Button> next;
        Ref<Ui::Button> previous;
        Ref<Ui::Button> unlock;
        Ref<Ui::Button> show;
        Ref<Ui::Button> hide;
        Ref<Ui::Button> reset;
        Ref<Ui::Label> step;
    };

    explicit RenovateTemporaryDebug(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnCreate() override;
    void Reset();
    int Counter() const { return _counter; }

private:
    std::vector<Ref<RenovationStepObjectController>> Steps() const;
    void Move(int by);

    Wiring _ui;
    int _counter = 0;
};

/// The renovate event's test menu: the next tier, five tools more, every step complete, a reset, another theme, and
/// the count of each step.
class RenovateDevMenu final : public ChallengeDevMenu
{
public:
    struct Wiring
    {
        ChallengeDevMenu::Wiring menu;
        Ref<Ui::Button> IncreaseTierButton;
        Ref<Ui::Button> AddFiveButton;
        Ref<Ui::Button> CompleteAllStepsButton;
        Ref<Ui::Button> ResetButton;
        Ref<Ui::Dropdown> themeDropdown;
        Ref<Ui::Button> changeTheme;
        std::vector<Ref<RenovateStepDevButton>> steps;
        Ref<RenovateTemporaryDebug> stepper;
    };

    explicit RenovateDevMenu(Wiring wiring) : ChallengeDevMenu(wiring.menu), _ui(std::move(wiring)) {}

    void OnCreate() override;
    void ReloadDevButtons();

protected:
    void OpenDevMenu() override;

private:
    void ChangeTheme();
    void IncreaseTier();
    void ResetAll();

    Wiring _ui;
};

}
