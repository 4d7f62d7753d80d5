#pragma once

#include "device/service.h"

#include <cstdint>

namespace Tumbletile::Device
{

/// The phone's vibration motor.
class Vibrator : public Service<Vibrator>
{
public:
    /// The amplitude that leaves the strength to the motor.
    static constexpr int DefaultAmplitude = -1;

    static std::unique_ptr<Vibrator> MakeLocal();

    virtual bool HasVibrator() const = 0;
    virtual bool HasAmplitudeControl() const = 0;

    /// The amplitude runs from 1 to 255. Throws `ArgumentException` for a negative time.
    virtual void Vibrate(std::int64_t milliseconds, int amplitude = DefaultAmplitude) = 0;
    virtual void Cancel() = 0;
};

}
