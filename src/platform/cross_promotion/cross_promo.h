#pragma once

#include "app_core/modules/module.h"
#include "platform/cross_promotion/resource_providers.h"
#include "platform/cross_promotion/sorting_providers.h"

namespace Tumbletile
{

/// The module that promotes the maker's other games: it keeps the one ordered list that all its views show.
class CrossPromo : public Module<CrossPromo>
{
public:
    /// Collects the providers for the module's existing instance.
    class Builder
    {
    public:
        Builder& SetResourceProvider(std::shared_ptr<IResourceProvider> provider);
        Builder& SetSortingProvider(std::shared_ptr<ISortingProvider> provider);
        Ref<CrossPromo> Initialize() const;

    private:
        std::shared_ptr<IResourceProvider> _resourceProvider;
        std::shared_ptr<ISortingProvider> _sortingProvider;
    };

    /// Whether the module exists and is ready; and whether it then has a game to show.
    static bool IsReady();
    static bool HasEntries();

    /// May run again. A `CrossPromoException` leaves the earlier entries, and the status `Error`.
    void Initialize(std::shared_ptr<IResourceProvider> resourceProvider,
                    std::shared_ptr<ISortingProvider> sortingProvider);

    const GameEntries& Entries() const { return _entries; }
    /// Each call gives the next game, round and round.
    std::optional<GameEntry> NextEntry();

    const IResourceProvider* ResourceProvider() const { return _resourceProvider.get(); }
    const ISortingProvider* SortingProvider() const { return _sortingProvider.get(); }
    std::size_t Counter() const { return _counter; }

private:
    std::shared_ptr<IResourceProvider> _resourceProvider;
    std::shared_ptr<ISortingProvider> _sortingProvider;
    GameEntries _entries;
    std::size_t _counter = 0;
};

}
