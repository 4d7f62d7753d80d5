/*
 * Keeps revisioned texts in a local cache and in step with a cloud provider. `SaveString` appends
 * to a queue, and `Sync` pulls newer revisions into `cloudContent`, pushes the newest queued ones
 * and empties the queue. Reads take the highest revision across both lists. `Initialize` has to
 * come first, since it replaces the lists with the stored record; it also starts one routine that
 * syncs and one that thins the queue.
 */
#include "app_core/data/data_cloud.h"

#include "app_core/data/data_cache_lite.h"
#include "app_core/data/local_cloud.h"
#include "app_core/declination/app_declination_manager.h"
#include "engine/host/application.h"
#include "engine/scene/waits.h"
#include "foundation/cache/damaged_record.h"
#include "platform/native_logger/android_native_logger.h"

#include <algorithm>

namespace Tumbletile
{

using NativePlugins::Android::NativeLogger;

void DataInfo::Fields(JsonFields& field)
{
    // These names are the format of both the local cache and the record pushed to the provider, so
    // a renamed one no longer matches what is already stored.
    field("Id", id);
    field("Data", data);
    field("Revision", revision);
}

void DataCloud::CachedData::Fields(JsonFields& field)
{
    field("CloudContent", cloudContent);
    field("SendToCloudQueue", sendToCloudQueue);
}

bool DataCloud::NativeCloudEnabled()
{
    if (Application::Platform() == RuntimePlatform::IPhonePlayer)
        return AppDeclinationManager::IOS()->iCloudEnabled;
    // Each platform's settings are asked for only on that platform; any other platform gives
    // false.
    return Application::Platform() == RuntimePlatform::Android && AppDeclinationManager::Android()->googleDriveEnabled;
}

void DataCloud::Initialize(std::unique_ptr<ICloudProvider> provider)
{
    if (_cloud)
        return;
    Debug::LogBreadcrumb(this, "Initialize");
    // Loaded before the provider starts, because its events compare remote revisions with this
    // cache. Without a stored record both lists start empty.
    const auto stored = LoadUnlessDamaged<CachedData, DataCacheLite>(CacheSaveKey);
    _cache = stored.value_or(CachedData{});

    _cloud = provider ? std::move(provider) : std::make_unique<LocalCloud>();
    // Subscribed before `Initialize`, so that an event raised during it is not missed.
    _cloud->AccountChanged.Add(this, &DataCloud::CloudOnAccountChanged);
    _cloud->DataUpdated.Add(this, &DataCloud::CloudOnDataUpdated);
    _cloud->Initialize();

    StartRoutine(SyncLoop());
    StartRoutine(ClearQueueLoop());
}

void DataCloud::TryToSignIn(bool availableUi)
{
    if (_cloud)
        _cloud->TryToSignIn(availableUi);
}

void DataCloud::SaveString(const std::string& id, const std::string& data)
{
    // An unchanged text adds no revision. Otherwise the first save of an id gets revision 0 and
    // each later one the latest plus 1, so 4 in the cloud content is followed by 5 in the queue.
    const DataInfo* latest = GetLatestData(id);
    if (latest && latest->data == data)
        return;
    // `latest` may point into this queue. The new entry is built before the queue can grow and
    // move, and `latest` must not be used afterwards.
    _cache.sendToCloudQueue.push_back({id, data, latest ? latest->revision + 1 : 0});
    SaveCache();
}

std::optional<std::string> DataCloud::LoadString(const std::string& id) const
{
    const DataInfo* latest = GetLatestData(id);
    return latest ? std::optional(latest->data) : std::nullopt;
}

void DataCloud::DeleteData(const std::string& id)
{
    const auto hasId = [&](const DataInfo& info) { return info.id == id; };
    // Both lists have to lose the id, or `GetLatestData` would still find it in the other.
    std::erase_if(_cache.cloudContent, hasId);
    std::erase_if(_cache.sendToCloudQueue, hasId);
    SaveCache();
    if (_cloud)
        _cloud->RemoveData(id);
}

void DataCloud::Sync()
{
    if (!IsCloudAvailable())
        return;
    Debug::LogBreadcrumb(this, "Sync");
    NativeLogger::Info("Sync");
    // Passes false because the cache is saved once at the end. `DataUpdated` handlers run inside
    // this call and may save new values, so the queue is read only after it.
    UpdateCloudContent(_cloud->GetAllIds(), false);

    for (const DataInfo& queued : std::vector(_cache.sendToCloudQueue))
    {
        const DataInfo* latest = GetLatestData(queued.id);
        // The same pointer means that the content is already the newest. With content at revision
        // 2 and the queue at 3, 4 and 5, the first pass pushes 5 and records it as content; the
        // other two then find a tie, which the content wins, and push nothing.
        if (latest == FindContent(queued.id))
            continue;
        // A copy, so that what is recorded as content is exactly what was pushed, even if
        // `SetData` sets off a change to the lists.
        const DataInfo pushed = *latest;
        _cloud->SetData(pushed.id, DataCacheLite::SerializeAndEncode(pushed));
        SetContent(pushed);
    }
    _cache.sendToCloudQueue.clear();
    SaveCache();
}

const DataInfo* DataCloud::GetLatestData(const std::string& id) const
{
    const DataInfo* latest = nullptr;
    // The content comes first, so that it wins a tie.
    for (const auto* entries : {&_cache.cloudContent, &_cache.sendToCloudQueue})
    {
        for (const DataInfo& info : *entries)
        {
            // The result points into one of the lists and holds only until that list changes.
            if (info.id == id && (!latest || info.revision > latest->revision))
                latest = &info;
        }
    }
    return latest;
}

DataInfo* DataCloud::FindContent(const std::string& id)
{
    const auto content = std::ranges::find(_cache.cloudContent, id, &DataInfo::id);
    return content == _cache.cloudContent.end() ? nullptr : &*content;
}

void DataCloud::SetContent(const DataInfo& info)
{
    // Replacing in place keeps one entry for each id, which `FindContent` and the pointer test in
    // `Sync` rely on.
    if (DataInfo* content = FindContent(info.id))
        *content = info;
    else
        _cache.cloudContent.push_back(info);
}

void DataCloud::SaveCache() const
{
    DataCacheLite::SaveData(CacheSaveKey, _cache);
}

void DataCloud::UpdateCloudContent(const std::vector<std::string>& ids, bool saveCache)
{
    Debug::LogBreadcrumb(this, "UpdateCloudContent");
    std::vector<std::string> changed;
    for (const std::string& id : ids)
    {
        const auto remote = ReadRemote(id);
        // `TakeIfNewer` files a record under the id inside it, so a mismatched one would overwrite
        // another id's content.
        if (remote && remote->id != id)
            Debug::LogException(ArgumentException("You are trying to set values for different ids: to '" + id +
                                                  "' from '" + remote->id + "'"));
        else if (remote && TakeIfNewer(*remote))
            changed.push_back(id);
    }
    if (changed.empty())
        return;
    if (saveCache)
        SaveCache();
    // Raised after the content is updated, so that a handler calling `LoadString` sees the new
    // value.
    DataUpdated.Invoke(changed);
}

std::optional<DataInfo> DataCloud::ReadRemote(const std::string& id) const
{
    try
    {
        const std::string encoded = _cloud->GetData(id);
        NativeLogger::Info("UpdateCloudContent " + id + " - " + (encoded.empty() ? "NULL" : encoded));
        auto remote = DataCacheLite::DecodeAndDeserialize<DataInfo>(encoded);
        if (!remote)
        {
            Debug::LogErrorFormat("REMOTE {0} is NULL", id);
            // Caught just below, so an empty value ends like damaged Base64 or JSON: it is logged,
            // this id is skipped and the others go on.
            throw InvalidDataException("The value is empty.");
        }
        NativeLogger::Info(Format("Remote id {0}, revision {1}, data {2}", remote->id, remote->revision, remote->data));
        return remote;
    }
    catch (const Exception& error)
    {
        NativeLogger::Info("Can't parse data of the id " + id + " - Error: " + Describe(error));
        return std::nullopt;
    }
}

bool DataCloud::TakeIfNewer(const DataInfo& remote)
{
    const DataInfo* content = FindContent(remote.id);
    // Compares with the content alone. If remote 6 replaces content 5, a queued 7 still counts as
    // the latest and is pushed later, while a queued 6 loses the tie.
    if (content && content->revision >= remote.revision)
    {
        NativeLogger::Info(
            Format("Didn't Update Current Item: Revision is lower or the same on the remote: local - {0}, remote - {1}",
                   content->revision, remote.revision));
        return false;
    }
    NativeLogger::Info(content ? "Update Current Item" : "Set New Item");
    SetContent(remote);
    return true;
}

void DataCloud::ClearDataQueue()
{
    Debug::LogBreadcrumb(this, "ClearDataQueue");
    // `erase_if` moves entries while it runs, so the test looks at a copy. Revisions 3, 4 and 5 of
    // one id leave only 5.
    const auto queue = _cache.sendToCloudQueue;
    const auto isSuperseded = [&](const DataInfo& info) {
        return std::ranges::any_of(
            queue, [&](const DataInfo& other) { return other.id == info.id && other.revision > info.revision; });
    };
    if (std::erase_if(_cache.sendToCloudQueue, isSuperseded) > 0)
        SaveCache();
}

Task<> DataCloud::SyncLoop()
{
    while (true)
    {
        co_await WaitUntil([this] { return _cloud->IsAvailable(); });
        Guarded([this] { Sync(); });
        co_await DelayRealtime(SyncWithCloudFrequencyInSeconds);
    }
}

Task<> DataCloud::ClearQueueLoop()
{
    while (true)
    {
        // Runs whether or not the provider is available, which keeps the queue short while nothing
        // can be pushed.
        co_await DelayRealtime(SyncWithCloudFrequencyInSeconds);
        ClearDataQueue();
    }
}

void DataCloud::CloudOnDataUpdated(const std::vector<std::string>& ids)
{
    UpdateCloudContent(ids, true);
}

void DataCloud::CloudOnAccountChanged(AccountStatus status)
{
    using enum AccountStatus;
    Debug::LogBreadcrumb(this, "CloudOnAccountChanged");
    // Cleared before the `Sync` below, so that texts cached for one account are not pushed to
    // another. A plain `LoggedIn` keeps the cache and pushes what is queued.
    if (status == LoggedOut || status == LoggedInAnotherAccount || status == LoggedOutFromCurrentAccount)
    {
        _cache = {};
        SaveCache();
    }
    if (status == LoggedIn || status == LoggedInAnotherAccount)
        Sync();
    // Comes last, so that handlers find the cache already cleared or synced.
    AccountStatusChanged.Invoke(status);
}

}
