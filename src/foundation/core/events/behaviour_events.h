#pragma once

#include "foundation/core/singletons/singletons.h"
#include "runtime/event.h"

namespace Tumbletile::Tarvella::Core
{

class IOnUpdate
{
public:
    virtual ~IOnUpdate() = default;
    virtual void OnUpdate() = 0;
};

/// Relays each frame to listeners that are no components. One that is subscribed twice is called twice.
class BehaviourEvents : public SingletonBehaviour<BehaviourEvents>
{
public:
    void SubscribeToUpdateLoop(IOnUpdate& listener) { _listeners.Add(&listener, &IOnUpdate::OnUpdate); }
    void UnsubscribeToUpdateLoop(IOnUpdate& listener) { _listeners.Remove(&listener, &IOnUpdate::OnUpdate); }
    void OnUpdate() override { _listeners.Invoke(); }

private:
    Event<> _listeners;
};

}
