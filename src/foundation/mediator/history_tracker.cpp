/*
 * Groups recorded messages by type, in the order in which the types first came up. Lookups are
 * linear and give null or an empty copy for a type without messages.
 */
#include "foundation/mediator/history_tracker.h"

#include <algorithm>

namespace Tumbletile
{

int HistoryTracker::CountOf(const std::type_info& type) const
{
    const auto* messages = Find(type);
    return messages ? static_cast<int>(messages->size()) : 0;
}

void HistoryTracker::Append(std::any message)
{
    auto record = std::ranges::find_if(_history, [&](const Record& each) { return *each.type == message.type(); });
    // A record is made only when a message is about to go into it, which keeps its list from ever
    // being empty; `front()` and `back()` in the header rely on that.
    if (record == _history.end())
        record = _history.insert(record, {.type = &message.type()});
    record->messages.push_back(std::move(message));
}

const std::vector<std::any>* HistoryTracker::Find(const std::type_info& type) const
{
    const auto record = std::ranges::find_if(_history, [&](const Record& each) { return *each.type == type; });
    return record == _history.end() ? nullptr : &record->messages;
}

std::vector<std::any> HistoryTracker::CopyOf(const std::type_info& type, CallOrder callOrder) const
{
    const auto* messages = Find(type);
    if (!messages)
        return {};
    // For messages 1, 2, 3 this returns 3, 2, 1. Replay runs on a copy, so a callback may raise
    // more messages meanwhile.
    if (callOrder == CallOrder::Ascending)
        return std::vector<std::any>(messages->rbegin(), messages->rend());
    return *messages;
}

}
