#include "challenges/core/challenge_templates.h"

#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

namespace Anchor = Ui::Anchor;

SideButtonParts SideButton(Ui::Node parent, std::string name, Tone tone, const Kit::Art& icon)
{
    const auto root = parent.Child(name + "Slot").Size(190, 200);
    const auto button = Kit::RoundButton(root, std::move(name), tone, icon, 172);
    button.At(Anchor::Top);
    button.icon.Scale(1.25f);
    return {root, button, root.Child("Foot").Size(180, 52).At(Anchor::Bottom).NoTaps()};
}

ChallengeButtonParts ChallengeButtonFrame(Ui::Node parent, std::string name, Tone tone, const Kit::Art& icon)
{
    const auto [root, button, foot] = SideButton(parent, name, tone, icon);
    const auto timer = Kit::Pill(foot, "", {.size = {180, 52}});
    timer.At(Anchor::Center);

    const auto lock = root.Button(name + "Lock").Hidden();
    Kit::Icon(lock, "icons/lock", 84).At(Anchor::TopLeft);
    const auto noWifi = root.Image(Kit::Frames::GlossyDisc(Tone::Danger)).Named("NoWifi").Size(76).At(Anchor::TopLeft);
    Kit::Icon(noWifi, "glyphs/wifi", 44).CenterAt(Anchor::Center, {0, 4});

    return {root.Hidden(),
            {.buttonIcon = button.icon,
             .openButton = button,
             .timeRemainingText = timer.label,
             .amountObtainedText = Kit::Badge(button, "0").label,
             .lockIcon = lock,
             .lockIconButton = lock,
             .noWifi = noWifi.NoTaps().Hidden()}};
}

ChallengeDialogParts ChallengeDialog(Ui::Node parent, std::string name, const Kit::Text& title)
{
    const auto dialog = Kit::Dialog(parent, std::move(name), title, {.tone = Tone::Event, .popIn = false});
    const auto timer = Kit::Pill(dialog.body, "", {.icon = "icons/stopwatch", .size = {320, 76}});
    return {dialog, {.panel = DialogPanel(dialog), .timeRemainingText = timer.label, .closeButton = dialog.close}};
}

}
