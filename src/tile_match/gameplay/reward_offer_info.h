/*
 * Bundles a reward offer with its callbacks in one value that a game event can carry to its
 * listeners. Every member has a default, so a sender fills in just what its offer needs.
 */
#pragma once

#include "engine/render/sprite.h"
#include "foundation/events/game_event_listener.h"

namespace Tumbletile
{

/// Power-ups offered as a reward, and what follows the player's answer.
struct RewardOfferInfo
{
    enum class OfferType
    {
        Booster,
        Streak,
        Journey,
    };

    bool instant = false;
    OfferType offerType = OfferType::Booster;
    int undoOfferCount = 0;
    int hintOfferCount = 0;
    int shuffleOfferCount = 0;
    std::string offerTitle = {};
    Sprite offerIcon = {};
    int chestIndex = 0;
    // The callbacks start out empty, and calling an empty `std::function` throws, so test each one
    // before use.
    std::function<void()> onClickClaim = {};
    std::function<void()> onClickClose = {};
    std::function<void()> onClosePanelClaimed = {};
    std::function<void()> onClosePanelUnclaimed = {};
};

using RewardOfferGameEvent = GameEvent<RewardOfferInfo>;
using RewardOfferGameEventListener = GameEventListener<RewardOfferInfo>;

}
