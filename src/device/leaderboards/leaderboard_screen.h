#pragma once

#include "kit/text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tumbletile::Device
{

struct LeaderboardEntry
{
    std::string name;
    /// The name of its art.
    std::string avatar;
    std::int64_t score = 0;
    bool isPlayer = false;
};

/// Opens the device's own screen with the entries ranked, and the player's in sight.
void ShowLeaderboardScreen(const Kit::Text& scope, std::vector<LeaderboardEntry> entries);

}
