/*
 * Adds up the absolute shares of both axes, so rotated or mirrored areas get a positive size: 2 by
 * 1 turned by 90 degrees becomes 1 by 2.
 */
#pragma once

#include "engine/math/matrix.h"
#include "engine/math/rect.h"

namespace Tumbletile
{

/// The upright rectangle round a transformed one.
constexpr Rect TransformedRect(const Matrix& matrix, Rect area)
{
    const float width = Math::Abs(matrix.xAxis.x * area.width) + Math::Abs(matrix.yAxis.x * area.height);
    const float height = Math::Abs(matrix.xAxis.y * area.width) + Math::Abs(matrix.yAxis.y * area.height);
    return Rect::FromCenter(matrix.TransformPoint(area.Center()).XY(), {width, height});
}

}
