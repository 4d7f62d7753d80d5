#pragma once

#include "engine/render/sprite.h"

#include <span>

namespace Tumbletile::Kit
{

/// One side of a jigsaw piece: straight, with a knob that sticks out, or with a hole for a neighbour's knob.
enum class PieceEdge
{
    Flat = 0,
    Knob = 1,
    Hole = 2,
};

struct PieceOutline
{
    PieceEdge top = PieceEdge::Flat;
    PieceEdge bottom = PieceEdge::Flat;
    PieceEdge left = PieceEdge::Flat;
    PieceEdge right = PieceEdge::Flat;
};

/// Where a shape goes in a mask atlas, counted from the upper left.
struct PieceMaskCell
{
    int column = 0;
    int row = 0;
    PieceOutline outline;
};

struct PieceMaskAtlasLayout
{
    int columns = 1;
    int rows = 1;
    /// The share of a cell's side that is left free on each side of the piece's square, for the knobs.
    float margin = 0.25f;
    /// Of a cell's side.
    float cellPixels = 256;
    /// Of the outline, as a share of the piece's square.
    float outlineWidth = 0.04f;
};

/// A mask atlas of jigsaw pieces, for `MaskCut::mask`: each shape black in its cell, with a red outline inside it.
/// A knob of one piece fits the hole of the next exactly. Each call makes a new picture, so keep the result.
Sprite PieceMaskAtlas(const PieceMaskAtlasLayout& layout, std::span<const PieceMaskCell> cells);

}
