#pragma once

#include "challenges/core/challenge_dev_menu.h"

#include <array>

namespace Tumbletile
{

class JigsawController;
class JigsawMachine;

namespace Ui
{
class Label;
class Toggle;
}

/// The jigsaw's test page: earn pieces, place them now, reset the event, and choose how fast pieces land.
class JigsawDevMenu final : public ChallengeDevMenu
{
public:
    struct Wiring
    {
        ChallengeDevMenu::Wiring menu;
        Ref<Ui::Button> increaseOne;
        Ref<Ui::Button> increaseTen;
        Ref<Ui::Button> getMax;
        Ref<Ui::Button> forcePlay;
        Ref<Ui::Button> resetButton;
        Ref<Ui::Label> currentTokens;
        /// Steady, quicker with more pieces, or the whole run in two seconds.
        std::array<Ref<Ui::Toggle>, 3> toggles;
    };

    explicit JigsawDevMenu(Wiring wiring) : ChallengeDevMenu(wiring.menu), _ui(std::move(wiring)) {}

    void Connect(Ref<JigsawController> controller, Ref<JigsawMachine> machine);
    /// The first timing that is on. Throws when none is.
    int GetValidTiming() const;

    void OnCreate() override;

protected:
    void OpenDevMenu() override;

private:
    void Earn(int amount);
    void RefreshTokens();

    Wiring _ui;
    Ref<JigsawController> _controller;
    Ref<JigsawMachine> _machine;
};

}
