#pragma once

#include "engine/tween/tween_target.h"
#include "engine/tween/tween_value.h"

#include <functional>
#include <type_traits>

namespace Tumbletile
{

/// How a tween or a clip reads and writes one value, and whose value it is.
struct AnimatedProperty
{
    TweenTarget target;
    std::function<TweenValue()> get;
    std::function<void(TweenValue)> set;

    /// From a getter and a setter of the object.
    template <class T, class Reader, class Value>
    static AnimatedProperty Of(const Ref<T>& object, Value (Reader::*get)() const,
                               std::type_identity_t<void (T::*)(Value)> set)
    {
        return {
            .target = object,
            .get = [object, get] { return TweenValue(((*object).*get)()); },
            .set = [object, set](TweenValue value) { ((*object).*set)(value.As<Value>()); },
        };
    }

    /// One channel as a number. Writing it leaves the others as they are at that moment.
    AnimatedProperty Channel(float TweenValue::* channel) const
    {
        const auto setChannel = [get = get, set = set, channel](TweenValue number) {
            TweenValue whole = get();
            whole.*channel = number.x;
            set(whole);
        };
        return {
            .target = target, .get = [get = get, channel] { return TweenValue(get().*channel); }, .set = setChannel};
    }
};

}
