#pragma once

#include <string_view>

namespace Tumbletile
{

/// The player's lifetime score, and the rule by which a won level adds to it.
class WisdomData
{
public:
    static constexpr std::string_view WisdomSaveKey = "wisdom_points";

    int WisdomPoints() const { return _wisdomPoints; }

    /// The most that the levels won can have given a player on `levelIndex`, the level to play next: a stored total
    /// past it is held to it.
    static int MostPointsAt(int levelIndex);

    /// Adds a share of a level's score, a larger one for a fast win, and saves.
    void CalculateWisdom(int points, float levelTime, float timePassed);

    void Load();
    void Save() const;

private:
    int _wisdomPoints = 0;
};

}
