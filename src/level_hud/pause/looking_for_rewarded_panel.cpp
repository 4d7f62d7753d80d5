/*
 * Shows either a spinner or an offline notice, and waits until a rewarded video has loaded.
 * Showing the panel stores both callbacks, and once the opening ends it starts the Search routine.
 * The buttons and a successful search all leave through DisablePanel, which does its work once per
 * showing.
 */
#include "level_hud/pause/looking_for_rewarded_panel.h"

#include "device/network.h"
#include "engine/scene/waits.h"
#include "kit/kit.h"
#include "level_hud/video_search.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "ui_toolkit/panels/panel_template.h"

#include <utility>

namespace Tumbletile
{

void LookingForRewardedPanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    for (const auto& button : {_parts.okButton, _parts.closeButton})
        button->OnClick.Add(this, [this] { DisablePanel({}); });
}

void LookingForRewardedPanel::ShowLookingForRewardedVideoPopup(Callback showRewardedVideoAction,
                                                               Callback resumeLevelTimerAction)
{
    _showRewardedVideoAction = std::move(showRewardedVideoAction);
    _resumeLevelTimerAction = std::move(resumeLevelTimerAction);
    _isDismissed = false;
    // Read once per showing. The visible half and the branch taken in Search both use this value,
    // so they agree even if the connection changes in between.
    _internetReachable = Device::InternetReachability() != Device::NetworkReachability::NotReachable;
    // An earlier search may have been cut off in mid-turn, so the wheel is set upright again.
    _parts.spinnerImage->Owner()->SetLocalEulerAngles({});
    _parts.lookingForVideoParent->SetActive(_internetReachable);
    _parts.noInternetConnectionParent->SetActive(!_internetReachable);
    ShowPanel(DefaultDuration, true, [this] {
        // The buttons already work during the opening. If one was pressed by then, a search
        // started here would run on behind a closing panel.
        if (!_isDismissed)
            _search = StartRoutine(Search());
    });
}

void LookingForRewardedPanel::DisablePanel(Callback callback)
{
    // The first call gets false and goes on; a later one gets true and returns. A double press
    // thus resumes the timer once, and the callback of the second call is dropped.
    if (std::exchange(_isDismissed, true))
        return;
    _search.Stop();
    _spinnerTween.Kill();
    // The timer resumes before the hiding starts, whichever way the panel was left.
    if (_resumeLevelTimerAction)
        _resumeLevelTimerAction();
    HidePanel(std::move(callback));
}

Task<> LookingForRewardedPanel::Search()
{
    // The opening is still finishing, and must do so before the panel can close again.
    co_await NextFrame();
    const auto hub = DuriRadiDurozavEventsManager::Get();
    if (!_internetReachable)
    {
        hub->OnRewardedVideoNotFoundFromPopupEvent.Invoke();
        // The offline notice stays up until one of the buttons closes it.
        co_return;
    }
    _spinnerTween = StartSpinner(_parts.spinnerImage->Owner());
    hub->OnStartedLookingForRewardedVideoEvent.Invoke();
    // There is no time limit: the wait ends when a video is there or when DisablePanel stops the
    // routine.
    co_await WaitUntil(IsRewardedVideoLoaded);

    // Emptied first, because DisablePanel stops whatever _search holds, and that would be the very
    // routine making the call.
    _search = {};
    hub->OnRewardedVideoFoundFromPopupEvent.Invoke();
    DisablePanel(_showRewardedVideoAction);
}

Ref<LookingForRewardedPanel> BuildLookingForRewardedPanel(Ui::Node parent)
{
    const auto dialog = Kit::Dialog(parent, "LookingForRewardedPanel", Localized("video_search_title", "Free power-up"),
                                    {.tone = Tone::Event, .popIn = false});

    const auto searching = dialog.body.Column({.spacing = 36});
    const auto wheel = Kit::Well(searching).Child("Wheel").Size(260);
    const auto spinner = wheel.Icon(Sprite::Load("effects/spinner")).Tint(Kit::ShadesOf(Tone::Event).bottom);
    Kit::Icon(wheel, "icons/video", 130).At(Ui::Anchor::Center);
    Kit::Body(searching, Localized("video_search_waiting", "Looking for a video…"));

    const auto offline = dialog.body.Column({.spacing = 36});
    Kit::Icon(Kit::Well(offline), "icons/warning", 220);
    Kit::Body(offline, Localized("video_search_offline", "No internet connection. Connect and try again."));

    // The OK button belongs to the offline half and is hidden with it, so during a search the
    // close button is the one to press.
    return dialog.root.Add<LookingForRewardedPanel>({
        .panel = DialogPanel(dialog),
        .closeButton = dialog.close,
        .okButton = Kit::Button(offline, "Ok", Tone::Go, Localized("video_search_ok", "OK")),
        .lookingForVideoParent = searching,
        .spinnerImage = spinner,
        .noInternetConnectionParent = offline,
    });
}

}
