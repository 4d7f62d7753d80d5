/*
 * Draws one random number for the device, keeps it in the preferences and compares it with the
 * remote rate. `Load` fills the number before the first comparison; a config fetch then repeats
 * the comparison.
 */
#include "analytics/api/analytics_sample_rate.h"

#include "analytics/api/analytics.h"
#include "analytics/api/dez_analytics_controller.h"
#include "app_core/backend/remote_config.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"
#include "runtime/random.h"
#include "runtime/rounding.h"

namespace Tumbletile
{

void AnalyticsSampleRate::Load()
{
    // The default of -1 lies below the drawn range, so a negative value means that nothing is
    // stored yet.
    _sampleRate = Prefs::GetFloat(SampleRateKey, -1);
    if (_sampleRate < 0)
    {
        _sampleRate = static_cast<float>(RoundHalfToEven(Random::Range(0.0f, 1.0f), 2));
        Save();
    }
    UpdateAnalyticsAllowance();
    RemoteConfig::Instance().OnConfigFetched.Add(this, &AnalyticsSampleRate::UpdateAnalyticsAllowance);
}

void AnalyticsSampleRate::Save() const
{
    Prefs::SetFloat(SampleRateKey, _sampleRate);
}

void AnalyticsSampleRate::UpdateAnalyticsAllowance()
{
    try
    {
        const auto rate = RemoteConfig::Instance().GetValue(SampleRateKey);
        // A static value leaves the last decision standing. A draw of 0.25 passes a rate of 0.25
        // but not 0.2.
        if (rate.source != Device::ValueSource::StaticValue)
            _isAllowed = _sampleRate <= static_cast<float>(rate.DoubleValue());
    }
    catch (const FormatException& error)
    {
        Debug::LogHandledException(HandledException(error, "The remote sample rate is no number"));
    }
    // The action may run later, so it checks that the object still lives and reads the flag only
    // then.
    const auto report = [self = Ref(this)] {
        if (self)
            Analytics::SetAnalyticSampleRateUserProperty(self->_isAllowed);
    };
    // Forced, because a device that is sampled out has to report that too.
    DEZAnalyticsController::SendEvent(report, true);
}

}
