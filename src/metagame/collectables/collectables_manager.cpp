/*
 * Passes collectables between the events and the levels. Each exchange begins by having the events
 * manager start its handlers, works on a copy of the list, and ends by having them stopped. One
 * exchange gathers what the next level should hold, and the other pays out what a won level
 * yielded.
 */
#include "metagame/collectables/collectables_manager.h"

#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"

#include <algorithm>

namespace Tumbletile
{

Ref<CollectablesDatabase> CollectablesManager::CollectablesDatabase()
{
    return *GameConfiguration::Get().collectablesDatabase;
}

void CollectablesManager::StartHandler(Ref<ICollectableHandler> handler)
{
    // A handler is listed once however often it is started, since a second entry would place its
    // tiles and pay its yield twice.
    if (std::ranges::find(_currentCollectablesHandlers, handler) == _currentCollectablesHandlers.end())
        _currentCollectablesHandlers.push_back(std::move(handler));
}

void CollectablesManager::StopHandler(const Ref<ICollectableHandler>& handler)
{
    std::erase(_currentCollectablesHandlers, handler);
}

std::vector<Ref<ICollectableHandler>> CollectablesManager::BeginExchange()
{
    // An exchange that ended in an error may have left handlers behind, and those may be gone by now.
    std::erase(_currentCollectablesHandlers, nullptr);
    DuriRadiDurozavEventsManager::Get()->StartCollectablesHandlers();
    // Returned as a copy, so a handler that starts or stops during an exchange does not disturb
    // the caller's loop.
    return _currentCollectablesHandlers;
}

std::vector<CollectableGameplayData> CollectablesManager::GetAllActiveCollectableDefinitionsWithAmount()
{
    std::vector<CollectableGameplayData> wanted;
    for (const auto& handler : BeginExchange())
    {
        for (const CollectableGameplayData& entry : handler->GetCollectablesGameplayData())
        {
            // An event may name a kind but want no tiles of it. Entries of the same kind from
            // different handlers are kept apart, not summed.
            if (entry.AmountToInstantiate != 0)
                wanted.push_back(entry);
        }
    }
    DuriRadiDurozavEventsManager::Get()->StopCollectablesHandlers();
    return wanted;
}

void CollectablesManager::OnLevelComplete(const std::vector<CollectableData>& collectedCollectables)
{
    const auto handlers = BeginExchange();
    for (const CollectableData& collected : collectedCollectables)
    {
        for (const auto& handler : handlers)
        {
            // Each handler of the same kind gets the full amount, with nothing shared out between
            // them. For 4 tiles at multiplier 3, each is told 12.
            if (collected.IsSameCollectable(handler->GetCollectable()))
                handler->NotifyCollectableObtained(collected.AmountCollected(), collected.IconVariationIndex);
        }
    }
    DuriRadiDurozavEventsManager::Get()->StopCollectablesHandlers();
}

std::vector<Ref<Collectable>> CollectablesManager::GetAllCollectablesThatHaveTutorial() const
{
    // The jigsaw's kind is not in this list, so it is left out even if it has a tutorial step.
    auto kinds = CollectablesDatabase()->AllCollectables();
    std::erase_if(kinds, [](const Ref<Collectable>& kind) { return !kind->TryGetTutorialStepForCollectable(); });
    return kinds;
}

}
