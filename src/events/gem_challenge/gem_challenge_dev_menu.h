#pragma once

#include "challenges/core/challenge_dev_menu.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// The gem challenge's test menu on the home screen: gems, and a reset of the week.
class GemChallengeDevMenu final : public ChallengeDevMenu
{
public:
    struct Wiring
    {
        ChallengeDevMenu::Wiring menu;
        Ref<Ui::Button> oneGem;
        Ref<Ui::Button> twentyGems;
        Ref<Ui::Button> reset;
    };

    explicit GemChallengeDevMenu(Wiring wiring) : ChallengeDevMenu(wiring.menu), _ui(std::move(wiring)) {}

    void OnCreate() override;

private:
    Wiring _ui;
};

/// `row` places its tab among the other menus of the screen.
Ref<GemChallengeDevMenu> BuildGemDevMenu(Ui::Node parent, int row);

}
