#pragma once

#include "runtime/ref.h"

namespace Tumbletile
{

/// Decides whether this device reports the meta-game's events: its one stored draw must not exceed the remote rate.
/// The data hub owns it.
class AnalyticsSampleRate : public Tracked
{
public:
    static constexpr const char* SampleRateKey = "game_analytics_sample_rate";

    void Load();
    void Save() const;
    void UpdateAnalyticsAllowance();

    bool IsAnalyticsAllowedBySampleRate() const { return _isAllowed; }
    void SetIsAnalyticsAllowedBySampleRate(bool isAllowed) { _isAllowed = isAllowed; }
    float DebugGetSampleRate() const { return _sampleRate; }

private:
    float _sampleRate = 0;
    bool _isAllowed = true;
};

}
