/*
 * Fills streak views with crowns and booster amounts, which come from the winning streak
 * controller for a given streak level.
 */
#include "scenes/streak/streak_item_views.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/streak/winning_streak_controller.h"

namespace Tumbletile
{

void ItemAmountIconStreakView::Setup(const Ref<Collectable>& collectable, int streakLevel)
{
    const int amount = DataManager::Get()->GetWinningStreakController().GetAmountByStreak(streakLevel, collectable);
    _ui.iconImage->SetSprite(collectable->Icon(0));
    _ui.amountText->SetText(ToText(amount));
    Owner()->SetActive(amount > 0);
}

// Pairs views and collectables by index. Extra collectables get no view, but more views than
// collectables make `at` throw, so the builders must not create more than the database holds.
void SetupStreakItems(const StreakItems& items, int streakLevel)
{
    const auto& collectables = CollectablesManager::CollectablesDatabase()->streakCollectables;
    for (std::size_t index = 0; index < items.size(); ++index)
        items[index]->Setup(collectables.at(index), streakLevel);
}

void WinningStreakLevelViewDynamic::Setup(int streakLevel, Sprite crown)
{
    _ui.crownImage->SetSprite(std::move(crown));
    SetupStreakItems(_ui.streakItems, streakLevel);
}

}
