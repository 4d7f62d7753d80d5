#pragma once

#include "level_hud/bottom/bottom_hud_button.h"
#include "level_hud/bottom/power_ups_rewarded_video_behaviour.h"

#include <array>

namespace Tumbletile
{

class Camera;
class GameInventoryItem;
struct RewardedPowerUpRequest;

/// The band below the bar with the four power-up buttons, and the pause button. It turns presses into calls of the
/// data hub.
class BottomHud final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::RectTransform> container;
        Ref<Ui::RectTransform> bottomHudBound;
        Ref<Ui::RowLayout> buttonsLayoutGroup;

        /// The magnet's.
        Ref<BottomHudButton> hintButton;
        Ref<BottomHudButton> undoButton;
        Ref<BottomHudButton> shuffleButton;
        Ref<BottomHudButton> freezeButton;
        Ref<Ui::Button> pauseButton;
    };

    explicit BottomHud(Wiring wiring) : _parts(std::move(wiring)) {}

    /// With the number of the level, before it is built.
    void OnLevelOpening(int levelIndex);
    /// Hidden at creation: the band is shown only while a level is open.
    void SetShown(bool shown);

    /// Lasts until the next refresh or level. The pause button stays as it is.
    void SetButtonsNonInteractable();
    void RefreshButtonStates();

    /// Announces the band's position once the frame has been laid out.
    Task<> DelayedBottomHudPositionSetRoutine();

    /// The pile lies above this rectangle.
    const Ref<Ui::RectTransform>& BoundTransform() const { return _parts.bottomHudBound; }

    /// The world position of its top edge.
    Vector3 BoundPos() const;
    Vector3 GetUndoButtonWorldLeftEdgeWithOffset(const Ref<Camera>& gameCamera) const;

    // For the tutorials.

    void SetCanvasHighlight(bool highlight);
    Vector2 GetContainerCanvasRelatedPosition() const;

    /// Runs once, before the next power-up that is used from the stock.
    void SetTutorialCallback(std::function<void()> callback) { _tutorialCallback = std::move(callback); }
    void OnSkipTutorial() { SwitchMode(AllUnlocked); }
    void SetPauseButtonState(bool interactable);

    Ref<BottomHudButton> SetMagnetState(BottomHudButtonState state);
    Ref<BottomHudButton> SetUndoState(BottomHudButtonState state);
    Ref<BottomHudButton> SetShuffleState(BottomHudButtonState state);
    Ref<BottomHudButton> SetFreezeState(BottomHudButtonState state);

    void MagnetInventory();
    void UndoInventory();
    void ShuffleInventory();
    void FreezeInventory();

    // The owned amounts have changed to these.

    void OnHintsChanged(int amount) { OnAmountChanged(_parts.hintButton, _magnetsRemaining, amount); }
    void OnUndosChanged(int amount) { OnAmountChanged(_parts.undoButton, _undosRemaining, amount); }
    void OnShufflesChanged(int amount) { OnAmountChanged(_parts.shuffleButton, _shufflesRemaining, amount); }
    void OnFreezesChanges(int amount) { OnAmountChanged(_parts.freezeButton, _freezesRemaining, amount); }

    void OnCreate() override;
    void OnStart() override;

private:
    struct PowerUp
    {
        Ref<BottomHudButton> button;
        const char* itemKey;
    };

    static constexpr int AllUnlocked = -1;

    std::array<PowerUp, 4> PowerUps() const;
    void SetupPowerUps();
    void Connect(const PowerUp& powerUp, void (BottomHud::*fromInventory)(), void (BottomHud::*withCoins)(),
                 void (BottomHud::*withVideo)(bool));
    void FitButtonRowToDevice();
    void AnnouncePosition() const;

    void SwitchMode(int levelIndex);
    void SetAllButtonsState(BottomHudButtonState state);
    void UnlockTaughtButtons();
    void OnInventoryChanged(Ref<GameInventoryItem> item);
    void OnAmountChanged(const Ref<BottomHudButton>& button, int& known, int amount);
    void PunchScaleReward(const Ref<BottomHudButton>& button);

    void InvokeTutorialCallback();
    void MagnetCoins();
    void UndoCoins();
    void ShuffleCoins();
    void FreezeCoins();
    void MagnetRewarded(bool videoIsLoaded);
    void UndoRewarded(bool videoIsLoaded);
    void ShuffleRewarded(bool videoIsLoaded);
    void FreezeRewarded(bool videoIsLoaded);
    RewardedPowerUpRequest VideoRequest(std::string placement, bool videoIsLoaded,
                                        std::function<void()> afterReward = {});
    Task<> IncrementRewardedVideosWatchedAndUpdateAcquisitionStates();
    std::function<void()> ShuffleCooldown() const;

    Wiring _parts;
    Ref<Ui::Canvas> _parentCanvas;
    Ref<Ui::CanvasGroup> _canvasGroup;
    PowerUpsRewardedVideoBehaviour _powerUpsRewardedVideoBehaviour;
    std::function<void()> _tutorialCallback;
    Routine _rewardedVideoRefresh;
    int _undosRemaining = 0;
    int _magnetsRemaining = 0;
    int _shufflesRemaining = 0;
    int _freezesRemaining = 0;
};

/// The band gets a `SafeArea` parent, which can also make room for the footer banner.
Ref<BottomHud> BuildBottomHud(Ui::Node canvas);

}
