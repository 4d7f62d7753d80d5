/*
 * Loads the promoted games through a resource provider, orders them through a sorting provider and
 * deals them out in turn. Views share one counter, so a game taken by one view moves the others on
 * too.
 */
#include "platform/cross_promotion/cross_promo.h"

namespace Tumbletile
{

CrossPromo::Builder& CrossPromo::Builder::SetResourceProvider(std::shared_ptr<IResourceProvider> provider)
{
    _resourceProvider = std::move(provider);
    return *this;
}

CrossPromo::Builder& CrossPromo::Builder::SetSortingProvider(std::shared_ptr<ISortingProvider> provider)
{
    _sortingProvider = std::move(provider);
    return *this;
}

Ref<CrossPromo> CrossPromo::Builder::Initialize() const
{
    Instance()->Initialize(_resourceProvider, _sortingProvider);
    return Instance();
}

bool CrossPromo::IsReady()
{
    return Instance() && Instance()->Ready();
}

bool CrossPromo::HasEntries()
{
    return IsReady() && !Instance()->Entries().empty();
}

void CrossPromo::Initialize(std::shared_ptr<IResourceProvider> resourceProvider,
                            std::shared_ptr<ISortingProvider> sortingProvider)
{
    // Checked before anything is assigned, so a missing provider leaves the providers, entries and
    // status as they were.
    if (!resourceProvider || !sortingProvider)
        throw ArgumentNullException("Cross-promotion needs both of its providers.");

    _resourceProvider = std::move(resourceProvider);
    _sortingProvider = std::move(sortingProvider);
    SetStatus(ModuleStatus::Initializing);
    try
    {
        _entries = _sortingProvider->Sort(_resourceProvider->Entries());
        SetStatus(ModuleStatus::Ready);
    }
    catch (const CrossPromoException&)
    {
        SetStatus(ModuleStatus::Error);
    }
}

std::optional<GameEntry> CrossPromo::NextEntry()
{
    if (_entries.empty())
        return std::nullopt;
    // The remainder wraps the index: with 3 entries, counts 0, 1, 2, 3 give 0, 1, 2, 0. The
    // counter survives a new Initialize, and the remainder keeps it in range for a shorter list.
    return _entries[_counter++ % _entries.size()];
}

}
