#pragma once

#include "elements.h"

#include <string>
#include <vector>

namespace Tumbletile::Pictures
{

enum class SceneKind
{
    Village,
    Lighthouse,
    MountainLake,
    Balloons,
    Windmill,
    Garden,
    Island,
    Reef,
    Camp,
    Farm,
    Kites,
    Castle,
    Harbour,
};

inline constexpr int SceneKindCount = 13;

/// One picture to paint: a scene in a season and at a time of day. The seed places its parts.
struct PictureSpec
{
    std::string file;
    SceneKind kind;
    Season season;
    Daytime time;
    int seed;
};

/// The jigsaw's twelve, one for each month ("jigsawImages/1.jpg" is January's), and the puzzle sale's fifty-two,
/// one for each week of the year, which follow the seasons and show every scene once in each.
std::vector<PictureSpec> AllPictures();

/// The SVG text of a square picture of that side.
std::string PaintScene(const PictureSpec& spec, int side);

}
