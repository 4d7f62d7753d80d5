#pragma once

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_main_panel.h"
#include "challenges/core/challenge_show_button.h"

namespace Tumbletile
{

class EndlessSaleMachine;

/// The endless sale's popup never shows itself: the player joins, and the main panel opens.
class EndlessSaleViewActivator final : public ChallengeActivatorPanel
{
public:
    explicit EndlessSaleViewActivator(Parts parts) : ChallengeActivatorPanel(std::move(parts)) {}

    void SetUp() override;
    void OnShow() override { SetUp(); }
};

/// The row of offers, built each time it opens and released once it has closed.
class EndlessSaleViewMain final : public ChallengeMainPanel
{
public:
    EndlessSaleViewMain(Parts parts, Ref<EndlessSaleMachine> machine)
        : ChallengeMainPanel(std::move(parts)), _machine(std::move(machine))
    {
    }

    void OnShow(Callback extraCallback) override;
    void OnClose(bool instant, Callback extraOnCloseCallback) override;

private:
    Ref<EndlessSaleMachine> _machine;
};

/// The endless sale's button on the home and the results screens.
class EndlessSaleHomeButton final : public ChallengeShowButton
{
public:
    using ChallengeShowButton::ChallengeShowButton;
};

}
