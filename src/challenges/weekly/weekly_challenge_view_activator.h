#pragma once

#include "challenges/core/challenge_activator_panel.h"

namespace Tumbletile
{

/// Introduces the week. A player who has reached its level joins by seeing it.
class WeeklyChallengeViewActivator final : public ChallengeActivatorPanel
{
public:
    struct Wiring
    {
        Parts panel;
        Ref<Ui::Label> title;
        Ref<Ui::Label> description;
        Ref<Ui::Image> challengeImage;
    };

    explicit WeeklyChallengeViewActivator(Wiring wiring) : ChallengeActivatorPanel(wiring.panel), _ui(std::move(wiring))
    {
    }

    void SetUp() override;
    void OnShow() override;

private:
    void ShowTheme() const;

    Wiring _ui;
};

}
