#pragma once

#include "runtime/date_time.h"

#include <optional>

namespace Tumbletile
{

class JsonFields;
struct VipConfig;

namespace MainLib
{
class IInventory;
}

/// Decides when the weekly promotion may show. The first start counts as a showing.
class VipShowRules
{
public:
    static constexpr const char* VipShowRulesSaveKey = "Vip_Show_Rules_Save_Key";

    VipShowRules();

    bool CheckCanShowWeeklyVipPromotion(const VipConfig& config, bool isVipOn,
                                        const MainLib::IInventory& inventory) const;
    void SetLastTimeSavedToNow();

private:
    struct Record
    {
        /// The local time of the last showing.
        DateTime lastTimeVipWasShown;
        /// The same showing as the device's instant, in UTC, which the cool-down counts from. Earlier versions stored
        /// none, and their local time is taken in the zone the game is in.
        std::optional<DateTime> lastInstantVipWasShown;

        void Fields(JsonFields& field);
    };

    bool DaysCooldownHasPassed(int days) const;
    void SaveShowing(DateTime instant);

    Record _record;
};

}
