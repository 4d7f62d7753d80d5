#pragma once

#include "engine/scene/template.h"
#include "runtime/time_span.h"
#include "scenes/streak/tier_progress_view.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

class WinningStreakTierInfoDebug;

namespace Ui
{
class Button;
}

/// Shows, on request, the progress towards the next tier and how long the present reward lasts.
class WinningStreakTierInfoPanel final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<Ui::Button> closeButton;

        /// For when all tiers are completed.
        Ref<SceneObject> completedView;
        Ref<WinningStreakLevelViewDynamic> lastTierView;
        Ref<Ui::Label> timeRemainingText;

        Ref<SceneObject> inProgressView;
        Ref<Ui::Label> descriptionText;
        TierProgressView progress;

        Ref<SceneObject> activeBoostersView;
        Ref<SceneObject> activeBoosterRunning;
        Ref<Ui::Label> activeBoosterTimeRemainingText;
        Ref<SceneObject> noActiveBooster;

        Ref<SceneObject> debugParent;
        Template<WinningStreakTierInfoDebug> debugTemplate;
    };

    explicit WinningStreakTierInfoPanel(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    /// Does nothing unless the streak has tiers.
    void EnablePanel();

    void OnCreate() override;

private:
    void Close();
    void Setup();
    void SetupInProgressView();
    void OnTimeRemainingUpdate(TimeSpan remaining);

    Wiring _ui;
    Ref<WinningStreakTierAndTimeBehaviour> _streakBehaviour;
};

}
