/*
 * Builds the widgets that challenges share and packs their nodes into the Parts that
 * ChallengeShowButton and ChallengePanel take. ChallengeButtonFrame is put together from
 * SideButton and ChallengeTimer. Nothing here fills in live values or reacts to taps: the
 * components given those Parts do so after their Initialise.
 */
#include "challenges/core/challenge_templates.h"

#include "metagame/palette/dez_challenge_button_style.h"
#include "metagame/palette/dez_color_image.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

namespace Anchor = Ui::Anchor;

SideButtonParts SideButton(Ui::Node parent, std::string name, Tone tone, const Kit::Art& icon)
{
    // The slot's name is built before `name` is moved into the button on the next line.
    const auto root = parent.Child(name + "Slot").Size(190, 200);
    const auto button = Kit::RoundButton(root, std::move(name), tone, icon, 172);
    button.At(Anchor::Top);
    button.icon.Scale(1.25f);
    // Only a calm button is repainted from the palette; the others keep the look of their tone.
    if (tone == Tone::Calm)
    {
        constexpr float FaceSize = 148;
        button.frame.Add<DEZColorImage>(DezColorType::HomeChallengeButtonInnerCircle, Painters::GlossyDisc());
        const auto rim = button.frame.Icon(Kit::Frames::Outline(FaceSize / 2, 4), FaceSize).At(Anchor::Top);
        rim.Add<DEZColorImage>(DezColorType::HomeChallengeButtonOuterCircle);
    }
    // The foot takes 52 of the slot's height of 200, which leaves 148 above it, as much as
    // `FaceSize`.
    return {root, button, root.Child("Foot").Size(180, 52).At(Anchor::Bottom).NoTaps()};
}

Kit::PillParts ChallengeTimer(Ui::Node parent, Vector2 size)
{
    const auto pill = Kit::Pill(parent, "", {.size = size});
    pill.frame.Add<DEZColorImage>(DezColorType::HomeChallengeButtonTextBackground, Painters::Pill(size.y));
    return pill;
}

Kit::ButtonParts ChallengeContinueButton(Ui::Node parent, std::string name)
{
    const auto button = Kit::Button(parent, std::move(name), Tone::Go, Localized("dez_ch_continue", "Continue"));
    button.Add<DEZChallengeButtonStyle>({
        .buttonStyle = DezButtonStyle::Green,
        .rectTransform = button,
        .buttonImage = button.frame,
        .buttonText = button.label,
    });
    return button;
}

ChallengeButtonParts ChallengeButtonFrame(Ui::Node parent, std::string name, Tone tone, const Kit::Art& icon)
{
    const auto [root, button, foot] = SideButton(parent, name, tone, icon);
    const auto timer = ChallengeTimer(foot, {180, 52});
    timer.At(Anchor::Center);

    // Hangs from the root beside the open button, so it can take taps while ShowLock has made that
    // one non-interactable.
    const auto lock = root.Button(name + "Lock").Hidden();
    Kit::Icon(lock, "icons/lock", 84).At(Anchor::TopLeft);
    const auto noWifi = root.Image(Kit::Frames::GlossyDisc(Tone::Danger)).Named("NoWifi").Size(76).At(Anchor::TopLeft);
    Kit::Icon(noWifi, "glyphs/wifi", 44).CenterAt(Anchor::Center, {0, 4});

    // One node serves as both `lockIcon` and `lockIconButton`, so ShowLock sets the same object
    // twice to the same state.
    return {root.Hidden(),
            {.buttonIcon = button.icon,
             .openButton = button,
             .timeRemainingText = timer.label,
             .amountObtainedText = Kit::Badge(button, "0").label,
             .lockIcon = lock,
             .lockIconButton = lock,
             .noWifi = noWifi.NoTaps().Hidden()}};
}

ProgressRowParts ProgressRow(Ui::Node parent, std::string name, const Kit::Art& token, Tone barTone, Vector2 size)
{
    ProgressRowParts row = {.root = parent.Child(name + "Slot").Size(size)};
    const auto button = Kit::BareButton(row.root, std::move(name), size);
    row.button = button.At(Anchor::Center);
    row.frame = button.face.Image(Kit::Frames::Well());
    row.content = button.face.Child("Content").Fill(Ui::Insets::Symmetric(20, 0));
    // At the usual width of 700 the insets take 40, the token 104, the prize 120 and the two gaps
    // 36, which leaves 400 for the bar.
    row.line = row.content.Row({.spacing = 18});
    row.token = Kit::Icon(row.line, token, 104);
    row.bar = Kit::ProgressBar(row.line, barTone, 68);
    row.prize = row.line.Child("Prize").Size(120);
    return row;
}

ChallengeDialogParts ChallengeDialog(Ui::Node parent, std::string name, const Kit::Text& title)
{
    const auto dialog = Kit::Dialog(parent, std::move(name), title, {.tone = Tone::Event, .popIn = false});
    const auto timer = Kit::Pill(dialog.body, "", {.icon = "icons/stopwatch", .size = {320, 76}});
    // `continueButton` stays null, which Initialise skips. A dialog that adds a
    // ChallengeContinueButton has to put it into these parts before the panel is built, or a tap
    // on it will not close the panel.
    return {dialog, {.panel = DialogPanel(dialog), .timeRemainingText = timer.label, .closeButton = dialog.close}};
}

}
