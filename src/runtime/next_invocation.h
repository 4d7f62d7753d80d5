#pragma once

#include "runtime/event.h"
#include "runtime/task.h"

#include <memory>

namespace Tumbletile
{

/// Ends at the event's next invocation, whatever it carries, and its listener removes itself there. Awaiting it from
/// inside a call of the event waits for the call after that one.
template <class... Args>
Task<> NextInvocation(Event<Args...>& event)
{
    const TaskSource<> raised;
    const auto id = std::make_shared<ListenerId>();
    *id = event.Add([raised, id, &event] {
        event.Remove(*id);
        raised.SetResult();
    });
    return raised.GetTask();
}

}
