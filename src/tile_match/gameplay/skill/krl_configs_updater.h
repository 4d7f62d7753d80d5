/*
 * Declares the component that carries remote difficulty settings into the assets it is given at
 * construction. Its start launches a routine, which leads to `Apply` and from there to the
 * separate steps.
 */
#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

class DifficultyMultiplier;
class GameplayMultipliersConfigs;
class SafeguardConfiguration;
class SkillCategorization;

/// Applies the remote difficulty settings to the game's assets, at the start and after every fetch.
class KRLConfigsUpdater : public Component
{
public:
    // The keys must match the names used in the remote configuration, or the settings won't be
    // found.
    static constexpr std::string_view GameplayMultipliersRcKey = "pwx_gameplay_multipliers";
    static constexpr std::string_view SkillCategorizationRcKey = "skill_categorization";
    static constexpr std::string_view SafeguardRcKey = "pwx_safeguard";
    static constexpr std::string_view DifficultyMultiplierRcKey = "pwx_difficulty_mult";

    // All of these must be set, because applying a setting dereferences its asset without asking.
    struct Wiring
    {
        Ref<GameplayMultipliersConfigs> gameplayMultipliers;
        Ref<SkillCategorization> skillCategorizationMaster;
        Ref<SafeguardConfiguration> safeguardConfiguration;
        Ref<DifficultyMultiplier> difficultyMultiplier;
    };

    explicit KRLConfigsUpdater(Wiring wiring) : _assets(std::move(wiring)) {}

    void OnStart() override;

private:
    Task<> ApplyWhenReady();
    void Apply();
    void ApplySkillGroups();
    void ApplyDifficultyMultiplier();

    Wiring _assets;
};

}
