/*
 * Runs the community page: the simulated players' rows, the player's own request, the badge and
 * the offline message. RefreshView is the centre; it picks the page's parent, then either updates
 * the simulation and redraws the contents or shows the offline panel. The player's request state
 * is kept in _state, which the muted button's tap and the one-second countdown use afterwards.
 * When a countdown has run out, the simulation is updated and the player's part is redrawn.
 * InitialSetup loads the stored data and connects the buttons before its first refresh.
 */
#include "metagame/community/community_view_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "metagame/clock/app_time.h"
#include "metagame/community/community_badge_controller.h"
#include "metagame/community/community_data_manager.h"
#include "metagame/community/community_request_view.h"
#include "metagame/community/community_view_layout_controller.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "runtime/format.h"

#include <algorithm>
#include <cstdint>

namespace Tumbletile
{

using enum UserLifeRequestState;

namespace
{

// A wait of 1 day, 2 hours, 5 minutes and 9 seconds gives "26h 5m 9s". A time already past shows
// as zero.
std::string CountdownText(TimeSpan remaining)
{
    remaining = std::max(remaining, TimeSpan::Zero());
    // The hours in all, since a request's wait may be set to more than a day.
    const auto hours = static_cast<std::int64_t>(remaining.TotalHours());
    return Format("{0}h {1}m {2}s", hours, remaining.Minutes(), remaining.Seconds());
}

}

void CommunityViewController::InitialSetup()
{
    CommunityDataManager::Get()->Load();
    _ui.requestSystem->Load();

    _ui.ask.canAskButton->OnClick.Add(this, &CommunityViewController::OnAskButton);
    _ui.ask.canNotAskButton->OnClick.Add(this, &CommunityViewController::OnCanNotAskButton);
    _ui.offline.retryButton->OnClick.Add(this, &CommunityViewController::RefreshView);
    DuriRadiDurozavEventsManager::Get()->OnGameFlowStateChangedEvent.Add(
        this, &CommunityViewController::OnGameFlowStateChange);
    AppTime::Get()->RegisterToOnlineAppTimeStatusChange(this);
    RefreshView();
}

void CommunityViewController::OnEnable()
{
    _timeCount = StartRoutine(CountTime());
}

void CommunityViewController::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        RefreshView();
}

void CommunityViewController::OnGameFlowStateChange(GameFlowState state)
{
    if (state == GameFlowState::Home)
        RefreshView();
}

void CommunityViewController::ChangeConnectivityStatus(bool)
{
    if (_ui.hasInternet)
        RefreshView();
}

bool CommunityViewController::CheckInternet() const
{
    return AppTime::Get()->OnlineTimeConnected();
}

// The order matters: the badge depends on the parent chosen first, and both the rows and the badge
// on the updated requests. Layout comes last, once the contents are settled.
void CommunityViewController::RefreshView()
{
    UpdateViewStatus();
    if (CheckInternet())
    {
        _ui.requestSystem->DoUpdate();
        UpdateBadge();
        ClearAndGenerateBotRequests();
        RefreshUserRequestView();
    }
    else
    {
        SetupNoInternet();
    }
    _ui.communityViewLayoutController->LayoutCommunityView();
}

// Moves the page between the transparent locked parent and the visible one. The pose is kept
// relative to the parent, and nothing is done when the page is already in place.
void CommunityViewController::UpdateViewStatus()
{
    const Ref<SceneObject>& parent = IsCommunityUnlocked() ? _ui.unlockedParent : _ui.lockedParent;
    if (Owner()->Parent() != parent)
        Owner()->SetParent(parent, Keep::LocalPose);
}

void CommunityViewController::UpdateBadge()
{
    const auto& requests = _ui.requestSystem->BotRequests();
    const auto unhelped = std::ranges::count(requests, false, &LiveRequestsSystem::Request::UserResponded);
    // Three requests with one helped give 2. While the page is locked the count is still written,
    // but the badge stays hidden.
    _ui.badgeController->ChangeAmount(static_cast<int>(unhelped),
                                      unhelped >= 1 && Owner()->Parent() != _ui.lockedParent);
}

// Replaces all rows. Each new one gets this page, through which it checks the connection and
// updates the badge.
void CommunityViewController::ClearAndGenerateBotRequests()
{
    const auto& requests = _ui.requestSystem->BotRequests();
    _ui.requestsParent->DestroyChildren();
    for (const LiveRequest& request : requests)
        Instantiate(_ui.requestTemplate, _ui.requestsParent)->Setup(_ui.requestSystem, request, this);
}

// Also undoes SetupNoInternet, so it can follow an offline spell directly.
void CommunityViewController::RefreshUserRequestView()
{
    _ui.offline.noInernetCointainer->SetActive(false);
    _ui.offline.retryButtonContainer->SetActive(false);

    _state = _ui.requestSystem->GetCurrentPlayerRequestState();
    _ui.ask.canAskButton->Owner()->SetActive(_state == CAN_ASK_FOR_LIVES);
    _ui.ask.canNotAskButton->Owner()->SetActive(_state != CAN_ASK_FOR_LIVES);
    _ui.ask.canNotAskNoTime->SetActive(_state == IS_FULL_LIVES || _state == LIVE_BANK_FULL);
    _ui.ask.canNotAskWithTime->SetActive(_state == IS_WAITING_FOR_THE_NEXT_AVAILABLE_REQUEST_TIME);
    _ui.ask.notWaitingForLives->SetActive(_state != IS_WAITING_FOR_LIVES);
    _ui.waiting.waitingForLives->SetActive(_state == IS_WAITING_FOR_LIVES);

    // The player may have no request, and then the bar is left as it was.
    if (const LiveRequest& request = _ui.requestSystem->PlayerRequest())
        ShowResponses(*request, *_ui.waiting.filler, *_ui.waiting.percentage);
    ShowCountdown();
}

void CommunityViewController::SetupNoInternet()
{
    _ui.offline.noInernetCointainer->SetActive(true);
    _ui.ask.notWaitingForLives->SetActive(false);
    _ui.waiting.waitingForLives->SetActive(false);
    _ui.offline.retryButtonContainer->SetActive(true);
    // The "Show" clip enables it again at 1, so a failed retry cannot be repeated at once.
    _ui.offline.retryButton->SetInteractable(false);
    _ui.offline.noInternetAnimator->SetTrigger("Show");
}

Task<> CommunityViewController::CountTime()
{
    while (true)
    {
        UpdateTime();
        co_await Delay(1);
    }
}

void CommunityViewController::UpdateTime()
{
    if (!ShowCountdown())
        return;
    _ui.requestSystem->DoUpdate();
    RefreshUserRequestView();
}

// Returns true only when the time is below zero; at exactly zero it shows "0h 0m 0s" and waits for
// the next tick. In states without a countdown it relies on the default TimeSpan not being
// negative.
bool CommunityViewController::ShowCountdown()
{
    TimeSpan remaining;
    if (_state == IS_WAITING_FOR_THE_NEXT_AVAILABLE_REQUEST_TIME)
    {
        remaining = _ui.requestSystem->TimeUntilPlayerCanGenerateAnotherRequest();
        _ui.ask.timeRemaining->SetText(CountdownText(remaining));
        _ui.ask.timeRemainingMessage->SetText(CountdownText(remaining));
    }
    else if (_state == IS_WAITING_FOR_LIVES)
    {
        remaining = _ui.requestSystem->TimeUntilPlayerRequestExpires();
        _ui.waiting.timeRemainingWaiting->SetText(CountdownText(remaining));
    }
    return remaining < TimeSpan::Zero();
}

void CommunityViewController::OnAskButton()
{
    if (!CheckInternet())
    {
        RefreshView();
        return;
    }
    _ui.requestSystem->GeneratePlayerRequest();
    RefreshUserRequestView();
}

// IS_WAITING_FOR_LIVES has no tip, as the whole ask panel is hidden then.
void CommunityViewController::OnCanNotAskButton()
{
    if (_state == IS_WAITING_FOR_THE_NEXT_AVAILABLE_REQUEST_TIME)
        _ui.ask.cooldownTip->SetTrigger("Show");
    else if (_state == LIVE_BANK_FULL)
        _ui.ask.livesBankFullTip->SetTrigger("Show");
    else if (_state == IS_FULL_LIVES)
        _ui.ask.livesFullTip->SetTrigger("Show");
}

}
