#pragma once

#include "engine/math/vector.h"

#include <vector>

/// What a player can see of the pile and the bar.
namespace Tumbletile::PileSight
{

/// A tile of which enough is uncovered to know its picture and to tap it.
struct SeenTile
{
    int kind;
    bool isGoal;
    bool isCollectable;
    /// How much of its picture shows, from 0 to 1.
    float exposure;
    /// In screen pixels.
    Vector2 tapPoint;
};

/// Empty while anything covers the pile.
std::vector<SeenTile> UncoveredTiles();

/// The kinds of the tiles that are staying in the bar.
std::vector<int> KindsInBar();

}
