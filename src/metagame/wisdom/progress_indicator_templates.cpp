#include "metagame/wisdom/progress_indicator_templates.h"

#include "kit/kit.h"
#include "metagame/config/game_features.h"
#include "metagame/palette/dez_color_image.h"

namespace Tumbletile
{

namespace
{

/// Fills `root` with two discs in the palette's colours, and returns the label on them.
Ui::Node NumberBadge(Ui::Node root, float size)
{
    const float rim = size * 0.07f;
    root.Size(size);
    const auto disc = [&](float inset) { return root.Image(Kit::Frames::Rounded(size / 2 - inset)).Fill(inset); };
    disc(0).With<DEZColorImage>(DezColorType::HomeSceneLevelIndexOuterCircle);
    disc(rim).With<DEZColorImage>(DezColorType::HomeSceneLevelIndexInnerCircle);
    root.Image(Kit::Frames::Outline(size / 2 - rim, rim / 2), Color::White().WithAlpha(0.7f)).Fill(rim);
    if (GameFeatures::WisdomFeature())
        Kit::Icon(root, "🦉", size * 0.46f).CenterAt(Ui::Anchor::Top, {0, -rim / 2});
    return Kit::Label(root.NoTaps(), "0", {.size = size * 0.36f, .wrap = false}).Fill(2 * rim);
}

}

Ref<HomeProgressIndicator> BuildHomeProgressIndicator(Ui::Node parent)
{
    const auto root = parent.Child("ProgressIndicator");
    return root.Add<HomeProgressIndicator>({.progressNoText = NumberBadge(root, 200)});
}

Ref<WisdomProgressIndicator> BuildWisdomProgressIndicator(Ui::Node parent)
{
    const auto root = parent.Child("WisdomIndicator");
    const auto light = Kit::Icon(root, "effects/rays", 480).CenterAt(Ui::Anchor::Center).Tint(Kit::Palette::Sunlight);
    return root.Add<WisdomProgressIndicator>({
        .badge = {.progressNoText = NumberBadge(root, 200)},
        .particleEffect = light,
    });
}

}
