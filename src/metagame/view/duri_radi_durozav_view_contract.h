#pragma once

#include "scenes/store/store_open_origin.h"

#include <functional>
#include <memory>
#include <string>

namespace Tumbletile
{

class LevelRuntimeData;

/// The screens, as the data hub sees them.
class IDuriRadiDurozavView
{
public:
    using Action = std::function<void()>;
    using ReviveAction = std::function<void(bool usingCoins, bool userInitiallyPressedCloseOnRevive)>;

    virtual ~IDuriRadiDurozavView() = default;

    /// Start-up waits for this.
    virtual bool CanProceedToGameplay() const = 0;

    virtual void ShowResultsPanel(std::shared_ptr<LevelRuntimeData> levelRuntimeData, Action onResultsPanelClosed) = 0;
    virtual void ShowRevivePanel(std::shared_ptr<LevelRuntimeData> levelRuntimeData, ReviveAction onRevive,
                                 Action onAbandon) = 0;
    virtual void ShowPausePanel(std::shared_ptr<LevelRuntimeData> levelRuntimeData, Action onContinueLevel,
                                Action onLevelAbandoned) = 0;
    virtual void ShowLevelFailedLivesPanel(bool hasUnlimitedLives, int livesCount, Action onPlayLevel,
                                           Action onReturnToHome) = 0;
    virtual void OpenHomeScreen() = 0;
    /// Closes the pause, revive, results and level-failed panels, without their actions, for a level that has been
    /// left under them.
    virtual void CloseLevelScreens() = 0;
    virtual void ShowGetMoreLivesPopup() = 0;
    virtual void ShowBoosterPanel(int globalLevelIndex, bool isWinningStreakActive, int currentWinningStreak,
                                  Action openLevel) = 0;

    /// The challenges' timers stand still while a level is played.
    virtual void EnableTimeCheckingOnChallenges(bool enable) = 0;

    /// `onCloseCallback` may be empty.
    virtual void OpenCompactStore(StoreOpenOrigin storeOpenOrigin, bool isExpand, Action onCloseCallback) = 0;
    virtual void OpenConsumablesStore(const std::string& itemKey, Action onClose) = 0;
    virtual void ShowWaitForRewardedPopup(Action showRewardedVideoAction, Action resumeLevelTimerAction) = 0;
};

}
