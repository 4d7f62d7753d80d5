/*
 * Shows the difficulty of the current level as a capsule with an icon and a caption.
 * BuildLevelBadge creates it hidden, and nothing appears until UpdateView has read the level
 * information, so the owner must call that whenever the level may have changed.
 */
#include "scenes/play_button/level_badge_view.h"

#include "kit/kit.h"
#include "metagame/hub/data_manager.h"
#include "platform/localization/localized_rich_text.h"
#include "runtime/strings.h"

namespace Tumbletile
{

void LevelBadgeView::UpdateView()
{
    const LevelBadge badge = DataManager::Get()->GetLevelInformationForCurrentLevel().levelBadge;
    // Anything other than NONE and HARD falls through to the extra hard sprite, so a new badge
    // value would look like that until it gets a case here.
    const auto choose = [badge](const Sprite& hard, const Sprite& extraHard) {
        if (badge == LevelBadge::NONE)
            return Sprite();
        return badge == LevelBadge::HARD ? hard : extraHard;
    };
    // The icon and the caption are children of the capsule, so this switch hides them too.
    _ui.imgLevelBadge->Owner()->SetActive(badge != LevelBadge::NONE);
    _ui.txtLevelBadge->SetLocalizationKey("dez_home_play_badge_" + Strings::ToLower(ToText(badge)));
    _ui.imgLevelBadge->SetSprite(choose(_ui.sprHardBadge, _ui.sprExtraHardBadge));
    _ui.skullImage->SetSprite(choose(_ui.skullHardIcon, _ui.skullExtraHardIcon));
}

Ref<LevelBadgeView> BuildLevelBadge(Ui::Node parent)
{
    constexpr float Height = 76;
    const Ui::Node root = parent.Row().Named("LevelBadge").FitContent().NoTaps();
    const Sprite hard = Kit::Frames::Badge(Tone::Danger, Height);
    const Ui::Node capsule = root.Icon(hard).Named("Capsule").Height(Height).Hidden();
    capsule.AsRow({.spacing = 12, .padding = {.left = 20, .right = 32}});
    const Ui::Node skull = Kit::Icon(capsule, "icons/skull", 56);
    return root.Add<LevelBadgeView>({
        .imgLevelBadge = capsule,
        .sprHardBadge = hard,
        .sprExtraHardBadge = Kit::Frames::Badge(Tone::Event, Height),
        .skullImage = skull,
        .skullHardIcon = Sprite::Load("icons/flame"),
        .skullExtraHardIcon = Sprite::Load("icons/skull"),
        .txtLevelBadge = Kit::Label(capsule, {}, {.size = 44, .wrap = false}).Add<LocalizedRichText>(),
    });
}

}
