/*
 * Builds round badges out of layered images and hands the label at the foot to the component that
 * writes numbers on it. Both builders share one drawing routine, at 150 for the home badge and 180
 * for the wisdom badge. Its measures are fractions of that size, so the proportions stay the same.
 */
#include "metagame/wisdom/progress_indicator_templates.h"

#include "kit/kit.h"
#include "metagame/config/game_features.h"
#include "metagame/palette/dez_color_image.h"

namespace Tumbletile
{

namespace
{

/// Makes `root` a medal in the palette's colours, with the player's duck or the owl of wisdom on it, and returns the
/// label at its foot.
Ui::Node NumberBadge(Ui::Node root, float size)
{
    // At size 150 the rim is 10.5, so the inner disc gets a radius of 64.5, half its width of 129.
    const float rim = size * 0.07f;
    root.Size(size);
    const auto disc = [&](float inset) { return root.Image(Kit::Frames::Rounded(size / 2 - inset)).Fill(inset); };
    disc(0).With<DEZColorImage>(DezColorType::HomeSceneLevelIndexOuterCircle);
    disc(rim).With<DEZColorImage>(DezColorType::HomeSceneLevelIndexInnerCircle);
    root.Image(Kit::Frames::Outline(size / 2 - rim, rim / 2), Color::White().WithAlpha(0.7f)).Fill(rim);
    Kit::Icon(root, GameFeatures::WisdomFeature() ? "🦉" : "mascot/duck", size * 0.74f)
        .CenterAt(Ui::Anchor::Center, {0, rim});
    const auto plate = root.NoTaps().Icon(Kit::Frames::Pill(size * 0.38f)).Size(size * 0.84f, size * 0.38f);
    plate.CenterAt(Ui::Anchor::Bottom, {0, rim});
    return Kit::Label(plate, "0", {.size = size * 0.3f, .outline = {}, .wrap = false})
        .Fill(Ui::Insets::Symmetric(rim, 0));
}

}

Ref<HomeProgressIndicator> BuildHomeProgressIndicator(Ui::Node parent)
{
    const auto root = parent.Child("ProgressIndicator");
    return root.Add<HomeProgressIndicator>({.progressNoText = NumberBadge(root, 150)});
}

Ref<WisdomProgressIndicator> BuildWisdomProgressIndicator(Ui::Node parent)
{
    const auto root = parent.Child("WisdomIndicator");
    // Added before the badge's own images, so that the light lies behind them.
    const auto light = Kit::Icon(root, "effects/rays", 480).CenterAt(Ui::Anchor::Center).Tint(Kit::Palette::Sunlight);
    return root.Add<WisdomProgressIndicator>({
        .badge = {.progressNoText = NumberBadge(root, 180)},
        .particleEffect = light,
    });
}

}
