/*
 * Creates the one shared set of game events at the first call of `Get` and returns that same
 * object from then on.
 */
#include "metagame/events/meta_game_events.h"

namespace Tumbletile
{

MetaGameEvents& MetaGameEvents::Get()
{
    static MetaGameEvents events;
    return events;
}

}
