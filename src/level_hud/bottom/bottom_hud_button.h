/*
 * Declares the button that spends or buys one power-up, with its states and the ways of paying.
 * The wiring hands it finished scene objects, and the handlers link it to the stock, the coins and
 * the use of the power-up, so it keeps no amounts of its own. Create it, call `Initialize`, then
 * set a state; fixed updates run its cooldown.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

class LocalizedRichText;

namespace Ui
{
class Canvas;
}

enum class BottomHudButtonState
{
    Available = 1,
    Locked = 2,
    Tutorial = 4,
};

/// How the player gets a power-up.
enum class AcquisitionMethod
{
    Inventory,
    Coins,
    RewardedVideo,
};

/// Stock comes first, then coins, then a video. With none of them it is coins, so that a press opens the store.
AcquisitionMethod ChooseAcquisitionMethod(int owned, int coins, int price, bool mayOfferVideo);

/// One power-up's button, which shows and decides how the next use is paid for.
class BottomHudButton final : public Component
{
public:
    // The references are used without a null check, so each has to be set.
    struct Wiring
    {
        Ref<Ui::Button> button;
        Ref<Ui::CanvasGroup> canvasGroup;
        Ref<Ui::Canvas> canvas;

        Ref<SceneObject> lockedObjects;
        Ref<SceneObject> freeObjects;
        Ref<SceneObject> unlockedObjects;
        Ref<LocalizedRichText> unlockLevelText;

        Ref<SceneObject> inventoryAmountParent;
        Ref<Ui::Label> inventoryAmountText;
        Ref<Ui::Image> inventoryRemainingOutline;

        Ref<SceneObject> coinsParent;
        Ref<Ui::Label> coinsAmountText;
        int coinsPurchaseValue;

        Ref<SceneObject> rewardedVideoParent;
        Ref<Ui::Image> rewardedAvailableImage;
        Sprite rewardedAvailableSprite;
        Sprite rewardedNotAvailableSprite;
        Ref<Ui::Image> spinnerImage;

        Ref<SceneObject> cooldownParent;
        Ref<Ui::Image> cooldownImage;
        // Counted down by `Time::FixedDelta`, so it is in the same unit.
        float cooldown;
    };

    // Each has to be callable, as an empty `std::function` throws when called. The getters are
    // asked again at every pick, so they must give current values.
    struct Handlers
    {
        std::function<void()> onUsePowerUpFromInventory;
        std::function<void()> onUsePowerUpWithCoins;
        std::function<void(bool videoIsLoaded)> onUsePowerUpFromRewarded;
        std::function<int()> getInventoryAmount;
        std::function<int()> getCoinsAmount;
        std::function<bool()> haveNotReachedRewardedVideoLimit;
    };

    static constexpr const char* UnlockLevelKey = "vq_power_up_unlock_level";
    static constexpr const char* UnlockLevelFallback = "Level {0}";

    explicit BottomHudButton(Wiring wiring) : _parts(std::move(wiring)) {}

    void Initialize(Handlers handlers, int unlockLevel, Color inventoryRemainingOutlineColor);

    BottomHudButtonState State() const { return _state; }
    void SetButtonState(BottomHudButtonState state);
    // For an available button this also picks the payment anew.
    void RefreshButtonState() { SetButtonState(_state); }
    // Switches the canvas group, which is separate from the block that a cooldown or a video
    // search puts on the button itself.
    void SetInteractable(bool interactable);

    /// Decides anew, unless the button is cooling down.
    void SwitchAcquisitionMethod();
    void StartCooldown();
    int CoinsPurchaseValue() const { return _parts.coinsPurchaseValue; }

    void OnFixedUpdate() override;

private:
    void OnPressed();
    void OnRewardedPressed();
    void ShowPayment(std::optional<AcquisitionMethod> method);
    void StartRewardedSpinner();
    void StopRewardedSpinner();
    void StopListeningToSearch();
    void StartWaitingForRewarded();
    Task<> WaitForRewarded();

    Wiring _parts;
    Handlers _handlers;
    BottomHudButtonState _state = BottomHudButtonState::Locked;
    // Kept up to date only while the button is available and not cooling down.
    AcquisitionMethod _method = AcquisitionMethod::Inventory;
    int _unlockLevel = 0;
    bool _onCooldown = false;
    float _cooldownRemaining = 0;
    Tween _spinnerTween;
    // The one wait for a video to load, stopped before each new pick.
    Routine _rewardedWait;
};

}
