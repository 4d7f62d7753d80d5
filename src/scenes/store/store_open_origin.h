#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// Where the store was opened from. The name is the origin that is reported with a purchase.
enum class StoreOpenOrigin
{
    Menu,
    PowerUp1,
    PowerUp2,
    PowerUp3,
    Freeze,
    Booster1,
    Booster2,
    Lives,
    ReviveOutOfMoves,
    ReviveOutOfTime,
    ResultsScreen,
    None,
};
TUMBLETILE_ENUM_NAMES(StoreOpenOrigin, Menu, PowerUp1, PowerUp2, PowerUp3, Freeze, Booster1, Booster2, Lives,
                      ReviveOutOfMoves, ReviveOutOfTime, ResultsScreen, None);

}
