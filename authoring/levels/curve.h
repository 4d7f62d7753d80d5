#pragma once

#include <array>
#include <string_view>

namespace Tumbletile
{

/// The difficulty curve, from which all built-in levels are made. docs/levels.md explains it.
namespace Curve
{

inline constexpr int LevelCount = 240;

/// The kinds in assets/config/tile_match/tiles.json have the ids from 1 to this.
inline constexpr int TileKindCount = 60;

/// The size of a level before its tier is applied. Levels between two milestones lie on the line between them.
struct Milestone
{
    int level;
    float tiles;
    /// This decides how often the bar fills up; the number of tiles mostly decides how long the level takes.
    float kinds;
    float goalKinds;
    /// Of all tiles.
    float goalShare;
};

// clang-format off
inline constexpr std::array<Milestone, 10> Milestones = {{
    // level tiles kinds goals share
    {   1,     9,    3,    3,  1.00f},
    {   2,    18,    4,    2,  0.67f},
    {   3,    27,    4,    2,  0.60f},
    {   6,    42,    5,    3,  0.60f},
    {  11,    57,    6,    3,  0.55f},
    {  20,    72,    7,    3,  0.50f},
    {  40,    87,  7.6f,   4,  0.52f},
    {  90,   105,    8,    4,  0.52f},
    { 160,   117,  8.2f,   5,  0.58f},
    { 240,   126,  8.4f,   5,  0.58f},
}};
// clang-format on

/// What a tier does to the size of a level.
struct Tier
{
    float tilesFactor;
    float kindsFactor;
    /// The time limit is this for every tile of the pile, and `SpareSeconds`. An ordinary player needs about 1.4.
    float secondsPerTile;
    std::string_view badge;
};

// clang-format off
inline constexpr std::array<Tier, 6> Tiers = {{
    // tiles kinds seconds
    {0.85f, 0.86f, 2.70f, "NONE"},
    {0.95f, 1.00f, 2.35f, "NONE"},
    {1.00f, 1.12f, 2.10f, "NONE"},
    {1.05f, 1.24f, 1.90f, "NONE"},
    {1.12f, 1.38f, 1.65f, "HARD"},
    {1.20f, 1.52f, 1.50f, "EXTRA_HARD"},
}};
// clang-format on

inline constexpr int SpareSeconds = 20;

/// Up to this level the milestones hold as they stand, whatever the tier: these levels teach the game.
inline constexpr int LastTeachingLevel = 11;
/// Enough for a beginner to earn three stars.
inline constexpr float TeachingSecondsPerTile = 3.5f;

/// From `firstLevel` on, the levels take these tiers in turn. A hard level is always followed by a breather.
struct Rhythm
{
    int firstLevel;
    std::string_view tiers;
};

inline constexpr std::array<Rhythm, 4> Rhythms = {{
    {1, "0"},
    {11, "0112012124"},
    {31, "01214021320123402135"},
    // The endless mode draws from here, and needs every tier more than 20 times.
    {91, "023413502415"},
}};

/// The easy distribution keeps the goals, this share of the filler kinds, and lifts goal tiles to the top.
inline constexpr float EasyFillerShare = 0.6f;
inline constexpr int EasyAssist = 100;

}

}
