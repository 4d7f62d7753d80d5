/*
 * Declares the weekly developer menu, whose button handlers either run at once or return a task
 * where they have to wait for an animation or a sprite.
 */
#pragma once

#include "challenges/core/challenge_dev_menu.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

class HomeScreenPanel;

/// Lets a tester add weekly tokens, reset the week and step through the themes.
class WeeklyChallengeDevMenu final : public ChallengeDevMenu
{
public:
    struct Wiring
    {
        ChallengeDevMenu::Wiring menu;
        Ref<Ui::Button> skipTier;
        Ref<Ui::Button> plusOne;
        Ref<Ui::Button> plusTen;
        Ref<Ui::Button> plus1000;
        Ref<Ui::Button> reset;
        Ref<HomeScreenPanel> homeScreenPanel;
        Ref<Ui::Button> minus;
        Ref<Ui::Label> index;
        Ref<Ui::Button> plus;
    };

    // The base is built before _ui, so it reads the menu part while the wiring is still whole, and
    // the move comes after.
    explicit WeeklyChallengeDevMenu(Wiring wiring) : ChallengeDevMenu(wiring.menu), _ui(std::move(wiring)) {}

    void OnCreate() override;

private:
    void OpenDevMenu() override;
    Task<> AddTokens(int amount);
    void Reset();
    Task<> UpdateWeekIndex(int change);
    void UpdateDataAndUI(int week) const;
    void EnableDisable(bool enable) const;

    Wiring _ui;
};

/// On the home screen.
Ref<WeeklyChallengeDevMenu> BuildWeeklyDevMenu(Ref<HomeScreenPanel> home);

}
