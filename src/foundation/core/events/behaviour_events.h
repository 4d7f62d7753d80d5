#pragma once

#include "foundation/core/singletons/singletons.h"

#include <algorithm>
#include <vector>

namespace Tumbletile::Tarvella::Core
{

class IOnUpdate
{
public:
    virtual ~IOnUpdate() = default;
    virtual void OnUpdate() = 0;
};

/// Relays each frame to listeners that are no components. One that is subscribed twice is called twice, and each
/// unsubscribes itself before it goes.
class BehaviourEvents : public SingletonBehaviour<BehaviourEvents>
{
public:
    void SubscribeToUpdateLoop(IOnUpdate& listener) { _onUpdateListeners.push_back(&listener); }

    void UnsubscribeToUpdateLoop(IOnUpdate& listener)
    {
        if (const auto found = std::ranges::find(_onUpdateListeners, &listener); found != _onUpdateListeners.end())
            _onUpdateListeners.erase(found);
    }

    /// Counts the listeners anew before each call: one added meanwhile is called in this frame too, and one removed
    /// meanwhile makes the listener after it wait for the next frame.
    void OnUpdate() override
    {
        for (std::size_t index = 0; index < _onUpdateListeners.size(); ++index)
            _onUpdateListeners[index]->OnUpdate();
    }

private:
    std::vector<IOnUpdate*> _onUpdateListeners;
};

}
