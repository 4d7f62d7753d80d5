/*
 * Checks that the palette's colours and button styles reach what is drawn. The shipped palette is
 * read for gaps, a new image's sprite is compared with what its painter gives, and a small palette
 * is then swapped in while an image and a button are already up. PaletteFallbackColor stands for
 * whatever a palette lacks, so meeting it means a gap.
 */
#include "hub_fixture.h"

#include "engine/ui/image.h"
#include "kit/kit.h"
#include "metagame/palette/color_palette_controller.h"
#include "metagame/palette/dez_challenge_button_style.h"
#include "metagame/palette/dez_color_image.h"

namespace Tumbletile
{

namespace
{

TEST_F(HubTest, TheShippedPaletteHasNoGaps)
{
    const auto palette = GameConfiguration::Get().colorPalette.Get();
    ASSERT_TRUE(palette);
    palette->Initialize();
    for (const DezColorType role : EnumValues<DezColorType>())
        EXPECT_NE(palette->GetColor(role), PaletteFallbackColor) << EnumName(role);
    for (const DezButtonStyle style : EnumValues<DezButtonStyle>())
        EXPECT_TRUE(palette->GetChallengeButtonStyle(style).sprite) << EnumName(style);
}

TEST_F(HubTest, AFrameInThePalettesColourIsSetAsItsImageIsMade)
{
    // Before any frame, so that a screen painted ahead of its first frame is painted in the palette's colours.
    const auto canvas = Kit::Canvas("Home", Kit::Layer::Pages);
    const Ref<Ui::Image> image =
        canvas.Block({}).With<DEZColorImage>(DezColorType::HomeSceneSettingsTopHud, Painters::Glossy(120));
    const Color color = ColorPaletteController::GetColor(DezColorType::HomeSceneSettingsTopHud);
    // The painter is called afresh with the same colour, so this holds only while equal arguments
    // give equal sprites.
    EXPECT_EQ(image->GetSprite(), Painters::Glossy(120)(color));
}

TEST_F(HubTest, ANewPaletteRecoloursImagesAndShowsItsGaps)
{
    const auto canvas = Kit::Canvas("Home", Kit::Layer::Pages);
    const Ref<Ui::Image> image = canvas.Block({}).With<DEZColorImage>(DezColorType::HomeSceneSettingsTopHud);
    const auto button = Kit::Button(canvas, "Go", Tone::Go, "Go");
    const auto style = button.Add<DEZChallengeButtonStyle>({DezButtonStyle::Green, button, button.frame, button.label});
    RunFrames(2);
    const Vector2 buttonPlace = button.Transform().AnchoredPosition();
    const Vector2 labelPlace = button.label.Transform().AnchoredPosition();

    const auto palette = Assets::Create<ColorPaletteAsset>("palette/test");
    // The name that is no role must not stop the entries after it, and the last entry for a role
    // wins: blue, not red.
    palette->colors = {
        {"HomeSceneSettingsTopHud", Color::Red()}, {"NoSuchRole", {}}, {"HomeSceneSettingsTopHud", Color::Blue()}};
    // Only Green is given a style, which leaves Red as the gap for the last check.
    palette->challengeButtonStyles = {
        {.challengeButtonStyleName = "Green", .buttonHeightOffset = 10, .textYPositionOffset = 4}};
    ColorPaletteController::OverrideColorPalette(palette);
    // No frame has run since the override, so images already made are recoloured within that call.
    EXPECT_EQ(image->GetColor(), Color::Blue());

    // If the offsets added up, two calls would give 20 and 8 in place of 10 and 4.
    style->UpdateStyle();
    style->UpdateStyle();
    // Grown downwards, with the label lifted from where the layout first put it, however often it is restyled.
    EXPECT_EQ(button.Transform().Height(), Kit::ButtonSize::Medium.y + 10);
    EXPECT_EQ(button.Transform().AnchoredPosition(), buttonPlace - Vector2(0, 10));
    EXPECT_EQ(button.label.Transform().AnchoredPosition(), labelPlace + Vector2(0, 4));
    style->ChangeStyle(DezButtonStyle::Red);
    EXPECT_EQ(button.frame.Get<Ui::Image>()->GetColor(), PaletteFallbackColor);
}

}

}
