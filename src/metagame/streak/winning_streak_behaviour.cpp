/*
 * Turns a streak into crown pictures and collectable amounts for the concrete rules, which pass in
 * their own count. The lists behind both lookups are filled and checked in `Fields`.
 */
#include "metagame/streak/winning_streak_behaviour.h"

#include "engine/render/sprite_json.h"
#include "metagame/collectables/collectables_manager.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

Sprite CrownFor(const std::vector<Sprite>& crowns, int streak)
{
    // Streak 1 takes entry 0, and streaks past the end reuse the last crown: with 3 crowns, streak
    // 5 gives index 2. An empty list would put the upper bound at -1, below the lower one, which
    // `std::clamp` does not allow; `Fields` rejects such lists.
    return crowns.at(std::clamp(streak - 1, 0, static_cast<int>(crowns.size()) - 1));
}

}

Sprite AWinningStreakBehaviour::GetCrownSpriteFront(int streak) const
{
    return CrownFor(_crownSpritesFront, streak);
}

Sprite AWinningStreakBehaviour::GetCrownSpriteBack(int streak) const
{
    return CrownFor(_crownSpritesBack, streak);
}

std::vector<CollectableGameplayData> AWinningStreakBehaviour::CollectablesAt(int streak) const
{
    const auto& kinds = CollectablesManager::CollectablesDatabase()->streakCollectables;
    std::vector<CollectableGameplayData> collectables;
    for (std::size_t index = 0; index < _streakProperties.size(); ++index)
        collectables.push_back({kinds.at(index), _streakProperties[index].amountByStreak.at(streak)});
    return collectables;
}

void AWinningStreakBehaviour::Fields(JsonFields& field)
{
    field.Required("MaxStreak", _maxStreak);
    field.Required("streakProperties", _streakProperties);
    field.Required("crownSpritesFront", _crownSpritesFront);
    field.Required("crownSpritesBack", _crownSpritesBack);

    if (_maxStreak < 1 || _crownSpritesFront.empty() || _crownSpritesBack.empty())
        throw JsonException("a streak needs at least one step and its crowns");
    for (const ItemStreakProperty& property : _streakProperties)
    {
        // Streak 0 has an entry too, so a maximum of 3 needs at least 4 amounts. Longer lists are
        // accepted.
        if (std::ssize(property.amountByStreak) <= _maxStreak)
            throw JsonException("needs an amount for every streak from 0 to MaxStreak", "streakProperties");
    }
}

}
