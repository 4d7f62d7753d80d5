#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// The kind of a challenge, by which a player's engagement category orders the popups.
enum class ChallengeCategory
{
    DAILY_REWARD,
    WEEKLY_CHALLENGE,
    GAME_MODE,
    SALE_MODE,
};
TUMBLETILE_ENUM_NAMES(ChallengeCategory, DAILY_REWARD, WEEKLY_CHALLENGE, GAME_MODE, SALE_MODE);

}
