#pragma once

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_dev_menu.h"
#include "challenges/core/challenge_ended_panel.h"

namespace Tumbletile
{

/// The framework's first-time popup, which the wheel never shows: its daily popup is the main panel.
class FortuneWheelViewActivator final : public ChallengeActivatorPanel
{
public:
    explicit FortuneWheelViewActivator(Parts parts) : ChallengeActivatorPanel(std::move(parts)) {}

    void SetUp() override {}
};

/// The framework's ended popup, which the wheel never shows either.
class FortuneWheelViewEnded final : public ChallengeEndedPanel
{
public:
    explicit FortuneWheelViewEnded(Parts parts) : ChallengeEndedPanel(std::move(parts)) {}
};

/// The wheel's test menu on the home screen: a reset of the day.
class FortuneWheelDevMenu final : public ChallengeDevMenu
{
public:
    FortuneWheelDevMenu(Wiring wiring, Ref<Ui::Button> resetButton)
        : ChallengeDevMenu(std::move(wiring)), _resetButton(std::move(resetButton))
    {
    }

    void OnCreate() override;

private:
    Ref<Ui::Button> _resetButton;
};

}
