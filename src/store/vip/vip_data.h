/*
 * Carries the popup templates and presentation settings that the VIP popups are built from.
 */
#pragma once

#include "engine/scene/template.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

class VipFullPopupView;
class VipGrantedView;
class VipPromotionalView;

/// How the VIP subscription is presented; a part of the per-app configuration.
struct VipData
{
    bool vipEnabled = false;
    std::vector<std::string> vipPromoBulletLocalizationIds = {};
    Template<VipFullPopupView> vipFullPopupView = {};
    Template<VipPromotionalView> vipPromotionalView = {};
    Template<VipGrantedView> vipGrantedView = {};

    // The templates are not among the fields, so reading the JSON leaves them as they are and they
    // must be set in code.
    void Fields(JsonFields& field)
    {
        field("VipEnabled", vipEnabled);
        field("VipPromoBulletLocalizationIds", vipPromoBulletLocalizationIds);
    }
};

}
