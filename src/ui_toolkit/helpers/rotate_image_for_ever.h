/*
 * Adds a small turn about the z axis to the object's local rotation on each update, scaled by the
 * frame's time so that the speed does not depend on the frame rate.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "ui_toolkit/helpers/component_reference_behaviour.h"

namespace Tumbletile
{

/// Turns the image on its object, in degrees a second.
class RotateImageForEver final : public ComponentReferenceBehaviour<Ui::Image>
{
public:
    explicit RotateImageForEver(float rotationSpeed) : _rotationSpeed(rotationSpeed) {}

    void SetRotationSpeed(float speed) { _rotationSpeed = speed; }
    const Ref<Ui::Image>& ImageRotating() const { return ReferenceComponent(); }
    Ui::RectTransform& RotatingImageRTTransform() const { return ImageRotating()->Transform(); }

    void OnUpdate() override
    {
        // At a speed of 90, a frame of 0.02 seconds adds 1.8 degrees. A negative speed turns it
        // the other way, and 0 holds it still.
        Owner()->SetLocalRotation(Owner()->LocalRotation() * Quaternion::Euler({0, 0, Time::Delta() * _rotationSpeed}));
    }

private:
    float _rotationSpeed;
};

}
