/*
 * Fills and shows the chest popup. EnablePanel bans the medium rectangle ad, picks a face by its
 * key and reads that chest's progress from ChestChallengeDataManager. Both buttons lead to Close,
 * which hides the panel and lifts the ban. The texts are set at each opening and do not follow
 * later changes in progress.
 */
#include "challenges/chests/chest_challenge_panel.h"

#include "challenges/chests/chest_challenge_data_manager.h"
#include "kit/kit.h"
#include "metagame/goods/constants_dez.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr float AnimationDuration = 0.2f;

}

void ChestChallengePanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    _ui.closeButton->OnClick.Add(this, &ChestChallengePanel::Close);
    _ui.continueButton->OnClick.Add(this, &ChestChallengePanel::Close);
}

void ChestChallengePanel::EnablePanel(const std::string& key)
{
    AdVisibilityBanManager::AddBan(ZQAdType::MediumRect, _mrecVisibilityBan);
    // Both faces go off first, as the last opening may have shown the other one.
    _ui.starChestParent->SetActive(false);
    _ui.levelChestParent->SetActive(false);
    if (key == ConstantsDEZ::STAR_CHEST_KEY)
        ShowStarChest();
    else if (key == ConstantsDEZ::LEVEL_CHEST_KEY)
        ShowLevelChest();
    ShowPanel(AnimationDuration);
}

void ChestChallengePanel::ShowStarChest() const
{
    const Progress stars = ChestChallengeDataManager::Get()->StarProgress();
    Kit::SetText(_ui.title, Localized("dez_chests_star_chest_title", "Star chest"));
    _ui.starChestProgressText->SetText(stars.Text());
    _ui.starChestProgressBarImage->SetFillAmount(stars.Fraction());
    _ui.starChestParent->SetActive(true);
}

void ChestChallengePanel::ShowLevelChest() const
{
    const Progress levels = ChestChallengeDataManager::Get()->LevelProgress();
    const auto description =
        Localized("dez_chests_level_chest_description", "Complete more <color=#DF8EFF>{0}</color> levels to open!");
    Kit::SetText(_ui.title, Localized("dez_chests_level_chest_title", "Level chest"));
    // A full chest can hold more than its goal, so the rest is held at 0: 12 of 10 levels gives 0,
    // not -2.
    Kit::SetText(_ui.levelChestDescription, description.With(std::max(levels.required - levels.collected, 0)));
    _ui.levelChestParent->SetActive(true);
}

void ChestChallengePanel::Close()
{
    // The ban is lifted in the callback handed to HidePanel, not at the tap itself.
    HidePanel([this] { AdVisibilityBanManager::RemoveBan(ZQAdType::MediumRect, _mrecVisibilityBan); },
              AnimationDuration);
}

}
