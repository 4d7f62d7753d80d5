/*
 * Runs the row of power-up buttons under the board. `OnCreate` wires each button to handlers that
 * spend from the inventory, pay with coins or show a video, and locks them all; `OnLevelOpening`
 * then decides which ones open up. The handlers pass the use on to `DataManager`, while the hud
 * keeps the button states, the count of videos watched and a callback for the running tutorial. A
 * video that pays out starts a routine that refreshes the buttons, and changes in the amounts
 * owned can make a button punch.
 */
#include "level_hud/bottom/bottom_hud.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/layout_extensions.h"
#include "level_hud/hud_canvas.h"
#include "level_hud/tutorial/tutorial_data.h"
#include "level_hud/video_search.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/goods/unlock_properties.h"
#include "metagame/hub/data_manager.h"
#include "platform/native/native.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/pile_2d/gameplay_configuration.h"
#include "ui_toolkit/safe_area/device_notch_utility.h"

#include <utility>

namespace Tumbletile
{

namespace
{

constexpr float ScaleUpDuration = 0.1f;
constexpr int PhonePadding = 0;
constexpr int TabletPadding = 200;
constexpr float IpadProReferenceAspect = 0.75f;
constexpr float MiniIpadBottomHudOffset = 19;

/// None without the meta-game, as in the level tools' tester.
int Owned(const char* itemKey)
{
    const auto data = DataManager::Get();
    return data ? data->GetInventoryAmountOf(itemKey) : 0;
}

bool CanUndo()
{
    return GameplayManager::Get()->HaveAvailableUndoMoves();
}

// The inset is full on wide screens and otherwise shrinks as the width grows. At or below the wide
// aspect, a screen 1200 pixels wide gets 640 * 200 / 1200 = 106, with the fraction dropped.
int AndroidTabletInset()
{
    constexpr float WideAspect = 0.625f;
    constexpr int ReferenceWidth = 640;
    return Screen::Aspect() > WideAspect ? TabletPadding : ReferenceWidth * TabletPadding / Screen::Width();
}

Ref<BottomHudButton> WithState(const Ref<BottomHudButton>& button, BottomHudButtonState state)
{
    button->SetButtonState(state);
    return button;
}

}

void BottomHud::OnCreate()
{
    _parentCanvas = Owner()->GetInParent<Ui::Canvas>();
    // The whole canvas, with the pause button.
    _canvasGroup = _parentCanvas->Owner()->GetOrAdd<Ui::CanvasGroup>();
    // Needs the canvas group fetched just above. The hud stays hidden until `SetShown(true)`.
    SetShown(false);
    SetupPowerUps();
    _parts.pauseButton->OnClick.Add([] { DataManager::Get()->PauseGame(); });
    FitButtonRowToDevice();
    // Comes after `SetupPowerUps`, so the buttons already have their handlers and unlock levels
    // when they get a first state. `OnLevelOpening` replaces it.
    SetAllButtonsState(BottomHudButtonState::Locked);
    DuriRadiDurozavEventsManager::Get()->OnInventoryChanged.Add(this, &BottomHud::OnInventoryChanged);
}

void BottomHud::OnStart()
{
    // The layout is settled first, so that listeners are told of the container where it will
    // really stand.
    Ui::Layout::Flush();
    AnnouncePosition();
}

// The order is a contract with `SetupPowerUps`, which unpacks the entries by position as undo,
// magnet, shuffle and freeze. The numbers in the keys follow another order: undo goes with the
// second key, and the magnet, on `hintButton`, with the first.
std::array<BottomHud::PowerUp, 4> BottomHud::PowerUps() const
{
    return {{
        {_parts.undoButton, ConstantsDEZ::POWERUP2_KEY},
        {_parts.hintButton, ConstantsDEZ::POWERUP1_KEY},
        {_parts.shuffleButton, ConstantsDEZ::POWERUP3_KEY},
        {_parts.freezeButton, ConstantsDEZ::FREEZE_KEY},
    }};
}

void BottomHud::SetupPowerUps()
{
    const auto [undo, magnet, shuffle, freeze] = PowerUps();
    _undosRemaining = Owned(undo.itemKey);
    _magnetsRemaining = Owned(magnet.itemKey);
    _shufflesRemaining = Owned(shuffle.itemKey);
    _freezesRemaining = Owned(freeze.itemKey);
    Connect(undo, &BottomHud::UndoInventory, &BottomHud::UndoCoins, &BottomHud::UndoRewarded);
    Connect(magnet, &BottomHud::MagnetInventory, &BottomHud::MagnetCoins, &BottomHud::MagnetRewarded);
    Connect(shuffle, &BottomHud::ShuffleInventory, &BottomHud::ShuffleCoins, &BottomHud::ShuffleRewarded);
    Connect(freeze, &BottomHud::FreezeInventory, &BottomHud::FreezeCoins, &BottomHud::FreezeRewarded);
}

void BottomHud::Connect(const PowerUp& powerUp, void (BottomHud::*fromInventory)(), void (BottomHud::*withCoins)(),
                        void (BottomHud::*withVideo)(bool))
{
    // The handlers hold a bare `this`, so the buttons must not call them once the hud is gone. The
    // amounts are looked up afresh at each call instead of being captured, and the video handler
    // still takes its flag from the button.
    BottomHudButton::Handlers handlers{
        .onUsePowerUpFromInventory = std::bind_front(fromInventory, this),
        .onUsePowerUpWithCoins = std::bind_front(withCoins, this),
        .onUsePowerUpFromRewarded = std::bind_front(withVideo, this),
        .getInventoryAmount = [key = powerUp.itemKey] { return Owned(key); },
        .getCoinsAmount = [] { return Owned(ConstantsDEZ::COINS_KEY); },
        .haveNotReachedRewardedVideoLimit =
            [this] { return _powerUpsRewardedVideoBehaviour.HaveNotReachedRewardedVideoLimit(); },
    };
    powerUp.button->Initialize(std::move(handlers),
                               GameConfiguration::Get().unlockProperties->GetUnlockLevel(powerUp.itemKey),
                               GameplayConfiguration::Get().powerupInventoryCountBackgroundColor);
}

void BottomHud::FitButtonRowToDevice()
{
    const auto& row = _parts.buttonsLayoutGroup;
    // Phones get no inset. The value for tablets stands only off iOS, where the block below works
    // out its own.
    int inset = Native::IsTablet() ? AndroidTabletInset() : PhonePadding;
    if (Native::IsTablet() && Native::IsIos())
    {
        const float factor = Screen::Aspect() / IpadProReferenceAspect;
        // At the reference aspect of 0.75 the factor is 1 and the inset 200. At 0.7 the factor is
        // about 0.933, which gives 186 after truncation.
        inset = static_cast<int>(factor * TabletPadding);
        // Spacing and position are changed relative to their present values, so a second run would
        // add up. `OnCreate` calls this once.
        row->SetSpacing(row->Spacing() * factor);
        if (!DeviceNotchUtility::HasBottomNotch())
            _parts.container->SetAnchoredPosition(_parts.container->AnchoredPosition() +
                                                  Vector2(0, MiniIpadBottomHudOffset));
    }
    Ui::Insets padding = row->Padding();
    padding.left = padding.right = static_cast<float>(inset);
    row->SetPadding(padding);
}

void BottomHud::AnnouncePosition() const
{
    MahjongEventsManager::Get()->OnBottomHudPositionSet(_parts.container->Owner());
}

Task<> BottomHud::DelayedBottomHudPositionSetRoutine()
{
    // By the end of the frame, changes made earlier in it have had their chance to move the
    // container.
    co_await EndOfFrame();
    AnnouncePosition();
}

Vector3 BottomHud::BoundPos() const
{
    return GetWorldPosition(*_parts.bottomHudBound, RectTransformWorldPos::Top);
}

Vector3 BottomHud::GetUndoButtonWorldLeftEdgeWithOffset(const Ref<Camera>& gameCamera) const
{
    constexpr int PointsOffset = 12;
    const auto& button = Ui::RectTransform::Of(*_parts.undoButton->Owner());
    return GetWorldPosition(button, RectTransformWorldPos::Left, gameCamera, PointsOffset);
}

Vector2 BottomHud::GetContainerCanvasRelatedPosition() const
{
    return PointWithin(_parentCanvas->Transform(), _parts.container->Owner());
}

void BottomHud::SetCanvasHighlight(bool highlight)
{
    SetHudCanvasHighlight(*_parentCanvas, highlight);
}

void BottomHud::OnLevelOpening(int levelIndex)
{
    // The limit on rewarded videos thus counts from each opening of a level, replays included.
    _powerUpsRewardedVideoBehaviour.ResetRewardedVideosWatched();
    const auto data = DataManager::Get();
    // With a global index of 5, level 3 is a replay and opens all buttons even if the tutorial is
    // unfinished, while level 5 does so only when the tutorial is completed.
    const bool isReplay = levelIndex < data->GlobalLevelIndex();
    SwitchMode(isReplay || data->GetTutorialData().IsTutorialCompleted() ? AllUnlocked : levelIndex);
}

void BottomHud::SetShown(bool shown)
{
    SetGroupShown(*_canvasGroup, shown);
}

// `AllUnlocked` is a marker and not a level. Any other index has the same effect whatever its
// value: what opens depends on the tutorial's steps.
void BottomHud::SwitchMode(int levelIndex)
{
    if (levelIndex == AllUnlocked)
    {
        // Ends a wait left over from an earlier video, which would otherwise refresh the buttons
        // later on.
        _rewardedVideoRefresh.Stop();
        SetAllButtonsState(BottomHudButtonState::Available);
        return;
    }
    // Locking comes first, because `UnlockTaughtButtons` only opens buttons and never closes one.
    SetAllButtonsState(BottomHudButtonState::Locked);
    UnlockTaughtButtons();
}

void BottomHud::SetAllButtonsState(BottomHudButtonState state)
{
    for (const PowerUp& powerUp : PowerUps())
        powerUp.button->SetButtonState(state);
}

void BottomHud::UnlockTaughtButtons()
{
    for (const PowerUp& powerUp : PowerUps())
    {
        if (DataManager::Get()->GetTutorialData().IsStepCompletedOrExceedsConfiguredLevel({powerUp.itemKey}))
            powerUp.button->SetButtonState(BottomHudButtonState::Available);
    }
}

// Used just before a video is shown. `RefreshButtonStates` follows on both ways out, the reward
// and the cancelled ad.
void BottomHud::SetButtonsNonInteractable()
{
    for (const PowerUp& powerUp : PowerUps())
        powerUp.button->SetInteractable(false);
}

void BottomHud::RefreshButtonStates()
{
    for (const PowerUp& powerUp : PowerUps())
        powerUp.button->RefreshButtonState();
}

void BottomHud::SetPauseButtonState(bool interactable)
{
    _parts.pauseButton->SetInteractable(interactable);
}

Ref<BottomHudButton> BottomHud::SetMagnetState(BottomHudButtonState state)
{
    return WithState(_parts.hintButton, state);
}

Ref<BottomHudButton> BottomHud::SetUndoState(BottomHudButtonState state)
{
    return WithState(_parts.undoButton, state);
}

Ref<BottomHudButton> BottomHud::SetShuffleState(BottomHudButtonState state)
{
    return WithState(_parts.shuffleButton, state);
}

Ref<BottomHudButton> BottomHud::SetFreezeState(BottomHudButtonState state)
{
    return WithState(_parts.freezeButton, state);
}

void BottomHud::OnInventoryChanged(Ref<GameInventoryItem> item)
{
    // Other items, and coins that change outside a running level, do not open buttons here.
    if (DataManager::Get()->LevelIsActive() && item->itemKey == ConstantsDEZ::COINS_KEY)
        UnlockTaughtButtons();
}

void BottomHud::OnAmountChanged(const Ref<BottomHudButton>& button, int& known, int amount)
{
    // The new amount is stored whichever branch follows. Going from 2 to 3 punches the button;
    // going from 3 to 2, or staying at 3, switches its acquisition method at once.
    if (amount > std::exchange(known, amount))
        PunchScaleReward(button);
    else
        button->SwitchAcquisitionMethod();
}

void BottomHud::PunchScaleReward(const Ref<BottomHudButton>& button)
{
    // The method switches at the peak of the punch, between growing and shrinking, so a gain ends
    // in the same call as a loss, only later. Unscaled time lets it play while the game's time is
    // stopped.
    Sequence::Create(button)
        .Append(Tweens::Scale(button->Owner(), 1.1f, ScaleUpDuration))
        .AppendCallback([button] { button->SwitchAcquisitionMethod(); })
        .Append(Tweens::Scale(button->Owner(), 1, ScaleUpDuration))
        .SetUnscaled();
}

void BottomHud::InvokeTutorialCallback()
{
    // Taken first, since it may start the next tutorial, which sets its own.
    if (const auto callback = std::exchange(_tutorialCallback, {}))
    {
        Debug::LogWarning("InvokeTutorialCallback for the power-up being taught");
        callback();
    }
}

void BottomHud::MagnetInventory()
{
    InvokeTutorialCallback();
    DataManager::Get()->UsePowerUp1();
}

void BottomHud::UndoInventory()
{
    InvokeTutorialCallback();
    // With undos in stock but no move to take back, nothing is used. At a count of zero the
    // request goes through regardless. The tutorial's callback has run by then in either case.
    if (CanUndo() || _undosRemaining == 0)
        DataManager::Get()->UsePowerUp2();
}

void BottomHud::ShuffleInventory()
{
    InvokeTutorialCallback();
    // The cooldown is handed over as a callback and not started here, so the button does not begin
    // cooling merely because it was pressed.
    DataManager::Get()->UsePowerUp3(ShuffleCooldown());
}

void BottomHud::FreezeInventory()
{
    InvokeTutorialCallback();
    DataManager::Get()->UseFreezePowerUp();
}

void BottomHud::MagnetCoins()
{
    DataManager::Get()->UsePowerUp1WithCoins(_parts.hintButton->CoinsPurchaseValue());
}

void BottomHud::UndoCoins()
{
    // Checked before paying, so that no coins go on an undo that has no move to take back.
    // `UndoRewarded` guards the video in the same way.
    if (CanUndo())
        DataManager::Get()->UsePowerUp2WithCoins(_parts.undoButton->CoinsPurchaseValue());
}

void BottomHud::ShuffleCoins()
{
    DataManager::Get()->UsePowerUp3WithCoins(_parts.shuffleButton->CoinsPurchaseValue(), ShuffleCooldown());
}

void BottomHud::FreezeCoins()
{
    DataManager::Get()->UseFreezePowerUpWithCoins(_parts.freezeButton->CoinsPurchaseValue());
}

void BottomHud::MagnetRewarded(bool videoIsLoaded)
{
    DataManager::Get()->UsePowerUp1WithRewardedVideo(VideoRequest("powerup_magnet", videoIsLoaded));
}

void BottomHud::UndoRewarded(bool videoIsLoaded)
{
    if (CanUndo())
        DataManager::Get()->UserPowerUp2WithRewardedVideo(VideoRequest("powerup_undo", videoIsLoaded));
}

void BottomHud::ShuffleRewarded(bool videoIsLoaded)
{
    DataManager::Get()->UsePowerUp3WithRewardedVideo(VideoRequest("powerup_shuffle", videoIsLoaded, ShuffleCooldown()));
}

void BottomHud::FreezeRewarded(bool videoIsLoaded)
{
    DataManager::Get()->UseFreezePowerUpWithRewardedVideo(VideoRequest("powerup_freeze", videoIsLoaded));
}

std::function<void()> BottomHud::ShuffleCooldown() const
{
    // Captures the button alone, so the callback does not depend on the hud.
    return [button = _parts.shuffleButton] { button->StartCooldown(); };
}

RewardedPowerUpRequest BottomHud::VideoRequest(std::string placement, bool videoIsLoaded,
                                               std::function<void()> afterReward)
{
    const Ref<BottomHud> hud = this;
    const auto reward = [hud, afterReward] {
        // The handle is kept so that `SwitchMode` can stop the routine.
        hud->_rewardedVideoRefresh = hud->StartRoutine(hud->IncrementRewardedVideosWatchedAndUpdateAcquisitionStates());
        // Empty except for the shuffle, and calling an empty `std::function` throws.
        if (afterReward)
            afterReward();
    };
    return {
        .origin = std::move(placement),
        .onRewardUser = reward,
        .onAdCancelled = [hud] { hud->RefreshButtonStates(); },
        .onPreShowRewarded = [hud] { hud->SetButtonsNonInteractable(); },
        .showWaitPopupIfRewardUnavailable = !videoIsLoaded,
    };
}

Task<> BottomHud::IncrementRewardedVideosWatchedAndUpdateAcquisitionStates()
{
    constexpr double SecondsForNextVideo = 2;
    _powerUpsRewardedVideoBehaviour.IncrementRewardedVideosWatched();
    // The first refresh shows the new count against the limit right away. The second comes when
    // another video has loaded, or after two seconds if none has, so the buttons do not wait for
    // it endlessly.
    RefreshButtonStates();
    co_await WaitUntilOrTimeout(IsRewardedVideoLoaded, SecondsForNextVideo);
    RefreshButtonStates();
}

}
