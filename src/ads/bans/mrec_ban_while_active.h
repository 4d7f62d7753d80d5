#pragma once

#include "ads/bans/ad_visibility_ban_manager.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

/// Keeps the medium rectangle away while its object is active. For the window of a dialog that the ad would cover.
class MrecBanWhileActive final : public Component
{
public:
    explicit MrecBanWhileActive(std::string reason) : _ban{std::move(reason)} {}

    void OnEnable() override { AdVisibilityBanManager::AddBan(ZQAdType::MediumRect, _ban); }
    void OnDisable() override { AdVisibilityBanManager::RemoveBan(ZQAdType::MediumRect, _ban); }

private:
    AdVisibilityBan _ban;
};

}
