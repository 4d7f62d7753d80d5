#pragma once

#include "runtime/ordered_map.h"

#include <functional>

namespace Tumbletile::Tarvella::Core
{

/// A minimal state machine that its owner drives. Any key may follow any other, or itself; an unknown key leads to an
/// empty state with the default key.
template <class T, class K>
class FSMObject
{
public:
    using Function = std::function<void(T&)>;

    struct Functions
    {
        Function onEnter = {};
        Function onExec = {};
        Function onFixedExec = {};
        Function onExit = {};
    };

    /// Passed to every function.
    T target = {};

    K State() const { return _state; }
    K PrevState() const { return _prevState; }

    void SetState(K key)
    {
        _prevState = _state;
        Run(_functions.onExit);
        const Functions* found = _states.Find(key);
        _state = found ? key : K();
        _functions = found ? *found : Functions();
        Run(_functions.onEnter);
    }

    /// Throws `ArgumentException` for a key that is there.
    void AddState(K key, Functions functions) { _states.Add(key, std::move(functions)); }

    /// The current state keeps its functions until the next transition.
    void RemoveState(K key) { _states.erase(key); }

    void Tick() { Run(_functions.onExec); }
    void FixedTick() { Run(_functions.onFixedExec); }

private:
    // By value, since the function may change the state.
    void Run(Function function)
    {
        if (function)
            function(target);
    }

    OrderedMap<K, Functions> _states;
    Functions _functions;
    K _state = {};
    K _prevState = {};
};

}
