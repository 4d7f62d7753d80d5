#pragma once

#include <vector>

namespace Tumbletile
{

class JsonFields;

/// How many of one streak collectable a level carries, by streak. Lists of these run parallel to the database's
/// streak collectables.
struct ItemStreakProperty
{
    std::vector<int> amountByStreak = {0, 1, 2, 3};

    void Fields(JsonFields& field);
};

}
