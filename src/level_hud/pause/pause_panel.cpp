/*
 * Runs the pause dialog as two pages in one panel, the pause page and the quit page. Show stores
 * the callbacks, fills the box of losses and opens the panel. Continuing, quitting and a new game
 * all close through Leave and differ only in the callback they hand on.
 */
#include "level_hud/pause/pause_panel.h"

#include "analytics/api/dez_analytics_controller.h"
#include "analytics/api/gameplay_events.h"
#include "foundation/logging/debug.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "scenes/give_up/what_you_will_lose_box.h"

namespace Tumbletile
{

namespace
{

void ReportScreen(AppScreen screen)
{
    DEZAnalyticsController::SendEvent([screen] { Analytics::ShowScreen(screen); });
}

}

void PausePanel::Show(const std::shared_ptr<LevelRuntimeData>& levelData, Callback onContinue, Callback onAbandoned)
{
    Debug::Log("Enable Pause Panel");
    _onContinue = std::move(onContinue);
    _onAbandoned = std::move(onAbandoned);
    ReportScreen(AppScreen::Pause);
    _parts.whatYouWillLoseBox->CreateView(levelData->GetCollectedCollectables(false));
    ShowPage(_parts.pausePanel);
    // The handlers are added when the opening ends, so a press during it triggers none of them.
    ShowPanel(AnimationDuration, true, [this] { ConnectButtons(); });
}

void PausePanel::ConnectButtons()
{
    // Show may run again without a Leave in between. Handlers would then pile up, and one press
    // would act twice.
    DisconnectButtons();
    for (const auto& button :
         {_parts.resumeGameButton, _parts.pauseCloseButton, _parts.quitCloseButton, _parts.stayButton})
        button->OnClick.Add(this, &PausePanel::Continue);
    _parts.settingsButton->OnClick.Add(this, &PausePanel::OpenSettings);
    _parts.quitButton->OnClick.Add(this, &PausePanel::Quit);
    _parts.quitLevelButton->OnClick.Add(this, &PausePanel::QuitLevel);
}

void PausePanel::DisconnectButtons()
{
    // One of the two pages is inactive at any time, so a search of active children alone would
    // leave its buttons connected.
    for (const auto& button : Owner()->GetAllInChildren<Ui::Button>(Inactive::Include))
        button->OnClick.RemoveAll(this);
}

void PausePanel::ShowPage(const Ref<SceneObject>& page) const
{
    _parts.pausePanel->SetActive(page == _parts.pausePanel);
    _parts.quitLevelPanel->SetActive(page == _parts.quitLevelPanel);
}

void PausePanel::OpenSettings()
{
    ReportScreen(AppScreen::Settings);
    DuriRadiDurozavEventsManager::Get()->OnShowSettings();
}

void PausePanel::Quit()
{
    ShowPage(_parts.quitLevelPanel);
    _parts.whatYouWillLoseBox->Show();
}

void PausePanel::QuitLevel()
{
    // Leaving is handed to the box as a continuation, so a press may turn a page first, and the
    // level is abandoned only when the box calls back.
    _parts.whatYouWillLoseBox->NextPage([this] { Leave(_onAbandoned); });
}

void PausePanel::OnNewGame()
{
    if (IsShown())
        Leave({});
}

void PausePanel::Leave(Callback then)
{
    // At once, so that a second press while it closes cannot abandon the level twice.
    DisconnectButtons();
    HidePanel(std::move(then), AnimationDuration);
}

}
