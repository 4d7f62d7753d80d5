/*
 * Keeps the stored values in memory and writes their changes in batches. A setter changes `values`
 * at once and notes the change in `pending`, which `Commit`, called in the frame's last phase by
 * `CommitFrame`, hands to the database. `Open` puts the loaded rows in place and adds that frame
 * hook, and `Close` removes it; `StartOpening` may load ahead on another thread. The mutex guards
 * the rows and is released before events and log messages, so that those may call back in.
 */
#include "engine/storage/prefs.h"

#include "engine/scene/world.h"
#include "engine/storage/prefs_files.h"
#include "runtime/log.h"

#include <array>
#include <charconv>
#include <future>
#include <mutex>
#include <set>

namespace Tumbletile::Prefs
{
namespace
{

using Rows = PrefsDatabase::Rows;
using Tables = PrefsDatabase::Tables;
using Table = Rows Tables::*;

constexpr int framesBetweenRetries = 30;

struct Store
{
    std::mutex mutex;
    Tables values;
    // An empty value here is a deletion still to be written, whereas `values` drops the row. Each
    // key has one entry, so the last change before a commit wins.
    Tables pending;
    std::set<std::string> reportedKeys;
    std::unique_ptr<PrefsFiles> files;
    /// Being loaded, until `Open`.
    std::unique_ptr<PrefsFiles> opening;
    std::future<void> loaded;
    Condition condition = Condition::Sound;
    bool flushRequested = false;
    // `Commit` and `CommitFrame` use this flag and the frame counter without the mutex, so commits
    // belong on one thread.
    bool failing = false;
    int framesSinceFailure = 0;
    Event<const std::string&> writeFailed;
    Event<> writeRecovered;
    Event<> committing;
};

Store& TheStore()
{
    // Never destroyed, so that whatever is destroyed at exit may still use it.
    static Store& store = *new Store;
    return store;
}

std::optional<Value> Read(Table table, std::string_view key)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const Rows& rows = store.values.*table;
    const auto row = rows.find(key);
    return row == rows.end() ? std::nullopt : row->second;
}

void ReportWrongTypeOnce(std::string_view key)
{
    Store& store = TheStore();
    std::unique_lock lock(store.mutex);
    const bool isNew = store.reportedKeys.emplace(key).second;
    lock.unlock();
    if (isNew)
        Log::Error("The stored value \"" + std::string(key) + "\" is of the wrong type, and counts as absent.");
}

template <class T>
std::optional<T> ReadAs(Table table, std::string_view key)
{
    auto value = Read(table, key);
    if (!value)
        return std::nullopt;
    if (T* typed = std::get_if<T>(&*value))
        return std::move(*typed);
    ReportWrongTypeOnce(key);
    return std::nullopt;
}

/// Returns whether the rows changed.
bool Change(Rows& rows, const std::string& key, const std::optional<Value>& value)
{
    if (!value)
        return rows.erase(key) > 0;
    // A new key first gets an empty entry, which differs from any real value and so counts as a
    // change; writing 5 over 5 does not.
    return std::exchange(rows[key], value) != value;
}

void Write(Table table, std::string_view key, std::optional<Value> value)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // Setting the same value in every frame therefore adds nothing to write. The value may be
    // moved only after `Change` has copied it.
    if (Change(store.values.*table, std::string(key), value))
        (store.pending.*table)[std::string(key)] = std::move(value);
}

bool HasChangesToWrite(Store& store)
{
    std::lock_guard lock(store.mutex);
    return store.files && (!store.pending.prefs.empty() || !store.pending.records.empty());
}

/// Returns why the changes could not be written, if so.
std::optional<std::string> WritePending(Store& store)
{
    std::lock_guard lock(store.mutex);
    // Without files this counts as success, and `pending` keeps what was set before `Open`.
    if (!store.files)
        return std::nullopt;
    try
    {
        // `pending` is cleared only after `Apply` has returned, so a failure keeps the changes for
        // the next try. If only the flush fails, its request stays set and the next commit repeats
        // it.
        store.files->Database().Apply(store.pending);
        store.pending = {};
        if (store.flushRequested)
            store.files->Database().Flush();
        store.flushRequested = false;
        return std::nullopt;
    }
    catch (const StorageException& error)
    {
        return error.Message();
    }
}

void CommitFrame()
{
    Store& store = TheStore();
    // A failed commit sets the counter to 0, so the 30th frame after it tries again; changes made
    // meanwhile collect in `pending`.
    if (!store.failing || ++store.framesSinceFailure >= framesBetweenRetries)
        Commit();
}

template <class Number>
std::string ShortestText(Number number)
{
    std::array<char, 32> text;
    return std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr);
}

}

bool HasKey(std::string_view key)
{
    return Find(key).has_value();
}

int GetInt(std::string_view key, int fallback)
{
    const auto value = ReadAs<std::int64_t>(&Tables::prefs, key);
    // A stored integer outside the range of `int` gives the fallback, without a log message.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback)
{
    return static_cast<float>(ReadAs<double>(&Tables::prefs, key).value_or(fallback));
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return ReadAs<std::string>(&Tables::prefs, key).value_or(std::string(fallback));
}

void SetInt(std::string_view key, int value)
{
    Write(&Tables::prefs, key, std::int64_t{value});
}

void SetFloat(std::string_view key, float value)
{
    Write(&Tables::prefs, key, double{value});
}

void SetString(std::string_view key, std::string_view value)
{
    Write(&Tables::prefs, key, std::string(value));
}

void DeleteKey(std::string_view key)
{
    Write(&Tables::prefs, key, std::nullopt);
}

void DeleteAll()
{
    // `Keys` returns a copy, so deleting does not disturb the loop. Records are left alone.
    for (const std::string& key : Keys())
        DeleteKey(key);
}

void Save()
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // Nothing is written here: the next commit flushes, after it has applied the changes.
    store.flushRequested = true;
}

std::vector<std::string> Keys()
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.values.prefs)
        keys.push_back(key);
    return keys;
}

std::optional<Value> Find(std::string_view key)
{
    return Read(&Tables::prefs, key);
}

std::optional<std::string> Describe(std::string_view key)
{
    const auto value = Find(key);
    if (!value)
        return std::nullopt;
    if (const auto* integer = std::get_if<std::int64_t>(&*value))
        return ShortestText(*integer);
    // A float of 0.1 is stored as a double near 0.10000000149; turned back into a float, it reads
    // "0.1".
    if (const auto* real = std::get_if<double>(&*value))
        return ShortestText(static_cast<float>(*real));
    return std::get<std::string>(*value);
}

std::optional<std::string> GetRecord(std::string_view name)
{
    return ReadAs<std::string>(&Tables::records, name);
}

void SetRecord(std::string_view name, std::string_view text)
{
    Write(&Tables::records, name, std::string(text));
}

namespace
{

void Load(PrefsFiles& files)
{
    files.Load();
    files.RenewGoodCopy();
    try
    {
        files.Database().StartLog();
    }
    catch (const StorageException&)
    {
        // Then the first commit starts the log, and tells of what fails.
    }
}

}

void StartOpening()
{
    Store& store = TheStore();
    auto files = std::make_unique<PrefsFiles>();
    // The reference stays good because moving the pointer below does not move the object. An
    // exception from the load waits in the future until `Open` asks for it.
    store.loaded = std::async(std::launch::async, [&files = *files] { Load(files); });
    store.opening = std::move(files);
}

Condition Open()
{
    Store& store = TheStore();
    std::unique_ptr<PrefsFiles> files = std::move(store.opening);
    // Waits for the background load and rethrows its failure, before the frame hook is added or
    // any row is replaced.
    if (files)
        store.loaded.get();
    else
        Load(*(files = std::make_unique<PrefsFiles>()));
    World::On(FramePhase::Commit).Add(&CommitFrame);

    std::lock_guard lock(store.mutex);
    store.values = files->TakeRows();
    // Values set before opening win over the loaded rows. They also stay in `pending`, so the next
    // commit writes them.
    for (const Table table : {&Tables::prefs, &Tables::records})
    {
        for (const auto& [key, value] : store.pending.*table)
            Change(store.values.*table, key, value);
    }
    store.files = std::move(files);
    store.condition = store.files->ConditionAtOpen();
    return store.condition;
}

Condition ConditionAtOpen()
{
    return TheStore().condition;
}

bool Commit()
{
    Store& store = TheStore();
    // The listeners are told without the mutex held, and what they set now joins the same batch.
    if (HasChangesToWrite(store))
        store.committing.InvokeGuarded();
    const auto failure = WritePending(store);
    // Comparing with the last outcome gives one error and one event for a run of failures, however
    // many retries it takes.
    const bool wasFailing = std::exchange(store.failing, failure.has_value());
    store.framesSinceFailure = 0;
    if (failure && !wasFailing)
    {
        Log::Error("Progress could not be saved, and will be tried again. " + *failure);
        store.writeFailed.InvokeGuarded(*failure);
    }
    else if (!failure && wasFailing)
    {
        Log::Info("Progress is being saved again.");
        store.writeRecovered.InvokeGuarded();
    }
    return !failure;
}

bool Close()
{
    // A load that was started but not taken over is finished first, so that values set meanwhile
    // can still be written.
    if (TheStore().opening)
    {
        try
        {
            Open();
        }
        catch (const StorageException&)
        {
            return false;
        }
    }
    const bool written = Commit();
    World::On(FramePhase::Commit).Remove(&CommitFrame);

    Store& store = TheStore();
    std::unique_lock lock(store.mutex);
    // With the files taken out under the mutex, a later commit finds nothing to write to, and the
    // copying below holds up no reader.
    const auto files = std::move(store.files);
    lock.unlock();
    // The good copy is renewed only when the last commit went through.
    if (files && written)
        files->RenewGoodCopy();
    return written;
}

Event<const std::string&>& OnWriteFailed()
{
    return TheStore().writeFailed;
}

Event<>& OnWriteRecovered()
{
    return TheStore().writeRecovered;
}

Event<>& OnCommitting()
{
    return TheStore().committing;
}

}
