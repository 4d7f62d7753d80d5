/*
 * Keeps deferred popups in a map ordered by priority, at most one to a priority. When a calm
 * moment comes, the actions are tried from the highest priority down until one reports success.
 */
#include "app_core/events/user_distractions_handler.h"

#include "runtime/format.h"

namespace Tumbletile
{

void UserDistractionsHandler::EnqueueDistraction(DistractionAction action, int priority)
{
    _distractions.emplace(static_cast<std::uint32_t>(GetNextAvailablePriority(priority)), std::move(action));
}

void UserDistractionsHandler::DequeueDistraction(const DistractionAction& action)
{
    std::erase_if(_distractions, [&](const auto& entry) { return entry.second == action; });
}

int UserDistractionsHandler::GetNextAvailablePriority(int priority) const
{
    auto candidate = static_cast<std::uint32_t>(priority);
    // With 5 and 6 taken, a request for 5 gets 7 and so is tried before both.
    while (_distractions.contains(candidate))
        ++candidate;
    return static_cast<int>(candidate);
}

void UserDistractionsHandler::DistractUser()
{
    // An action may change the queue.
    const auto copy = _distractions;
    for (const auto& [priority, action] : copy)
    {
        if (action())
        {
            // Erases from the live queue, not the copy; actions that declined stay queued for
            // another try.
            _distractions.erase(priority);
            return;
        }
    }
}

std::string UserDistractionsHandler::LogOfDistractions() const
{
    std::string listing;
    for (const auto& [priority, action] : _distractions)
        listing += Format("Priority: {0} Name: {1}\n", priority, action.Name());
    return listing;
}

}
