/*
 * Loads the kinds of collectables from JSON, registers each as an asset and lists them.
 */
#include "metagame/collectables/collectables_database.h"

#include "metagame/collectables/weekly_collectable.h"

namespace Tumbletile
{

namespace
{

template <class Kind = Collectable>
void KindField(JsonFields& field, const std::string& name, Ref<Collectable>& collectable)
{
    // Kind must be the concrete type, because Fields is not virtual and the type given here
    // decides which fields are read. The asset is added only after reading, so a read that throws
    // registers nothing.
    const auto kind = std::make_shared<Kind>();
    field.Required(name, *kind);
    collectable = Assets::Add("Collectables/" + name, kind);
}

}

std::vector<Ref<Collectable>> CollectablesDatabase::AllCollectables() const
{
    // Five fixed kinds, followed by the streak's, which makes seven after one reading.
    std::vector all = {lifeCollectable, starCollectable, gemCollectable, weeklyChallengeCollectable,
                       renovateCollectable};
    all.insert(all.end(), streakCollectables.begin(), streakCollectables.end());
    return all;
}

void CollectablesDatabase::Fields(JsonFields& field)
{
    KindField(field, "life", lifeCollectable);
    KindField(field, "star", starCollectable);
    KindField(field, "gem", gemCollectable);
    KindField<WeeklyCollectable>(field, "weekly", weeklyChallengeCollectable);
    KindField(field, "renovate", renovateCollectable);
    KindField(field, "jigsaw", jigsawCollectable);
    // Each call of Fields appends these two entries, so the order of lightning and then clock
    // depends on these lines. The reference to the new entry is used up before the vector grows
    // again.
    KindField(field, "lightning", streakCollectables.emplace_back());
    KindField(field, "clock", streakCollectables.emplace_back());
}

}
