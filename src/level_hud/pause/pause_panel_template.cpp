/*
 * Builds the pause panel's nodes: one dim and, in a node after it, two dialogs that share the same
 * place. The component is added last because its wiring needs both pages and all their buttons.
 * PausePanel::ShowPage later decides which dialog is active.
 */
#include "level_hud/pause/pause_panel.h"

#include "kit/kit.h"
#include "scenes/give_up/what_you_will_lose_box.h"
#include "ui_toolkit/audio/button_sounds.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

Ref<PausePanel> BuildPausePanel(Ui::Node parent)
{
    const auto root = parent.Child("PausePanel");
    const auto dim = Kit::Dim(root);
    const auto pages = root.Child("Pages");

    // Both dialogs turn their own dim off, as the one behind Pages serves them both and stays put
    // when the pages change.
    const auto pause = Kit::Dialog(pages, "PausePage", Localized("pause_title", "Paused"),
                                   {.width = 840, .dim = false, .popIn = false});
    Kit::Icon(pause.body, "mascot/duck", 300);
    const auto resume =
        Kit::Button(pause.body, "Resume", Tone::Go, Localized("pause_resume", "Continue"), {.icon = "glyphs/play"});
    const auto settings = Kit::Button(pause.body, "PauseSettings", Tone::Calm, Localized("pause_settings", "Settings"),
                                      {.icon = "glyphs/gear"});
    const auto quit =
        Kit::Button(pause.body, "Quit", Tone::Danger, Localized("pause_quit", "Quit"), {.icon = "glyphs/exit"});

    const auto confirm =
        Kit::Dialog(pages, "QuitPage", Localized("quit_title", "Quit level?"), {.tone = Tone::Danger, .dim = false});
    const auto losses = BuildWhatYouWillLoseBox(confirm.body);
    const auto stay = Kit::Button(confirm.body, "Stay", Tone::Go, Localized("quit_stay", "Keep playing"));
    // It shares the key "pause_quit" with the button on the first page, so a new translation
    // changes both.
    const auto quitLevel = Kit::Button(confirm.body, "QuitLevel", Tone::Danger, Localized("pause_quit", "Quit"));

    // CustomPanel takes the root, content and dim one by one, since no single dialog stands for
    // the whole panel here.
    return root.Add<PausePanel>({
        .panel = CustomPanel(root, pages, dim),
        .whatYouWillLoseBox = losses,
        .pausePanel = pause.root,
        .pauseCloseButton = pause.close.With<CloseButtonSound>(),
        .resumeGameButton = resume,
        .settingsButton = settings,
        .quitButton = quit,
        .quitLevelPanel = confirm.root,
        .quitCloseButton = confirm.close.With<CloseButtonSound>(),
        .stayButton = stay,
        .quitLevelButton = quitLevel,
    });
}

}
