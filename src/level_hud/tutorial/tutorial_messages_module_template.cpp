/*
 * Builds the node tree for tutorial messages under one canvas and wires its parts into the module.
 * The band, both balloons and the arrow are siblings anchored at the canvas centre. Nothing is
 * hidden here; the module does that in OnCreate.
 */
#include "level_hud/tutorial/tutorial_messages_module.h"

#include "kit/kit.h"
#include "platform/localization/localized_rich_text.h"
#include "ui_toolkit/helpers/rect_transform_adapter.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

Ref<TutorialGoalView> BuildGoalView(Ui::Node parent)
{
    // The tile is both the background image and the parent of the icon, so the two move together.
    const auto tile = Kit::Icon(parent, {}, 160);
    return tile.Add<TutorialGoalView>(
        {.backgroundImage = tile, .iconImage = Kit::Icon(tile, {}, 84).At(Anchor::Center)});
}

Ui::Node BuildBalloon(Ui::Node parent, std::string name)
{
    const auto balloon = parent.Icon(Kit::Frames::Bubble()).Named(std::move(name)).Width(680).At(Anchor::Center);
    return balloon.AsColumn({.spacing = 16, .padding = Ui::Insets::All(48)});
}

Ref<LocalizedRichText> AddLine(Ui::Node balloon)
{
    return Kit::Body(balloon, "").Add<LocalizedRichText>();
}

}

Ref<TutorialMessagesModule> BuildTutorialMessages(Ui::Node canvas)
{
    // One node serves as the band's transform, canvas group and button, so fading, placing and
    // tapping all act on the same object.
    const auto band = canvas.Button("TutorialMessage").Size(1030, 224).At(Anchor::Center);
    band.Icon(Kit::Frames::Card(Tone::Calm));
    const auto text = Kit::Label(band, "", {.size = 52, .color = Kit::Palette::Ink, .outline = {}}).At(Anchor::Center);
    // Beside the mascot the text is narrower and shifted right: centred at 110 and 700 wide, its
    // left edge is at -240. Without the mascot it is 920 wide and starts at -460.
    const auto textLayouts = text.Add<RectTransformAdapter>({
        .positionWhenConditionIsTrue = {110, 14},
        .positionWhenConditionIsFalse = {0, 14},
        .sizeWhenConditionIsTrue = {700, 140},
        .sizeWhenConditionIsFalse = {920, 140},
    });

    const auto balloon = BuildBalloon(canvas, "TutorialBalloon");
    const auto goalsBalloon = BuildBalloon(canvas, "TutorialGoalsBalloon");
    // Children are stacked in the order they are added: this line, then the row of goals, then the
    // lower line, which is added during the wiring below.
    const auto textAbove = AddLine(goalsBalloon);
    const auto goals = goalsBalloon.Row({.spacing = 16});
    const auto arrow = canvas.Child("MessageArrow").Size(130).At(Anchor::Center);
    arrow.Icon(Sprite::Load("icons/arrow"));

    // The mascot times go with its clips: the last key of "appear" is at 0.9, and "disappear" ends
    // at 0.3, just before the fade of 0.35 puts the mascot away.
    return canvas.Add<TutorialMessagesModule>({
        .parentCanvasTransform = canvas,
        .rectParent = band,
        .rectMessageCanvasGroup = band,
        .rectButton = band,
        .rectText = text.Add<LocalizedRichText>(),
        .rectTextComponent = text,
        .textRectTransformAdapter = textLayouts,
        .animDuration = 0.3f,
        .mascotParent = band.Child("MascotParent").Size(250).At(Anchor::BottomLeft, {16, 26}),
        .mascotAppearDuration = 0.9f,
        .mascotDisappearDuration = 0.35f,
        .balloonParent = balloon,
        .balloonText = AddLine(balloon),
        .goalsBalloonParent = goalsBalloon,
        .goalsBalloonTextAbove = textAbove,
        .goalsBalloonTextBelow = AddLine(goalsBalloon),
        .goalsParent = goals,
        .goalTemplate = BuildGoalView,
        .arrow = arrow,
    });
}

}
