#pragma once

#include "engine/math/vector.h"
#include "foundation/events/game_event_listener.h"
#include "runtime/date_time.h"

#include <any>
#include <map>

namespace Tumbletile
{

// The game events whose payloads are the engine's and the runtime's types. A feature with a payload of its own names
// its event in the same way, beside that payload.

using DateTimeEvent = GameEvent<DateTime>;
using DictionaryEvent = GameEvent<std::map<std::string, std::any>>;
using TransformEvent = GameEvent<Ref<SceneObject>>;
using Vector2Event = GameEvent<Vector2>;
using FloatVector2Event = GameEventTwoVars<float, Vector2>;

using DateTimeEventListener = GameEventListener<DateTime>;
using DictionaryEventListener = GameEventListener<std::map<std::string, std::any>>;
using TransformEventListener = GameEventListener<Ref<SceneObject>>;
using Vector2EventListener = GameEventListener<Vector2>;
using FloatVector2EventListener = GameEventListener<float, Vector2>;

}
