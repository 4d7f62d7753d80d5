#include "store/vip/vip_show_rules.h"

#include "ads/config/inventory_ads_extension.h"
#include "metagame/clock/app_time.h"
#include "metagame/storage/stored_json.h"
#include "store/vip/vip_config.h"

namespace Tumbletile
{

void VipShowRules::Record::Fields(JsonFields& field)
{
    TicksField(field, "LastTimeVipWasShown", lastTimeVipWasShown);
    std::optional<std::int64_t> instant =
        lastInstantVipWasShown ? std::optional(lastInstantVipWasShown->Ticks()) : std::nullopt;
    field.OmitEmpty("LastTimeVipWasShownUtc", instant);
    if (!field.IsReading())
        return;
    if (instant && (*instant < 0 || *instant > DateTime::MaxTicks))
        throw JsonException("is not a date", "LastTimeVipWasShownUtc");
    lastInstantVipWasShown = instant ? DateTime(*instant, DateTimeKind::Utc)
                                     : lastTimeVipWasShown.WithKind(DateTimeKind::Local).ToUniversalTime();
}

VipShowRules::VipShowRules()
{
    // The services may start before the game's clock, so the first showing is the device's instant as last stored.
    if (const auto stored = LoadStored<Record>(VipShowRulesSaveKey))
        _record = *stored;
    else
        SaveShowing(AppTime::HeldDeviceInstant());
}

bool VipShowRules::DaysCooldownHasPassed(int days) const
{
    // On the device's instant, so that no change of zone or summer time moves the cool-down, and time that passes
    // while the device's clock is behind counts.
    const TimeSpan passed = AppTime::Get()->CurrentDeviceInstant() - *_record.lastInstantVipWasShown;
    return passed.TotalDays() > days;
}

bool VipShowRules::CheckCanShowWeeklyVipPromotion(const VipConfig& config, bool isVipOn,
                                                  const MainLib::IInventory& inventory) const
{
    return DaysCooldownHasPassed(config.vipReshowDaysInterval) && !isVipOn &&
           !InventoryAdsExtension::HasNoAdsItem(inventory) && config.vipWeeklyPromoEnabled;
}

void VipShowRules::SetLastTimeSavedToNow()
{
    SaveShowing(AppTime::Get()->CurrentDeviceInstant());
}

void VipShowRules::SaveShowing(DateTime instant)
{
    _record = {.lastTimeVipWasShown = instant.ToLocalTime().WithKind(DateTimeKind::Unspecified),
               .lastInstantVipWasShown = instant};
    SaveStored(VipShowRulesSaveKey, _record);
}

}
