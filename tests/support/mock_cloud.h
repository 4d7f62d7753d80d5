/*
 * Keeps cloud data in memory: `MockDataCloud` owns a `MockCloud` and passes saves, loads and
 * deletions straight to it, and its public `cache` holds the values.
 */
#pragma once

#include "app_core/data/data_cloud.h"
#include "runtime/ordered_map.h"

namespace Tumbletile
{

/// A cloud provider in memory.
class MockCloud : public ICloudProvider
{
public:
    OrderedMap<std::string, std::string> cache;

    // The cloud is ready, logged in and available from the start, whether or not this has been
    // called.
    void Initialize() override {}
    ModuleStatus GetModuleStatus() const override { return ModuleStatus::Ready; }
    AccountStatus GetAccountStatus() const override { return AccountStatus::LoggedIn; }
    bool IsAvailable() const override { return true; }
    void SetData(const std::string& key, std::string_view data) override { cache[key] = data; }
    std::string GetData(const std::string& key) const override { return cache.contains(key) ? cache.at(key) : ""; }
    void RemoveData(const std::string& key) override { cache.erase(key); }
    std::vector<std::string> GetAllIds() const override { return cache.Keys(); }
};

/// A data cloud without revisions, which writes straight to a `MockCloud`.
class MockDataCloud : public IDataCloud
{
public:
    // The pointer is still owned by this object and is valid only as long as it lives.
    ICloudProvider* Cloud() const override { return _cloud.get(); }
    void SaveString(const std::string& id, const std::string& data) override { _cloud->SetData(id, data); }
    void DeleteData(const std::string& id) override { _cloud->RemoveData(id); }
    void Sync() override { _cloud->Synchronize(); }

    std::optional<std::string> LoadString(const std::string& id) const override
    {
        // Asks `cache` itself, because `GetData` returns a string for a missing key as well and so
        // can't tell the two cases apart.
        return _cloud->cache.contains(id) ? std::optional(_cloud->GetData(id)) : std::nullopt;
    }

private:
    std::unique_ptr<MockCloud> _cloud = std::make_unique<MockCloud>();
};

}
