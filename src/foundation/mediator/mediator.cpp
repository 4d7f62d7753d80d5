/*
 * Holds the part of a bus that needs no message type: a list of handlers per type, the responders
 * and the history. The typed `Mediator` methods find or add entries here and cast them back.
 */
#include "foundation/mediator/mediator.h"

#include "engine/scene/waits.h"

namespace Tumbletile
{

namespace
{
constexpr float ResponderPollSeconds = 0.5f;
}

std::vector<const std::type_info*> IMediator::SubscribedTypes() const
{
    std::vector<const std::type_info*> types;
    for (const auto& [type, handlers] : _subscribers)
    {
        if (!handlers->IsEmpty())
            types.push_back(type);
    }
    return types;
}

void IMediator::EraseData()
{
    _subscribers.clear();
    _requesters.clear();
    _historyTracker.EraseData();
}

// Returns a shared pointer so that the handlers outlive a `Raise` in progress, even if one of them
// unsubscribes and its type is dropped.
std::shared_ptr<Detail::EventCore> IMediator::FindHandlers(const std::type_info& type) const
{
    for (const auto& [subscribed, handlers] : _subscribers)
    {
        if (*subscribed == type)
            return handlers;
    }
    return nullptr;
}

// Does not look for duplicates; `Subscribe` calls it only after finding no entry.
void IMediator::AddHandlers(const std::type_info& type, std::shared_ptr<Detail::EventCore> handlers)
{
    _subscribers.emplace_back(&type, std::move(handlers));
}

void IMediator::DropUnheardTypes()
{
    std::erase_if(_subscribers, [](const auto& entry) { return entry.second->IsEmpty(); });
}

Task<> IMediator::WaitForResponder(std::type_index type) const
{
    // An existing responder ends the wait at once; a new one is noticed at the next poll, up to
    // about half a second later.
    while (!_requesters.contains(type))
        co_await DelayRealtime(ResponderPollSeconds);
}

}
