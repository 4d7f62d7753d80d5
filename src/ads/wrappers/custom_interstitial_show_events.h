#pragma once

#include "runtime/ordered_map.h"

#include <string>
#include <string_view>

namespace Tumbletile
{

class JsonFields;

/// Counts, across launches, the named events that show an interstitial every so many times.
class CustomInterstitialShowEvents
{
public:
    using Counters = OrderedMap<std::string, int>;

    static constexpr std::string_view DataKey = "CustomInterstitialShowEvents";

    /// Takes how many occurrences each event needs, and loads the stored counts.
    explicit CustomInterstitialShowEvents(Counters targetEventCounters);

    /// Counts one occurrence. True when the interstitial is due; an unknown name is never counted.
    bool RegisterEvent(const std::string& eventName);

    const Counters& EventCounters() const { return _data.eventCounters; }
    const Counters& TargetEventCounters() const { return _targetEventCounters; }

private:
    struct Data
    {
        Counters eventCounters;

        void Fields(JsonFields& field);
    };

    void LoadData();
    void SaveData() const;

    Counters _targetEventCounters;
    Data _data;
};

}
