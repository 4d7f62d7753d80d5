#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <vector>

namespace Tumbletile
{

class Collectable;

namespace Ui
{
class CanvasGroup;
class Image;
class Label;
}

/// Shows how many of one streak collectable a level carries at a streak, and hides while that is none.
class ItemAmountIconStreakView : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> iconImage;
        Ref<Ui::Label> amountText;
    };

    explicit ItemAmountIconStreakView(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup(const Ref<Collectable>& collectable, int streakLevel);

private:
    Wiring _ui;
};

/// One view for each streak collectable, in the database's order.
using StreakItems = std::vector<Ref<ItemAmountIconStreakView>>;
void SetupStreakItems(const StreakItems& items, int streakLevel);

/// One step of the plain streak, lit once the player has reached it.
class WinningStreakLevelView : public Component
{
public:
    struct Wiring
    {
        /// Counted from 0, so the view shows what a streak of one more brings.
        int streakLevel;
        Ref<Ui::Image> streakPanelBG;
        Ref<Ui::CanvasGroup> streakPanelCrownCanvasGroup;
        Ref<Ui::Image> crownImage;
        StreakItems streakItems;
    };

    explicit WinningStreakLevelView(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup(int currentWinningStreak);

private:
    Wiring _ui;
};

/// The crown and the collectables of one tier.
class WinningStreakLevelViewDynamic : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> crownImage;
        StreakItems streakItems;
    };

    explicit WinningStreakLevelViewDynamic(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup(int streakLevel, Sprite crown);

private:
    Wiring _ui;
};

}
