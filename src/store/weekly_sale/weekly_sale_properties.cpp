#include "store/weekly_sale/weekly_sale_properties.h"

#include "metagame/config/value_assets.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

bool WeeklySaleProperties::shouldBeDummied()
{
    return ValueAssets::EnableAllSaleModes().boolValue;
}

Ref<DateChallengeProperties> WeeklySaleProperties::InEffect()
{
    if (shouldBeDummied())
    {
        if (const auto dummy = DummyRCProperties.As<DateChallengeProperties>())
            return dummy;
    }
    // Also reached when the switch is on but the link yields no record.
    return this;
}

void WeeklySaleProperties::Fields(JsonFields& field)
{
    DateChallengeProperties::Fields(field);
    field("DummyRCProperties", DummyRCProperties);
}

}
