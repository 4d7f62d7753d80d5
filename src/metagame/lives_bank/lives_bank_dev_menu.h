/*
 * Extends the shared challenge debug panel with buttons that give, delete and take away lives. The
 * buttons arrive through the wiring, and OnCreate connects them.
 */
#pragma once

#include "challenges/core/challenge_dev_menu.h"

namespace Tumbletile
{

/// The lives bank's debug panel.
class LivesBankDevMenu final : public ChallengeDevMenu
{
public:
    struct Wiring
    {
        ChallengeDevMenu::Wiring menu;
        Ref<Ui::Button> deleteAllLives;
        Ref<Ui::Button> add1Life;
        Ref<Ui::Button> add1LifeIgnoreMax;
        Ref<Ui::Button> add0Life;
        Ref<Ui::Button> lose1Life;
        Ref<Ui::Button> lose5Life;
        Ref<Ui::Button> killUnlimited;
    };

    // The base class is built first, so it reads `menu` before the wiring is moved away.
    explicit LivesBankDevMenu(Wiring wiring) : ChallengeDevMenu(wiring.menu), _ui(std::move(wiring)) {}

    void OnCreate() override;

private:
    Wiring _ui;
};

}
