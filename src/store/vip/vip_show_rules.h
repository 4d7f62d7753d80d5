#pragma once

#include "runtime/date_time.h"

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
        DateTime lastTimeVipWasShown;

        void Fields(JsonFields& field);
    };

    bool DaysCooldownHasPassed(int days) const;

    Record _record;
};

}
