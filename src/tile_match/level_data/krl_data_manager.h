#pragma once

#include "engine/assets/asset_link.h"
#include "metagame/hub/data_manager.h"
#include "tile_match/gameplay/endless_system.h"
#include "tile_match/gameplay/seed_system.h"
#include "tile_match/gameplay/skill/skill_profile_data.h"
#include "tile_match/level_data/level_catalog.h"

namespace Tumbletile
{

class BackgroundTheme;
class KRLLevelRuntimeData;

/// The meta-game's hub as the tile game fills it in: it knows which level belongs to a level number.
class KrlDataManager : public DataManager
{
public:
    static constexpr int DefaultMaximumTier = 5;

    KrlDataManager();

    /// Empty before the hub has been made.
    static Ref<KrlDataManager> Get() { return DataManager::Get().As<KrlDataManager>(); }

    void OnCreate() override;
    Task<> Initialize(Ref<IDuriRadiDurozavView> dezView) override;
    void OnLevelWon() override;
    using DataManager::OnLevelLost;
    bool IsEndless() const override;

    /// The index is counted from 0.
    std::shared_ptr<const LevelData> GetLevelScriptable(int levelIndexInProgression);
    void SetOpenedLevelToNull() { _catalog.ForgetCurrentLevel(); }
    int GetLevelCount() const;
    const std::string& GetProgressionHash() const { return _catalog.CurrentProgression(); }
    void SetupRcProgression(std::string_view stringValue) { _catalog.SetupRcProgression(stringValue); }

    /// The gameplay manager's board state. Throws outside the gameplay scene.
    KRLLevelRuntimeData& KrlLevelRuntimeData() const;

    int MaximumTier() const { return _maximumTier; }
    SkillProfileData& GetSkillProfileData() { return _skillProfileData; }
    SeedSystem& GetSeedSystem() { return _seedSystem; }

    void SetFirebaseCustomKeys(int levelIndexForAnalytic, std::string theme) const;

    std::string DebugGetLevelName() override;
    /// -1 while no level is active.
    int DebugGetLevelSelectedTiles();
    void DebugDeserializeCustomProgressionAndLog() const;
    void DebugDecompressCurrentLevel() const;

protected:
    void OnLevelLost(LoseType loseType) override;
    Task<> LoadProgressionData() override;
    LevelRuntimeInformation GetLevelInformation(int levelNumber) override;

private:
    void OnConfigFetched();
    /// The built-in levels. They are taken when first wanted, after the start-up's wait: a worker reads them while
    /// the start goes on.
    static const Models::Progression& Progression2D();

    LevelCatalog _catalog;
    /// Handed out with every level.
    AssetLink<BackgroundTheme> _backgroundTheme;
    EndlessSystem _endlessMode;
    SeedSystem _seedSystem;
    SkillProfileData _skillProfileData;
    int _maximumTier = DefaultMaximumTier;
};

}
