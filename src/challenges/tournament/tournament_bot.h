#pragma once

#include <string>
#include <vector>

namespace Tumbletile
{

class JsonFields;

/// One row of the tournament's leaderboard. A bot's score follows from its timeline and the clock alone; the
/// player's row is made when the standings are worked out, and never stored.
struct Bot
{
    /// The seconds after the window's start at which the bot wins a level, in order.
    std::vector<int> Timeline = {};
    std::string botName = {};
    /// From 0, as of the last standings.
    int rank = 0;
    int score = 0;
    bool isPlayer = false;

    bool operator==(const Bot&) const = default;
    void Fields(JsonFields& field);
};

}
