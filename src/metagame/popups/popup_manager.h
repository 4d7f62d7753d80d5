#pragma once

#include "metagame/popups/popup.h"
#include "metagame/rewards/base_reward.h"
#include "metagame/rewards/rewards_screen_origin.h"
#include "runtime/task.h"

#include <deque>

namespace Tumbletile
{

/// Shows the popups of the home and results screens one at a time.
class IPopupManager
{
public:
    virtual ~IPopupManager() = default;

    /// Asks the handlers of one sequence for their popups, and ends when the last has closed.
    virtual Task<> InitialisePopupOrder(bool afterChest, RewardsScreenOrigin origin) = 0;
    virtual void AddPopupHandler(Ref<IPopupHandler> handler) = 0;
    virtual void RemovePopupHandler(Ref<IPopupHandler> handler) = 0;

    /// The rewards that the popup granted fly to their counters before the next popup opens.
    virtual void OnPopupClosed(RewardList receivedRewards = {}) = 0;

    /// For a popup that shows itself, so that the queue opens nothing over it.
    virtual void SetActivePopup(Ref<IPopup> popup) = 0;

    /// These two queue a popup without showing it.
    virtual void ForceAddToQueue(Ref<IPopup> popup) = 0;
    virtual void ForceAddToQueue(Ref<IPopup> popup, int index) = 0;

    /// Does nothing while a popup is active.
    virtual void ShowNextPopup() = 0;

    /// Forgets the queued popups and the active one, which ends a running sequence.
    virtual void ClearQueue() = 0;
};

/// The game's popup queue. It outlives the scenes.
class PopupManager final : public IPopupManager
{
public:
    static IPopupManager& Instance();

    Task<> InitialisePopupOrder(bool afterChest, RewardsScreenOrigin origin) override;
    void AddPopupHandler(Ref<IPopupHandler> handler) override;
    void RemovePopupHandler(Ref<IPopupHandler> handler) override;
    void OnPopupClosed(RewardList receivedRewards = {}) override;
    void SetActivePopup(Ref<IPopup> popup) override { _activePopup = std::move(popup); }
    void ForceAddToQueue(Ref<IPopup> popup) override;
    void ForceAddToQueue(Ref<IPopup> popup, int index) override;
    void ShowNextPopup() override;
    void ClearQueue() override;

private:
    std::vector<Ref<IPopupHandler>> HandlersInOrder(SequencePriority sequence) const;
    Task<> AnimateRewardsThenShowNext(RewardList rewards);
    bool IsIdle() const;

    std::vector<Ref<IPopupHandler>> _popupHandlers;
    std::deque<Ref<IPopup>> _popupQueue;
    Ref<IPopup> _activePopup;
    int _rewardAnimationsRunning = 0;
    RewardsScreenOrigin _origin = RewardsScreenOrigin::None;
};

}
