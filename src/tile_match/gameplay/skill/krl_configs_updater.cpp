/*
 * Waits until the remote configuration is ready, then copies its difficulty settings into the
 * game's assets, and does so again after each fetch. The settings are independent of each other: a
 * missing one leaves its asset unchanged and the next is still applied.
 */
#include "tile_match/gameplay/skill/krl_configs_updater.h"

#include "app_core/backend/remote_config.h"
#include "foundation/logging/debug.h"
#include "tile_match/gameplay/skill/difficulty_multiplier.h"
#include "tile_match/gameplay/skill/gameplay_multipliers_configs.h"
#include "tile_match/gameplay/skill/skill_categories_updater.h"
#include "tile_match/gameplay/skill/skill_categorization.h"
#include "tile_match/pile_2d/safeguard_configuration.h"

namespace Tumbletile
{

void KRLConfigsUpdater::OnStart()
{
    StartRoutine(ApplyWhenReady());
}

Task<> KRLConfigsUpdater::ApplyWhenReady()
{
    IRemoteConfig& remote = RemoteConfig::Instance();
    co_await remote.IsReadyAsync();
    // The first pass doesn't wait for a fetch event, since the configuration is already ready
    // here.
    Apply();
    remote.OnConfigFetched.Add(this, &KRLConfigsUpdater::Apply);
}

void KRLConfigsUpdater::Apply()
{
    const IRemoteConfig& remote = RemoteConfig::Instance();
    // The cast limits the assignment to the multipliers, leaving the rest of the asset object
    // alone.
    if (const auto multipliers = remote.Deserialize<GameplayMultipliers>(GameplayMultipliersRcKey))
        static_cast<GameplayMultipliers&>(*_assets.gameplayMultipliers) = *multipliers;
    ApplySkillGroups();
    if (auto safeguards = remote.Deserialize<std::vector<Safeguard>>(SafeguardRcKey))
        _assets.safeguardConfiguration->UpdateListWithSafeguards(std::move(*safeguards));
    ApplyDifficultyMultiplier();
}

void KRLConfigsUpdater::ApplySkillGroups()
{
    auto groups =
        RemoteConfig::Instance().Deserialize<std::vector<PwxSkillCategoryRemoteConfig>>(SkillCategorizationRcKey);
    // An empty list counts as a missing one; otherwise the updater would log an error for each of
    // the game's groups.
    if (!groups || groups->empty())
        return;
    const SkillCategoriesUpdater updater = {std::move(*groups)};
    // Goes through the game's own groups, so a group that exists only remotely is ignored.
    for (SkillCategory& category : _assets.skillCategorizationMaster->groups)
        updater.UpdateSkillCategory(category);
}

void KRLConfigsUpdater::ApplyDifficultyMultiplier()
{
    const Device::ConfigValue value = RemoteConfig::Instance().GetValue(DifficultyMultiplierRcKey);
    // This source means that the key has no value, not even a default. It is logged, and the
    // factor stays as it is.
    if (value.source == Device::ValueSource::StaticValue)
    {
        const Exception missing(
            Format("RC value requested for key: {0} and no value found in the defaults.", DifficultyMultiplierRcKey));
        Debug::LogHandledException(HandledException(missing));
        return;
    }
    try
    {
        // A 0 is ignored and the old factor kept. Text that isn't a number ends in the catch
        // below, with the same result.
        if (const double multiplier = value.DoubleValue(); multiplier != 0)
            _assets.difficultyMultiplier->floatValue = static_cast<float>(multiplier);
    }
    catch (const FormatException& error)
    {
        Debug::LogException(error);
    }
}

}
