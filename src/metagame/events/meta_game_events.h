#pragma once

#include "foundation/events/game_event.h"
#include "scenes/store/store_open_origin.h"

#include <functional>
#include <memory>

namespace Tumbletile
{

class LevelRuntimeData;
struct GenericModal;

using LevelRuntimeDataEvent = GameEvent<std::shared_ptr<LevelRuntimeData>>;
using GenericModalEvent = GameEvent<GenericModal>;
using StoreOpenOriginEvent = GameEvent<StoreOpenOrigin>;
using ActionBoolEvent = GameEventTwoVars<std::function<void()>, bool>;

/// The game events that `DuriRadiDurozavEventsManager` raises. They need no hub, so a template can bind to them:
///
///     Listen(root, MetaGameEvents::Get().openHomeScreen, panel, &HomeScreenPanel::EnablePanel);
struct MetaGameEvents
{
    static MetaGameEvents& Get();

    /// The opening animation is over and the countdown runs.
    LevelRuntimeDataEvent onLevelOpened;
    SimpleEvent onCloseLevel;
    SimpleEvent onClaimDailyGift;
    SimpleEvent openHomeScreen;
    /// With the chest's key.
    StringEvent openChestsPanel;
    GenericModalEvent onShowGenericModal;
    SimpleEvent onShowSettings;
    SimpleEvent onCloseSettings;
    SimpleEvent openWinningStreakActivationPopup;
    SimpleEvent openWinningStreakInfoPopup;
    StoreOpenOriginEvent openNeedMoreCoinsPopup;
    SimpleEvent onStarsScreenShowEvent;
    /// With whether the purchase succeeded.
    BoolEvent onProductPurchaseSucceedOrFailedPopup;
    ActionBoolEvent onActionProductPurchaseSucceedOrFailedPopup;
    SimpleEvent startCollectableHandlers;
    SimpleEvent stopCollectableHandlers;
};

}
