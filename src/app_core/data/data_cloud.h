#pragma once

#include "app_core/data/cloud_provider.h"
#include "app_core/modules/module.h"
#include "runtime/json_record.h"

#include <memory>
#include <optional>

namespace Tumbletile
{

/// A store of texts that is kept in step with a cloud provider.
class IDataCloud
{
public:
    virtual ~IDataCloud() = default;

    /// Raised with the ids for which a pull brought a newer value.
    Event<const std::vector<std::string>&> DataUpdated;
    Event<AccountStatus> AccountStatusChanged;

    /// Null before the store is initialised.
    virtual ICloudProvider* Cloud() const = 0;
    bool IsCloudAvailable() const { return Cloud() && Cloud()->IsAvailable(); }
    std::vector<std::string> GetAllIds() const { return Cloud() ? Cloud()->GetAllIds() : std::vector<std::string>(); }

    virtual void SaveString(const std::string& id, const std::string& data) = 0;
    virtual std::optional<std::string> LoadString(const std::string& id) const = 0;
    virtual void DeleteData(const std::string& id) = 0;
    /// Pulls, and then pushes.
    virtual void Sync() = 0;
};

/// One revision of a stored text.
struct DataInfo
{
    std::string id;
    std::string data;
    int revision = 0;

    void Fields(JsonFields& field);
};

/// Numbers each saved value, pushes the newest of each id to the provider, and keeps whichever revision is higher.
class DataCloud : public Module<DataCloud>, public IDataCloud
{
public:
    static constexpr std::string_view CacheSaveKey = "data-cloud-cache";
    static constexpr double SyncWithCloudFrequencyInSeconds = 120;

    /// What the per-app configuration says. It does not choose the provider.
    static bool NativeCloudEnabled();

    /// Uses a `LocalCloud` unless given another provider. Only the first call counts.
    void Initialize(std::unique_ptr<ICloudProvider> provider = nullptr);
    void TryToSignIn(bool availableUi = true);

    ICloudProvider* Cloud() const override { return _cloud.get(); }
    void SaveString(const std::string& id, const std::string& data) override;
    std::optional<std::string> LoadString(const std::string& id) const override;
    void DeleteData(const std::string& id) override;
    void Sync() override;

private:
    struct CachedData
    {
        /// What the provider is known to hold, one for each id.
        std::vector<DataInfo> cloudContent;
        /// In the order of saving.
        std::vector<DataInfo> sendToCloudQueue;

        void Fields(JsonFields& field);
    };

    const DataInfo* GetLatestData(const std::string& id) const;
    DataInfo* FindContent(const std::string& id);
    void SetContent(const DataInfo& info);
    void SaveCache() const;

    void UpdateCloudContent(const std::vector<std::string>& ids, bool saveCache);
    std::optional<DataInfo> ReadRemote(const std::string& id) const;
    bool TakeIfNewer(const DataInfo& remote);
    void ClearDataQueue();

    Task<> SyncLoop();
    Task<> ClearQueueLoop();
    void CloudOnDataUpdated(const std::vector<std::string>& ids);
    void CloudOnAccountChanged(AccountStatus status);

    std::unique_ptr<ICloudProvider> _cloud;
    CachedData _cache;
};

}
