/*
 * Journals vibrations instead of driving a motor, and reports the abilities that the settings give
 * it.
 */
#include "device/journal.h"
#include "device/native/vibrator.h"
#include "device/settings.h"

namespace Tumbletile::Device
{

namespace
{

class LocalVibrator final : public Vibrator
{
public:
    bool HasVibrator() const override { return Settings::Get("vibrator", true); }
    bool HasAmplitudeControl() const override { return Settings::Get("vibrator_amplitude_control", true); }

    void Vibrate(std::int64_t milliseconds, int amplitude) override
    {
        // Checked before the entry is built, so a rejected call leaves nothing in the journal.
        // Zero is accepted.
        if (milliseconds < 0)
            throw ArgumentException("A vibration cannot last a negative time.");
        Json pulse = Json::Object();
        pulse.Set("milliseconds", milliseconds);
        pulse.Set("amplitude", amplitude);
        Journal::Write("vibrations", pulse);
    }

    // A plain string, which sets it apart from the objects that pulses leave under the same name.
    void Cancel() override { Journal::Write("vibrations", "cancel"); }
};

}

std::unique_ptr<Vibrator> Vibrator::MakeLocal()
{
    return std::make_unique<LocalVibrator>();
}

}
