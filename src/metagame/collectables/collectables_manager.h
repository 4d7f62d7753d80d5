#pragma once

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/collectables/collectable_handler.h"
#include "metagame/collectables/collectables_database.h"

namespace Tumbletile
{

/// Asks the running events what they want in the next level, and tells them what a won level yielded. Handlers are
/// registered only for one exchange, in answer to the event hub's start and stop events.
class CollectablesManager : public SingletonBehaviourWithGet<CollectablesManager>
{
public:
    /// The game configuration's.
    static Ref<Tumbletile::CollectablesDatabase> CollectablesDatabase();

    void StartHandler(Ref<ICollectableHandler> handler);
    void StopHandler(const Ref<ICollectableHandler>& handler);

    std::vector<CollectableGameplayData> GetAllActiveCollectableDefinitionsWithAmount();
    void OnLevelComplete(const std::vector<CollectableData>& collectedCollectables);
    std::vector<Ref<Collectable>> GetAllCollectablesThatHaveTutorial() const;

private:
    /// Returns the handlers that answered.
    std::vector<Ref<ICollectableHandler>> BeginExchange();

    std::vector<Ref<ICollectableHandler>> _currentCollectablesHandlers;
};

}
