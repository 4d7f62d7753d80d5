/*
 * Declares a provider that needs no account or network: its status calls give fixed answers, and
 * its data calls go to the local preference store.
 */
#pragma once

#include "app_core/data/cloud_provider.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

/// The provider that keeps the pushed values on the device, in the preference store.
class LocalCloud : public ICloudProvider
{
public:
    // The id list shares the store with the values, so no value may be pushed under this key.
    static constexpr std::string_view CacheSaveKey = "local-cloud";

    void Initialize() override;

    ModuleStatus GetModuleStatus() const override { return ModuleStatus::Ready; }
    AccountStatus GetAccountStatus() const override { return AccountStatus::LoggedIn; }
    bool IsAvailable() const override { return true; }

    void SetData(const std::string& key, std::string_view data) override;
    std::string GetData(const std::string& key) const override;
    void RemoveData(const std::string& key) override;
    // Returns a copy, so a caller may call RemoveData while walking it.
    std::vector<std::string> GetAllIds() const override { return _cache.ids; }

private:
    struct CachedData
    {
        std::vector<std::string> ids;

        void Fields(JsonFields& field) { field("Ids", ids); }
    };

    // SetData appends an id only when it is absent.
    CachedData _cache;
};

}
