#pragma once

#include "runtime/event.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Tumbletile
{

/// A popup that waits for a calm moment: a method that returns whether it showed anything. Two are the same when
/// they call the same method of the same object.
class DistractionAction
{
public:
    /// `name` is for the debug menu.
    template <class T, class Method>
    DistractionAction(T* object, Method method, std::string name = {})
        : _key(Detail::ListenerKey::Of(Detail::ListenerKey::AddressOf(object), method)),
          _owner(Detail::ListenerOwner::Of(object)),
          _call([object, method] { return (object->*method)(); }),
          _name(std::move(name))
    {
    }

    DistractionAction(bool (*function)(), std::string name = {})
        : _key(Detail::ListenerKey::Of(nullptr, function)), _call(function), _name(std::move(name))
    {
    }

    /// An action whose object is gone declines.
    bool operator()() const { return _call && !_owner.IsGone() && _call(); }
    bool operator==(const DistractionAction& other) const { return _key == other._key; }
    const std::string& Name() const { return _name; }

private:
    Detail::ListenerKey _key;
    Detail::ListenerOwner _owner;
    std::function<bool()> _call;
    std::string _name;
};

/// The queue of deferred popups, which the event hub owns. Priorities compare as unsigned, the highest first.
class UserDistractionsHandler
{
public:
    /// Takes the next free priority when this one is taken.
    void EnqueueDistraction(DistractionAction action, int priority);
    /// Removes every entry of the action.
    void DequeueDistraction(const DistractionAction& action);
    int GetNextAvailablePriority(int priority) const;

    /// Tries the actions in order, and removes the first that shows its popup.
    void DistractUser();

    std::string LogOfDistractions() const;

private:
    std::map<std::uint32_t, DistractionAction, std::greater<>> _distractions;
};

}
