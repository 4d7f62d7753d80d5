#pragma once

#include "challenges/core/challenge_dev_menu.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

class DailyRewardController;

/// The daily reward's test menu on the home screen: it starts the streak and today anew.
class DailyRewardDevMenu final : public ChallengeDevMenu
{
public:
    struct Wiring
    {
        ChallengeDevMenu::Wiring menu;
        Ref<Ui::Button> resetButton;
    };

    explicit DailyRewardDevMenu(Wiring wiring) : ChallengeDevMenu(wiring.menu), _resetButton(wiring.resetButton) {}

    void SetController(Ref<DailyRewardController> controller) { _controller = std::move(controller); }

    void OnCreate() override;

private:
    Ref<Ui::Button> _resetButton;
    Ref<DailyRewardController> _controller;
};

Ref<DailyRewardDevMenu> BuildDailyRewardDevMenu(Ui::Node home);

}
