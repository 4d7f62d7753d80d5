#include "store/vip/vip_show_rules.h"

#include "ads/config/inventory_ads_extension.h"
#include "metagame/storage/stored_json.h"
#include "store/vip/vip_config.h"

namespace Tumbletile
{

void VipShowRules::Record::Fields(JsonFields& field)
{
    TicksField(field, "LastTimeVipWasShown", lastTimeVipWasShown);
}

VipShowRules::VipShowRules()
{
    if (const auto stored = LoadStored<Record>(VipShowRulesSaveKey))
        _record = *stored;
    else
        SetLastTimeSavedToNow();
}

bool VipShowRules::DaysCooldownHasPassed(int days) const
{
    return (DateTime::Now() - _record.lastTimeVipWasShown).TotalDays() > days;
}

bool VipShowRules::CheckCanShowWeeklyVipPromotion(const VipConfig& config, bool isVipOn,
                                                  const MainLib::IInventory& inventory) const
{
    return DaysCooldownHasPassed(config.vipReshowDaysInterval) && !isVipOn &&
           !InventoryAdsExtension::HasNoAdsItem(inventory) && config.vipWeeklyPromoEnabled;
}

void VipShowRules::SetLastTimeSavedToNow()
{
    _record.lastTimeVipWasShown = DateTime::Now();
    SaveStored(VipShowRulesSaveKey, _record);
}

}
