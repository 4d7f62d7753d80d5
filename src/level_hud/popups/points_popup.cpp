/*
 * Picks the badge for a number of combos, places the popup and plays its fade in, pause, fade out
 * and rise. The builder loads the sprites in order of their count, which lets the component find
 * one by subtracting the lowest count.
 */
#include "level_hud/popups/points_popup.h"

#include "engine/tween/graphic_tweens.h"
#include "foundation/config/configuration_manager.h"
#include "runtime/format.h"
#include "tile_match/level_data/animation_timings.h"
#include "ui_toolkit/panels/base_panel_animation_timings.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr int LowestCombo = 2;
constexpr int HighestCombo = 10;

}

void PointsPopup::SetTextAndShow(int noOfCombos, Vector2 spawnPos)
{
    constexpr float Rise = 50;
    const float fade = ConfigurationManager::GetConfiguration<BasePanelAnimationTimings>().fadeInPopupDuration;
    const float stay = AnimationTimings::Get()->timeToStayOn;
    const auto popup = Owner();
    const auto group = popup->GetOrAdd<Ui::CanvasGroup>();

    _parts.comboImage->Owner()->SetActive(noOfCombos >= LowestCombo);
    // A count of 3 reads index 1, and 14 is clamped to 10 and reads index 8. The clamp also keeps
    // 0 or 1 from giving a negative index.
    _parts.comboImage->SetSprite(
        _parts.comboImages.at(std::clamp(noOfCombos, LowestCombo, HighestCombo) - LowestCombo));
    group->SetAlpha(0);
    popup->SetPosition(spawnPos);
    popup->SetActive(true);
    // The rise starts half a fade late and so outlasts the fade out by as much. With a fade of 0.2
    // and a stay of 1, the badge is invisible at 1.4 and the popup deactivates at 1.5.
    Sequence::Create(this)
        .Append(Tweens::Fade(group, 1, fade))
        .Join(Tweens::Scale(popup, 1, fade).From(2))
        .AppendInterval(stay)
        .Append(Tweens::Fade(group, 0, fade))
        .Insert(fade / 2, Tweens::MoveY(popup, spawnPos.y + Rise, 2 * fade + stay))
        .SetUnscaled()
        .OnComplete([popup] { popup->SetActive(false); });
}

Ref<PointsPopup> BuildPointsPopup(Ui::Node parent)
{
    std::vector<Sprite> badges;
    for (int combo = LowestCombo; combo <= HighestCombo; ++combo)
        badges.push_back(Sprite::Load(Format("combos/combo_{0}", combo)));

    // Triples clear in the bar, which the badge must not hide.
    const auto popup = parent.Child("PointsPopup").Size(0).At(Ui::Anchor::Center);
    const auto badge = popup.Icon(badges.front(), 270).At(Ui::Anchor::Bottom, {0, 60});
    return popup.Add<PointsPopup>({.comboImage = badge, .comboImages = std::move(badges)});
}

}
