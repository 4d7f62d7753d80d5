/*
 * Feeds the notch from the gem controller, which may appear later than the notch and be gone
 * before it. Enabling starts a routine that waits for the controller and subscribes to its start
 * and reset; disabling removes both. Each getter looks the controller up again and returns an
 * empty or zero value without one.
 */
#include "events/gem_challenge/gem_challenge_progress_notch.h"

#include "engine/scene/waits.h"
#include "engine/ui/label.h"
#include "events/gem_challenge/gem_challenge_controller.h"
#include "kit/kit.h"
#include "metagame/collectables/collectable.h"

namespace Tumbletile
{

void GemChallengeProgressNotch::OnEnable()
{
    StartRoutine(Subscribe());
}

Task<> GemChallengeProgressNotch::Subscribe()
{
    co_await WaitUntil([] { return GemChallengeController::IsControllerAvailable(); });
    const auto controller = GemChallengeController::Get();
    controller->OnEventInitialise.Add(this, &GemChallengeProgressNotch::ForceUpdate);
    controller->OnEventReset.Add(this, &GemChallengeProgressNotch::ForceUpdate);
    // The start event may have fired before the subscription, and would then be missed without
    // this update.
    if (controller->Initialised())
        ForceUpdate();
}

void GemChallengeProgressNotch::OnDisable()
{
    if (const auto controller = GemChallengeController::Get())
    {
        controller->OnEventInitialise.Remove(this, &GemChallengeProgressNotch::ForceUpdate);
        controller->OnEventReset.Remove(this, &GemChallengeProgressNotch::ForceUpdate);
    }
}

void GemChallengeProgressNotch::OnFixedUpdate()
{
    // The countdown changes without any event, so it is read at each fixed step, but only while
    // the notch is visible.
    if (const auto controller = GemChallengeController::Get(); controller && IsVisible())
        _timeRemainingText->SetText(controller->TimeRemainingString());
}

bool GemChallengeProgressNotch::IsChallengeActive() const
{
    const auto controller = GemChallengeController::Get();
    return controller && controller->Initialised() && controller->IsActive();
}

Sprite GemChallengeProgressNotch::GetChallengeCollectableSprite() const
{
    const auto controller = GemChallengeController::Get();
    return controller ? controller->GetCollectable()->Icon(0) : Sprite();
}

int GemChallengeProgressNotch::CurrentValue() const
{
    const auto controller = GemChallengeController::Get();
    // The fraction is cut, not rounded: 0.456 gives 45, and 0.999 gives 99, so an almost full
    // chest doesn't read as 100.
    return controller ? static_cast<int>(controller->GetFillAmount() * 100) : 0;
}

Ref<GemChallengeProgressNotch> BuildGemProgressNotch(Ui::Node parent)
{
    const NotchFrame frame = BuildNotchFrame(parent, "GemNotch", Kit::ShadesOf(Tone::Event).top);
    return frame.root.Add<GemChallengeProgressNotch>(
        {.notch = frame.parts, .timeRemainingText = frame.timeRemainingText});
}

}
