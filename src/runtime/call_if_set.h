/*
 * Forwards the values to a std::function and skips an empty one, which would throw.
 */
#pragma once

#include <functional>

namespace Tumbletile
{

/// Calls an optional callback.
template <class... Parameters, class... Values>
void CallIfSet(const std::function<void(Parameters...)>& callback, Values&&... values)
{
    if (callback)
        callback(std::forward<Values>(values)...);
}

}
