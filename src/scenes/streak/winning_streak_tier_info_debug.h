/*
 * Declares the component that drives the debug buttons. It does nothing until `Initialize` has
 * run, since the click handlers are added there.
 */
#pragma once

#include "engine/scene/component.h"
#include "runtime/time_span.h"

namespace Tumbletile
{

class WinningStreakTierAndTimeBehaviour;

namespace Ui
{
class Button;
}

/// The tester's buttons on the streak's information panel.
class WinningStreakTierInfoDebug : public Component
{
public:
    struct Wiring
    {
        /// Shows and hides the others.
        Ref<Ui::Button> revealButton;
        Ref<SceneObject> debugViewParent;
        Ref<Ui::Button> debugSetTimerTo0;
        Ref<Ui::Button> debugDecreaseTimerBy5Mins;
        Ref<Ui::Button> debugResetCurrentProgress;
        Ref<Ui::Button> debugResetAll;
        Ref<Ui::Button> debugResetIncludingActivationPopup;
    };

    explicit WinningStreakTierInfoDebug(Wiring wiring) : _ui(std::move(wiring)) {}

    // Call once for each instance, as a second call would add the handlers again.
    void Initialize(Ref<Ui::Button> closeButton, Ref<WinningStreakTierAndTimeBehaviour> behaviour);

private:
    void ShortenTimer(TimeSpan time);
    void CloseAndEndTimer();
    void ResetCurrentProgress();
    // `includeActivation` goes to the behaviour's reset, and the timer is ended afterwards in
    // either case.
    void ResetAll(bool includeActivation);

    Wiring _ui;
    // Belongs to the panel that hosts these buttons; it is clicked from code to close that panel.
    Ref<Ui::Button> _closeButton;
    Ref<WinningStreakTierAndTimeBehaviour> _streakBehaviour;
};

}
