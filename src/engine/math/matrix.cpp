#include "engine/math/matrix.h"

namespace Tumbletile
{
namespace
{

/// The row that reads a coordinate off an axis, taking the axes to be perpendicular.
Vector3 Reciprocal(Vector3 axis)
{
    const float lengthSquared = axis.LengthSquared();
    return std::isnormal(lengthSquared) ? axis / lengthSquared : Vector3::Zero();
}

Matrix FromRows(Vector3 x, Vector3 y, Vector3 z)
{
    return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}, {}};
}

Matrix InvertAxes(Vector3 x, Vector3 y, Vector3 z)
{
    const float determinant = Dot(x, Cross(y, z));
    if (!std::isnormal(determinant))
    {
        return FromRows(Reciprocal(x), Reciprocal(y), Reciprocal(z));
    }
    return FromRows(Cross(y, z) / determinant, Cross(z, x) / determinant, Cross(x, y) / determinant);
}

} // namespace

Matrix Matrix::Inverse() const
{
    Matrix inverse = InvertAxes(xAxis, yAxis, zAxis);
    inverse.origin = -inverse.TransformVector(origin);
    return inverse;
}

} // namespace Tumbletile
