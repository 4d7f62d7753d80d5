/*
 * Shows the crown and boosters that the player stands to lose, under either the tier rule or the
 * plain streak.
 */
#include "scenes/streak/winning_streak_page.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "metagame/hub/data_manager.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"

#include <algorithm>

namespace Tumbletile
{

bool WinningStreakPage::CanBeShown() const
{
    if (!DataManager::Get()->IsWinningStreakActive())
        return false;
    const WinningStreakController& streak = DataManager::Get()->GetWinningStreakController();
    const auto tiers = streak.TierBehaviour();
    // A tier rule counts progress within the tier, a plain streak counts wins.
    return tiers ? tiers->GetCurrentLevelProgress() != 0 : streak.CurrentWinningStreak() > 0;
}

void WinningStreakPage::Setup(const std::vector<CollectableData>&)
{
    if (!DataManager::Get()->IsWinningStreakActive())
        return;
    const WinningStreakController& streak = DataManager::Get()->GetWinningStreakController();
    const auto tiers = streak.TierBehaviour();
    const int atStake = tiers ? tiers->GetTierCompleted() + 1 : streak.CurrentWinningStreak();

    // A plain streak of 1 takes crown 0, and 5 is held at crown 2. Under tiers the stake is itself
    // the index: completed tier 0 gives crown 1.
    const int crown = std::clamp(tiers ? atStake : atStake - 1, 0, 2);
    Ui::RectTransform& place = Ui::RectTransform::Of(*_ui.streakCrown->Owner());
    place.SetAnchoredPosition(place.AnchoredPosition().WithY(_ui.streakCrownsYOffsets.at(crown)));
    _ui.streakCrown->SetSprite(_ui.streakCrownImages.at(crown));
    // Amounts are capped at streak 3, one above the highest crown index.
    SetupStreakItems(_ui.streakItems, std::clamp(atStake, 0, 3));
}

void WinningStreakPage::SetActive(bool active)
{
    Owner()->SetActive(active);
}

}
