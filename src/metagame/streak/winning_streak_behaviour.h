#pragma once

#include "engine/assets/data_asset.h"
#include "engine/render/sprite.h"
#include "metagame/collectables/collectable_gameplay_data.h"
#include "metagame/streak/item_streak_property.h"

namespace Tumbletile
{

/// The rule of the winning streak: what wins and losses do to it, and what it puts into levels.
class AWinningStreakBehaviour : public DataAsset
{
public:
    /// Every rule stores its record here.
    static constexpr std::string_view RewardsDataCacheKey = "winning-streak-data";

    virtual void Initialize() {}
    virtual int GetCurrentWinningStreak() const = 0;
    virtual void IncreaseStreak() = 0;
    virtual void ResetStreak() = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual float GetFillBarProgress() const = 0;
    virtual std::vector<CollectableGameplayData> GetStreakCollectables(bool isActive, int levelIndex) const = 0;

    /// The highest streak, or the number of tiers.
    int GetMaxStreak() const { return _maxStreak; }
    const std::vector<ItemStreakProperty>& StreakProperties() const { return _streakProperties; }

    /// A streak of 0 has the picture of a streak of 1.
    Sprite GetCrownSpriteFront(int streak) const;
    Sprite GetCrownSpriteBack(int streak) const;

    void Fields(JsonFields& field);

protected:
    /// One entry for each streak collectable, with its amount at that streak.
    std::vector<CollectableGameplayData> CollectablesAt(int streak) const;

private:
    int _maxStreak = 0;
    std::vector<ItemStreakProperty> _streakProperties;
    std::vector<Sprite> _crownSpritesFront;
    std::vector<Sprite> _crownSpritesBack;
};

}
