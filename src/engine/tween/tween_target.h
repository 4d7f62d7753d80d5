#pragma once

#include "runtime/ref.h"

namespace Tumbletile
{

/// What a tween belongs to: a `Ref`, `this`, any other tracked object, or `nullptr` for nothing.
class TweenTarget
{
public:
    TweenTarget(std::nullptr_t = nullptr) {}
    TweenTarget(const Tracked& object) : _lifetime(object.GetLifetime()), _isSet(true) {}
    TweenTarget(const Tracked* object) : TweenTarget(Ref<const Tracked>(object)) {}

    template <class T>
    TweenTarget(const Ref<T>& object) : _lifetime(object.GetLifetime()), _isSet(true)
    {
    }

    /// Also true when it was made from an empty reference.
    bool IsGone() const { return _isSet && !_lifetime.IsAlive(); }

    bool IsSameAs(const TweenTarget& other) const { return _lifetime.IsTracked() && _lifetime == other._lifetime; }

private:
    Lifetime _lifetime;
    bool _isSet = false;
};

}
