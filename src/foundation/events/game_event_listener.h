/*
 * Ties a component's enabled state to its place in a game event. `Listen` adds the component to a
 * host and gives it a callback; `OnEnable` then registers it with the event and `OnDisable` takes
 * it out again. While it is registered, a raised event arrives at `RaiseEvent`, which hands the
 * payload on to `EngineEventResponse`.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event.h"

namespace Tumbletile
{

/// Passes a game event on to its callbacks, for as long as it is enabled.
template <class... Payload>
class GameEventListener : public Component, public IGameEventListener<Payload...>
{
public:
    explicit GameEventListener(Ref<GameEventBase<Payload...>> gameEvent) : _gameEvent(std::move(gameEvent)) {}

    // Disabling leaves this list alone, so the same callbacks answer again after the next
    // `OnEnable`.
    Event<const Payload&...> EngineEventResponse;

    std::string Name() const final { return Owner()->Name(); }
    void RaiseEvent(const Payload&... payload) final { EngineEventResponse.Invoke(payload...); }

    void OnEnable() override
    {
        // A null event is allowed: the component then registers nowhere, and `OnDisable` skips it
        // likewise.
        if (_gameEvent)
            _gameEvent->RegisterListener(*this);
    }

    void OnDisable() override
    {
        if (_gameEvent)
            _gameEvent->UnRegisterListener(*this);
    }

private:
    Ref<GameEventBase<Payload...>> _gameEvent;
};

template <class T, class K>
using GameEventListenerTwoVars = GameEventListener<T, K>;

using SimpleEventListener = GameEventListener<Void>;
using BoolEventListener = GameEventListener<bool>;
using FloatEventListener = GameEventListener<float>;
using IntEventListener = GameEventListener<int>;
using StringEventListener = GameEventListener<std::string>;
using IntIntEventListener = GameEventListener<int, int>;
using TwoStringsEventListener = GameEventListener<std::string, std::string>;

/// Makes `host` hear an event while it is active. The callback is whatever `Event::Add` takes:
///
///     Listen(root, events.onCoinsChanged, view, &CoinsView::Refresh);
template <class... Payload, class... Callback>
Ref<GameEventListener<Payload...>> Listen(Ref<SceneObject> host, GameEventBase<Payload...>& gameEvent,
                                          Callback... callback)
{
    auto listener = host->Add<GameEventListener<Payload...>>(Ref<GameEventBase<Payload...>>(gameEvent));
    // The pack is one callback in parts, such as an object and its method, and goes to a single
    // `Add`.
    listener->EngineEventResponse.Add(std::move(callback)...);
    return listener;
}

}
