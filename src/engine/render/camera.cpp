/*
 * Lists the active cameras in painting order and converts points between world, screen and
 * viewport. The conversions read the owner's pose and the screen's size afresh in each call, so no
 * cached matrix can go stale.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/render/visible_change.h"
#include "runtime/exception.h"

#include <algorithm>

namespace Tumbletile
{

std::vector<Camera*> Camera::Active()
{
    std::vector<Camera*> cameras;
    for (Camera* camera : InstanceList<Camera>::All())
    {
        if (camera->IsActiveAndEnabled())
            cameras.push_back(camera);
    }
    // Stable, so that cameras of equal depth keep the order of the instance list.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

Ref<Camera> Camera::Main()
{
    const std::vector<Camera*> cameras = Active();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::SetOrthographicSize(float size)
{
    // The negated test refuses NaN too, which `size <= 0` would let through.
    if (!(size > 0))
        throw ArgumentOutOfRangeException("A camera's size must be above zero");
    ChangeVisible(_orthographicSize, size);
}

void Camera::SetDepth(float depth)
{
    ChangeVisible(_depth, depth);
}

void Camera::SetCullingMask(std::uint32_t mask)
{
    ChangeVisible(_cullingMask, mask);
}

bool Camera::Sees(int layer) const
{
    // Shifting a 32-bit mask by a negative count, or by 32 or more, is undefined, so the range is
    // tested first.
    return layer >= 0 && layer < 32 && (_cullingMask >> layer & 1) != 0;
}

void Camera::SetBackground(std::optional<Color> color)
{
    ChangeVisible(_background, color);
}

float Camera::Aspect() const
{
    return Screen::Aspect();
}

float Camera::PixelsPerUnit() const
{
    // With a size of 5 on a screen 1080 pixels high, this is 1080 / 10 = 108.
    return Screen::Size().y / (2 * _orthographicSize);
}

Rect Camera::WorldRect() const
{
    return Rect::FromCenter(Owner()->Position().XY(), Screen::Size() / PixelsPerUnit());
}

Matrix Camera::WorldToScreen() const
{
    const Matrix pose = Matrix::Compose(Owner()->Position(), Owner()->Rotation(), Vector3::One());
    const float scale = PixelsPerUnit();
    // Applied from right to left: into the camera's space, then to pixels with z left as it is,
    // then shifted so that the camera's position falls on the centre of the screen.
    return Matrix::Translate(Screen::Size() / 2) * Matrix::Scale({scale, scale, 1}) * pose.Inverse();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return WorldToScreen().TransformPoint(world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    // Undoes the steps of `WorldToScreen` in reverse; z was not scaled there, so only x and y are
    // divided.
    const Vector3 offset((screen.XY() - Screen::Size() / 2) / PixelsPerUnit(), screen.z);
    return Owner()->Position() + Owner()->Rotation() * offset;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 screen = WorldToScreenPoint(world);
    return {screen.XY() / Screen::Size(), screen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    return ScreenToWorldPoint({viewport.XY() * Screen::Size(), viewport.z});
}

}
