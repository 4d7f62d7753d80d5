/*
 * Gathers popups from the registered handlers into a queue and shows them one at a time.
 * InitialisePopupOrder fills the queue and opens the first; after that each call of OnPopupClosed
 * leads to the next, by way of the reward animation if there are rewards. The sequence's task ends
 * once IsIdle finds nothing queued, active or animating.
 */
#include "metagame/popups/popup_manager.h"

#include "engine/scene/waits.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "runtime/uncaught.h"

#include <algorithm>

namespace Tumbletile
{

IPopupManager& PopupManager::Instance()
{
    static PopupManager instance;
    return instance;
}

Task<> PopupManager::InitialisePopupOrder(bool afterChest, RewardsScreenOrigin origin)
{
    // Kept for the reward animations, which start later, as popups close.
    _origin = origin;
    const auto handlers = HandlersInOrder(afterChest ? SequencePriority::AfterChest : SequencePriority::BeforeChest);
    _popupQueue.clear();
    for (const auto& handler : handlers)
    {
        const auto popup = handler->HandlePopupToShow();
        // A popup that is already on screen is not queued again, and one offered by two handlers
        // is queued once.
        if (popup && popup != _activePopup && std::ranges::find(_popupQueue, popup) == _popupQueue.end())
            _popupQueue.push_back(popup);
    }
    ShowNextPopup();
    co_await WaitUntil([this] { return IsIdle(); });
}

std::vector<Ref<IPopupHandler>> PopupManager::HandlersInOrder(SequencePriority sequence) const
{
    // Works on a copy, so a handler that registers or removes another while being asked does not
    // disturb the caller's loop.
    auto handlers = _popupHandlers;
    std::erase_if(handlers, [&](const auto& handler) {
        return !handler || handler->Priority() == IPopupHandler::NotShown || handler->GetSequencePriority() != sequence;
    });
    // Stable, so handlers of equal priority keep the order in which they registered.
    std::ranges::stable_sort(handlers, {}, [](const auto& handler) { return handler->Priority(); });
    return handlers;
}

// What is still to close is read from the queue itself, so that no separate count can fall out of step with it.
bool PopupManager::IsIdle() const
{
    // Empty entries do not count, or the sequence would wait for a popup that can never close.
    const bool isAnyQueued = std::ranges::any_of(_popupQueue, [](const auto& popup) { return popup != nullptr; });
    return !isAnyQueued && !_activePopup && _rewardAnimationsRunning == 0;
}

void PopupManager::AddPopupHandler(Ref<IPopupHandler> handler)
{
    _popupHandlers.push_back(std::move(handler));
}

void PopupManager::RemovePopupHandler(Ref<IPopupHandler> handler)
{
    const auto found = std::ranges::find(_popupHandlers, handler);
    if (found != _popupHandlers.end())
        _popupHandlers.erase(found);
}

void PopupManager::OnPopupClosed(RewardList receivedRewards)
{
    _activePopup = nullptr;
    if (receivedRewards.empty())
        ShowNextPopup();
    else
        AnimateRewardsThenShowNext(std::move(receivedRewards)).Forget();
}

Task<> PopupManager::AnimateRewardsThenShowNext(RewardList rewards)
{
    // The closed popup is no longer active, so this count alone keeps the sequence from ending
    // during the animation.
    ++_rewardAnimationsRunning;
    try
    {
        co_await DuriRadiDurozavView::Get()->AnimateRewards(std::move(rewards), _origin);
    }
    catch (const OperationCanceledException&)
    {
        // The screen was closed under the animation. The goods have been granted all the same.
    }
    catch (...)
    {
        ReportUncaught(std::current_exception());
    }
    // Reached after a failure too; otherwise the count would stay up and the sequence would never
    // end.
    --_rewardAnimationsRunning;
    ShowNextPopup();
}

void PopupManager::ForceAddToQueue(Ref<IPopup> popup)
{
    _popupQueue.push_back(std::move(popup));
}

void PopupManager::ForceAddToQueue(Ref<IPopup> popup, int index)
{
    // An index equal to the size appends: with 3 queued, 0 to 3 are accepted.
    if (index < 0 || index > std::ssize(_popupQueue))
        throw ArgumentOutOfRangeException("The index lies outside the popup queue");
    _popupQueue.insert(_popupQueue.begin() + index, std::move(popup));
}

void PopupManager::ShowNextPopup()
{
    std::erase(_popupQueue, nullptr);
    if (_activePopup || _popupQueue.empty())
        return;
    // Made active and taken off the queue before it is shown, so a popup that closes within Show
    // already finds the queue in order.
    _activePopup = _popupQueue.front();
    _popupQueue.pop_front();
    _activePopup->Show();
}

void PopupManager::ClearQueue()
{
    _activePopup = nullptr;
    _popupQueue.clear();
}

}
