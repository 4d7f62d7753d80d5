/*
 * Gathers what the analytics events need when a level starts or ends, and sends them through the
 * analytics controller. Sending may happen later than the call, so some values are captured at
 * once and others are read from the hub when the event goes out. The level record is captured too,
 * so an event still describes its own level if the hub has moved on to another.
 */
#include "metagame/hub/level_analytics.h"

#include "analytics/api/dez_analytics_controller.h"
#include "analytics/api/firebase_custom_keys.h"
#include "analytics/api/level_events.h"
#include "app_core/events/event_manager.h"
#include "metagame/config/game_configuration.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/hub/data_manager.h"
#include "metagame/level/a_gameplay_manager.h"
#include "metagame/level/level_runtime_data.h"

namespace Tumbletile::LevelAnalytics
{

namespace
{

using namespace ConstantsDEZ;

constexpr const char* DefaultMode = "Default";

/// Empty in an edition that has neither.
std::optional<Analytics::LivesAndBoosters> PresentLivesAndBoosters(const DataManager& hub)
{
    // The events then carry no lives or boosters at all, rather than zeros.
    if (GameConfiguration::Get().monetizationStrategy != MonetizationStrategy::IAP)
        return std::nullopt;
    return Analytics::LivesAndBoosters{
        .currentLives = hub.LivesCount(),
        .booster1Used = GameInventoryItem::WithKey(BOOSTER1_KEY)->Active(),
        .booster1Remaining = hub.GetInventoryAmountOf(BOOSTER1_KEY),
        .booster2Used = GameInventoryItem::WithKey(BOOSTER2_KEY)->Active(),
        .booster2Remaining = hub.GetInventoryAmountOf(BOOSTER2_KEY),
    };
}

// Runs when the event is sent. The booster values are those captured at the call, but the lives
// are read again here; the goods come by value so that this copy can be changed.
void SendStart(DataManager& hub, const LevelRuntimeData& level, std::optional<Analytics::LivesAndBoosters> goods)
{
    if (goods)
        goods->currentLives = hub.LivesCount();
    const Analytics::LevelStart start = {
        .attemptNumber = hub.GetLevelAttemptData().AttemptNumber(),
        .crownCrush = hub.GetCurrentWinningStreak(),
        .livesAndBoosters = goods,
        .extraParameters = AGameplayManager::Get()->GetOpenLevelExtraParameters(),
    };
    Analytics::SendLevelStartEvent(level, start);
}

// Runs when the event is sent. Coins, power-ups and the attempt number are read at that moment,
// while lives and boosters stay as they were captured, including the life already deducted for a
// quit.
void SendEnd(DataManager& hub, const LevelRuntimeData& level, const std::string& endReason,
             const std::optional<Analytics::LivesAndBoosters>& goods)
{
    const auto amountOf = [&](const char* key) { return hub.GetInventoryAmountOf(key); };
    const Analytics::LevelEnd end = {
        .attemptNumber = hub.GetLevelAttemptData().AttemptNumber(),
        .endReason = endReason,
        .coinsRemaining = amountOf(COINS_KEY),
        .powerUpsRemaining = {amountOf(POWERUP1_KEY), amountOf(POWERUP2_KEY), amountOf(POWERUP3_KEY),
                              amountOf(FREEZE_KEY)},
        .livesAndBoosters = goods,
        .extraParameters = AGameplayManager::Get()->GetLevelEndExtraParameters(),
    };
    Analytics::SendLevelEndEvent(level, end);
}

}

void SendStartLevelAnalyticEvent(DataManager& hub)
{
    const auto level = hub.CurrentLevelRuntimeData();
    FirebaseCustomKeys::SetGlobalLevelIndexValue(ToText(level->globalLevelIndex));
    FirebaseCustomKeys::SetRefLevelIndexValue(ToText(level->LevelIndexInProgression()));
    EventManager::Instance().EmitGameRoundStarted(DefaultMode);

    // Captured now, so that a later change to the chosen boosters does not alter this event.
    const auto goods = PresentLivesAndBoosters(hub);
    DEZAnalyticsController::SendEvent([owner = Ref(&hub), level, goods] { SendStart(*owner, *level, goods); });
}

void SendLevelEndAnalyticEvent(DataManager& hub, const std::string& endReason)
{
    const auto level = hub.CurrentLevelRuntimeData();
    auto goods = PresentLivesAndBoosters(hub);
    // Giving up is about to take a life.
    if (goods && endReason == QuitString)
        --goods->currentLives;

    EventManager::Instance().EmitGameRoundFinished(DefaultMode, level->stars);
    EventManager::Instance().EmitGameEnded();
    DEZAnalyticsController::SendEvent(
        [owner = Ref(&hub), level, endReason, goods] { SendEnd(*owner, *level, endReason, goods); });
}

}
