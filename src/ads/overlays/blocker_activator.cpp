/*
 * Covers the screen while an ad opens and decides when a tap may remove the cover. `Show` starts
 * the clock and stores the action, the event manager reports that the ad has appeared, and
 * `HandleClick` weighs both before it hides the blocker and runs the action.
 */
#include "ads/overlays/blocker_activator.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "app_core/events/event_manager.h"
#include "device/ads/ad_format.h"
#include "engine/scene/time.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/task_extensions.h"
#include "kit/kit.h"

namespace Tumbletile
{

namespace
{

constexpr Color VisibleColor = Color::Hex(0xFF0000, 0.5f);
constexpr Color EnabledColor = Color::Hex(0x00FF00, 0.5f);
constexpr int OrderAboveBanners = 10;

}

void BlockerActivator::OnCreate()
{
    _originalColor = _image->GetColor();
    _button->OnClick.Add(this, &BlockerActivator::HandleClick);
    EventManager::Instance().OnShowFullScreenBanner.Add(this, &BlockerActivator::OnInterstitialShown);
}

void BlockerActivator::Show(std::function<void()> action)
{
    Debug::Log("[Ads] Blocker was shown");
    // Unscaled time keeps the timeout running when the game's time scale is zero.
    _blockerShownTimestamp = Time::Unscaled();
    // Cleared at each showing, or an earlier ad would let the first tap through at once.
    _wasAdShown = false;
    _callbackAction = std::move(action);
    Owner()->SetActive(true);
}

void BlockerActivator::Hide(bool withCallback)
{
    Debug::Log("[Ads] Blocker was hidden");
    Owner()->SetActive(false);
    // The action is taken out before it runs, so it can call `Show` again without its new callback
    // being wiped, and a second `Hide` cannot run it twice.
    const auto action = std::exchange(_callbackAction, nullptr);
    if (withCallback && action)
        action();
}

double BlockerActivator::ElapsedTime() const
{
    return Time::Unscaled() - _blockerShownTimestamp;
}

void BlockerActivator::HandleClick()
{
    // With no ad, a tap at 1.2 seconds is ignored and one at 3.0 is accepted; once the ad has
    // appeared, the tap at 1.2 counts too.
    if (!_wasAdShown && !ShouldHandleTaps())
        return;

    // Built before `Hide`, whose action may show the blocker again and reset the time and the
    // flag.
    const auto message =
        Format("Blocker used, tap at {0:0.000} interstitial {1}shown", ElapsedTime(), _wasAdShown ? "" : "not ");
    FireAndForget(FirebaseCrashlytics::Instance().LogAsync(message));
    Debug::Log(message);
    Hide(true);
}

void BlockerActivator::OnUpdate()
{
    if (!_isVisible)
        _image->SetColor(_originalColor);
    else
        _image->SetColor(_button->Interactable() && ShouldHandleTaps() ? EnabledColor : VisibleColor);
}

Ref<SceneObject> BuildFullscreenAdInteractionBlocker(Ref<SceneObject> parent)
{
    const auto canvas = Kit::Canvas("FullscreenAdInteractionBlocker", Kit::Layer::Ads, parent,
                                    Device::AboveDebugMenu + OrderAboveBanners);
    const auto button = canvas.Button("AdBlocker");
    canvas.Add<BlockerActivator>({.button = button, .image = button.Block(Color::Hex(0x000000, 0))});
    return canvas;
}

}
