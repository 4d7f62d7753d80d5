#pragma once

#include "foundation/threading/thread_manager.h"
#include "runtime/event.h"

namespace Tumbletile
{

inline namespace ActionExtensions
{

/// Posts a call with the values that its arguments have now. Any thread may call it; an empty callback posts nothing.
template <class... Parameters, class... Values>
void InvokeOnMainThread(std::function<void(Parameters...)> action, Values... values)
{
    if (action)
        ThreadManager::Instance().RunOnMainThread([action = std::move(action), values...] { action(values...); });
}

/// The same for the listeners that an event has now.
template <class... Parameters, class... Values>
void InvokeOnMainThread(const Event<Parameters...>& event, Values... values)
{
    if (!event.IsEmpty())
        ThreadManager::Instance().RunOnMainThread(
            [listeners = event.Copy(), values...] { listeners->Invoke(values...); });
}

}

}
