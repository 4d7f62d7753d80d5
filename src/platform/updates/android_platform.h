#pragma once

#include "device/updates/app_update_manager.h"
#include "engine/scene/component.h"
#include "platform/updates/update_platform.h"

namespace Tumbletile::InAppUpdates
{

/// Updates through the Android store: immediate for an urgent release, and otherwise in the background.
class AndroidPlatform final : public IPlatform, public std::enable_shared_from_this<AndroidPlatform>
{
public:
    static constexpr int ForceUpdateThreshold = 4;

    /// `runner` runs its routines.
    explicit AndroidPlatform(Ref<Component> runner) : _runner(std::move(runner)) {}

    std::string GetAppUpdateInfo() const override;
    void CheckForUpdate() override;
    void HandleAvailableUpdate() override;
    bool TryCompletePendingUpdate() override;

private:
    Task<> Check();
    Task<> UpdateFlexibly();
    Task<> CompleteUpdate();
    void AdjustState(Device::AppUpdateStatus status);

    Ref<Component> _runner;
    std::optional<Device::AppUpdateInfo> _updateCheckResult;
};

}
