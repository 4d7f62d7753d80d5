#pragma once

#include "challenges/core/date_challenge_properties.h"
#include "engine/assets/asset_link.h"

namespace Tumbletile
{

/// The settings of a sale that runs once a week. While remote configuration turns on every sale at once, the rules
/// read the stand-in record instead: its switch, level, category and week. The buttons and the offers always come
/// from these settings.
class WeeklySaleProperties : public DateChallengeProperties
{
public:
    AssetLink<DateChallengeProperties> DummyRCProperties;

    /// The remote switch that turns on every sale.
    static bool shouldBeDummied();

    /// This, or the stand-in record while the switch is on and there is one.
    Ref<DateChallengeProperties> InEffect();

    void Fields(JsonFields& field);
};

}
