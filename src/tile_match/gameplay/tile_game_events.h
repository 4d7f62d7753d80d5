/*
 * Gives names to the event types of the tile game and to their listeners. Each event here has a
 * listener with the same payload, so a change to one must be made to the other as well.
 */
#pragma once

#include "foundation/events/engine_value_events.h"
#include "tile_match/level_data/layered/level_seed_distribution.h"

namespace Tumbletile
{

// Declarations are enough, since the events carry these types only behind a `Ref` or a shared
// pointer.
class BaseJourneyTheme;
class Data;
class ITileView;

// The game events whose payloads are the tile game's own.

template <class T>
using ListEvent = GameEvent<std::vector<T>>;
template <class T>
using ListEventListener = GameEventListener<std::vector<T>>;

using ListIntEvent = ListEvent<int>;
using ListITileViewEvent = ListEvent<Ref<ITileView>>;
using SeedEvent = GameEvent<LevelSeedDistribution>;
using BoolIntEvent = GameEventTwoVars<bool, int>;
using GameDataEvent = GameEvent<std::shared_ptr<Data>>;
using JourneyThemeEvent = GameEvent<Ref<BaseJourneyTheme>>;

using ListIntEventListener = ListEventListener<int>;
using ListITileViewEventListener = ListEventListener<Ref<ITileView>>;
using SeedEventListener = GameEventListener<LevelSeedDistribution>;
using BoolIntEventListener = GameEventListener<bool, int>;
using GameDataEventListener = GameEventListener<std::shared_ptr<Data>>;
using JourneyThemeEventListener = GameEventListener<Ref<BaseJourneyTheme>>;

}
