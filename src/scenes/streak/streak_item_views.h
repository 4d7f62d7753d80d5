#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <vector>

namespace Tumbletile
{

class Collectable;

namespace Ui
{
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
