/*
 * Copies remote values over the game configuration and the shared value assets, key by key. The
 * component waits until the remote config is ready, subscribes to later fetches and runs a first
 * pass itself. A pass takes the general keys, the feature keys and, in an IAP edition only, the
 * IAP keys, and then raises its event. Most keys go through `Overlay`, which gives the value to a
 * callback and catches what that throws, so that one malformed value does not keep the later keys
 * from being written.
 */
#include "metagame/config/dez_configs_updater.h"

#include "app_core/backend/remote_config.h"
#include "challenges/core/base_challenge_properties.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/handled_exception.h"
#include "metagame/community/live_request_system_properties.h"
#include "metagame/config/game_configuration.h"
#include "metagame/config/value_assets.h"
#include "scenes/results/a_goal_reached_behaviour.h"
#include "store/no_ads/no_ads_sale_items.h"

#include <utility>

namespace Tumbletile
{

namespace
{

using Device::ConfigValue;
using ChallengeLink = AssetLink<BaseChallengeProperties>;

/// A member that the remote value leaves out keeps the wheel on, from level 12.
struct FortuneWheelRcData
{
    bool enabled = true;
    int activationLevel = 12;

    void Fields(JsonFields& field)
    {
        field("Enabled", enabled);
        field("ActivationLevel", activationLevel);
    }
};

struct NoAdsProductIds
{
    std::string noAdsProductId;
    std::string noAdsWithCoinsProductId;

    void Fields(JsonFields& field)
    {
        field.Required("NoAdsProductId", noAdsProductId);
        field.Required("NoAdsWithCoinsProductId", noAdsWithCoinsProductId);
    }
};

// How loudly `Overlay` tells of a key without a value: as a handled exception, or as a plain error
// line.
enum class IfAbsent
{
    Report,
    Log,
};

/// Hands a key's value to `apply`. A value that is absent or of the wrong form is reported and changes nothing.
void Overlay(const std::string& key, const std::function<void(const ConfigValue&)>& apply,
             IfAbsent ifAbsent = IfAbsent::Report)
{
    const ConfigValue value = RemoteConfig::Instance().GetValue(key);
    if (value.source == Device::ValueSource::StaticValue)
    {
        const std::string message = "RC value requested for key: " + key + " and no value found in the defaults.";
        if (ifAbsent == IfAbsent::Log)
            Debug::LogError(message);
        else
            Debug::LogHandledException(HandledException(Exception(message)));
        return;
    }

    try
    {
        // The callbacks convert the text themselves, so the call must stand inside the try for a
        // malformed value to be caught.
        apply(value);
    }
    catch (const Exception& error)
    {
        Debug::LogHandledException(HandledException(error, "The remote value of " + key + " cannot be used"));
    }
}

void OverlayNumber(const std::string& key, const std::function<void(int)>& apply)
{
    Overlay(key, [&](const ConfigValue& value) {
        const std::int64_t number = value.LongValue();
        // A number such as 3000000000 fits the 64 bits read but not an int. Throwing here lets
        // `Overlay` report it and leaves the old setting, where a bare cast would store a
        // different number.
        if (!std::in_range<int>(number))
            throw OverflowException(value.text + " is too large");
        apply(static_cast<int>(number));
    });
}

/// For a value that makes no sense unless it is positive. Zero means that there is nothing to change.
void OverlayPositive(const std::string& key, const std::function<void(int)>& apply)
{
    // -5 throws and is reported by `Overlay`, 0 leaves the old value without a word, and 30 is
    // applied.
    OverlayNumber(key, [&](int number) {
        if (number < 0)
            throw ArgumentOutOfRangeException(Format("{0} is negative", number));
        if (number > 0)
            apply(number);
    });
}

/// A challenge that the edition lacks is passed over.
void OverlayMinimumLevel(const std::string& key, std::initializer_list<ChallengeLink> challenges)
{
    OverlayNumber(key, [&](int level) {
        for (const ChallengeLink& properties : challenges)
        {
            if (properties)
                properties->minimumLevel = level;
        }
    });
}

void OverlayFortuneWheel(const ChallengeLink& properties, const ConfigValue& value)
{
    // Catches its own errors, so a malformed wheel value ends as an error line here and does not
    // reach the handler in `Overlay`, which would log a handled exception.
    try
    {
        const auto wheel = FromJsonText<std::optional<FortuneWheelRcData>>(value.text);
        if (wheel && properties)
        {
            properties->isEnabled = wheel->enabled;
            properties->minimumLevel = wheel->activationLevel;
        }
    }
    catch (const Exception& error)
    {
        Debug::LogError("Error while parsing FortuneWheelRcData: " + error.Message());
    }
}

void OverlayNoAdsProducts(const AssetLink<NoAdsSaleItems>& items, const ConfigValue& value)
{
    // Both ids are parsed before either is written, so a value that fails to parse leaves both
    // products as they were.
    const auto ids = FromJsonText<NoAdsProductIds>(value.text);
    Debug::Log(Format("No ads products: {0}, {1}", ids.noAdsProductId, ids.noAdsWithCoinsProductId));
    if (!items)
        return;
    items->noAd.productId = ids.noAdsProductId;
    items->noAdWithCoins.productId = ids.noAdsWithCoinsProductId;
}

void OverlayGeneralKeys(GameConfiguration& game)
{
    // The struct is replaced whole. A level that the remote value leaves out becomes the struct's
    // own default, such as 6 for banners, and not the level from the edition's file.
    if (const auto levels = RemoteConfig::Instance().Deserialize<AdsStartingLevelConfigs>("DEZ_ads_starting_level"))
        game.adsStartingLevelConfigs = *levels;
    OverlayPositive("DEZ_time_multiplier",
                    [](int factor) { ValueAssets::TimeMultiplier().floatValue = static_cast<float>(factor); });
    OverlayNumber("iap_cat_level_limit", [](int level) { ValueAssets::IapCatLevelLimit().intValue = level; });
    Overlay("DEZ_enable_all_sale_modes",
            [](const ConfigValue& value) { ValueAssets::EnableAllSaleModes().boolValue = value.BooleanValue(); });
}

void OverlayFeatureKeys(GameConfiguration& game)
{
    OverlayMinimumLevel("DEZ_endless_sale_activation_level", {game.endlessSaleProperties});
    OverlayMinimumLevel("DEZ_gem_activation_level", {game.gemProperties});
    OverlayMinimumLevel("DEZ_pick_one_sale_activation_Level", {game.pickOneSaleProperties});
    OverlayMinimumLevel("DEZ_puzzle_sale_activation_level", {game.puzzleSaleProperties});
    OverlayMinimumLevel("DEZ_tournament_activation_level", {game.tournamentProperties});

    const auto setDoubling = [&](const ConfigValue& value) {
        if (game.doubleRewardsConfiguration)
            game.doubleRewardsConfiguration->enabled = value.BooleanValue();
    };
    Overlay("DEZ_double_coins", setDoubling, IfAbsent::Log);
    Overlay("DEZ_goal_reached_config", [&](const ConfigValue& value) {
        if (game.goalReachedBehaviour)
            game.goalReachedBehaviour->GoalReachedConfig().boolValue = value.BooleanValue();
    });
    Overlay("DEZ_renovate", [&](const ConfigValue& value) {
        // An empty text is not valid JSON, so it is taken as an empty list without parsing. An
        // empty list, whichever way it arises, leaves the present events in place.
        const auto events =
            value.text.empty() ? std::vector<std::string>() : FromJsonText<std::vector<std::string>>(value.text);
        // The link is typed as the challenges' common base, so the cast finds out whether these
        // properties accept a remote list. It gives null where the edition has no such properties,
        // and then nothing is written.
        const auto renovate = dynamic_cast<IRemoteEventList*>(game.renovateProperties.Get().Get());
        if (renovate && !events.empty())
            renovate->UpdateNormalEventsFromRemoteConfig(events);
    });
    // One remote number sets the minimum level of both challenges.
    OverlayMinimumLevel("DEZ_renovate_jigsaw_activation_level", {game.renovateProperties, game.jigsawProperties});
    Overlay("DEZ_fortune_wheel", std::bind_front(OverlayFortuneWheel, game.fortuneWheelProperties), IfAbsent::Log);
}

void OverlayIapKeys(GameConfiguration& game)
{
    const IRemoteConfig& remote = RemoteConfig::Instance();
    OverlayPositive("DEZ_lives_regeneration_interval",
                    [](int minutes) { ValueAssets::LivesRegenerationMinutes().intValue = minutes; });

    const auto videos = remote.Deserialize<ReviveRewardedVideoConfig>("DEZ_revive_rewarded_video");
    // Null unless the edition uses the revive kind of configuration, in which case the remote
    // value is ignored. The assignment below changes the object in place, so that everyone who
    // shares the pointer sees the new limits.
    const auto configured = std::dynamic_pointer_cast<ReviveRewardedVideoConfig>(game.rewardedVideoConfig);
    if (videos && configured)
        *configured = *videos;

    Overlay("DEZ_no_ads_products", std::bind_front(OverlayNoAdsProducts, game.noAdsSaleItems));

    // The value is read into an object of its own, whose `Fields` throws on hours outside 0 to
    // 8760. Only then are the two counts copied, so the linked asset never holds a rejected one.
    // Both the result and the pointer inside it can be empty, hence the two tests.
    if (const auto pace = remote.Deserialize<std::shared_ptr<LiveRequestSystemProperties>>("DEZ_lives_request_config");
        pace && *pace && game.liveRequestProperties)
    {
        game.liveRequestProperties->HoursTillNextUserRequest = (*pace)->HoursTillNextUserRequest;
        game.liveRequestProperties->RequestLifeTimeHours = (*pace)->RequestLifeTimeHours;
    }
}

}

void DEZConfigsUpdater::OnAwake()
{
    StartRoutine(FollowRemoteConfig());
}

Task<> DEZConfigsUpdater::FollowRemoteConfig()
{
    co_await RemoteConfig::Instance().IsReadyAsync();
    RemoteConfig::Instance().OnConfigFetched.Add(this, &DEZConfigsUpdater::OnConfigFetched);
    // The first pass is called directly, so that the values at hand are written even if no fetch
    // follows.
    OnConfigFetched();
}

// Nothing is reset before a pass. A key that has no value this time keeps what an earlier pass
// wrote, not what the game shipped with.
void DEZConfigsUpdater::OnConfigFetched()
{
    GameConfiguration& game = GameConfiguration::Get();
    OverlayGeneralKeys(game);
    OverlayFeatureKeys(game);
    if (game.monetizationStrategy == MonetizationStrategy::IAP)
        OverlayIapKeys(game);
    // Counted before the event, so that a listener that asks `HasWritten` during the very first
    // pass is told true.
    ++_passes;
    OnRemoteConfigUpdated.Invoke();
}

}
