#pragma once

#include "platform/updates/update_platform.h"
#include "runtime/task.h"

#include <memory>

namespace Tumbletile::InAppUpdates
{

/// Plays a fake update, for testing. Keep it in a shared pointer.
class MockPlatform final : public IPlatform, public std::enable_shared_from_this<MockPlatform>
{
public:
    /// `availability` is "available", "downloaded" or anything else. A check follows.
    void GenerateFakeUpdate(std::string availability, int version);

    std::string GetAppUpdateInfo() const override;
    void CheckForUpdate() override;
    void HandleAvailableUpdate() override { Download().Forget(); }
    bool TryCompletePendingUpdate() override;
    void CompleteFlexibleUpdate();

private:
    struct FakeUpdateResult
    {
        std::string updateAvailability = "not-available";
        int version = 1;
    };

    Task<> Check();
    Task<> Download();

    FakeUpdateResult _fakeResult;
};

}
