#include "engine/storage/prefs_files.h"

#include "engine/storage/data_folder.h"
#include "runtime/log.h"

namespace Tumbletile
{
namespace
{

constexpr std::string_view databaseName = "prefs.db";
constexpr std::string_view goodCopyName = "prefs.db.good";
constexpr std::size_t pageSize = 4096;

/// Moves a file and its write-ahead log to a name that nothing has yet.
void SetAside(std::string_view damaged)
{
    const std::string name(damaged);
    std::string newName;
    for (int number = 1; newName.empty() || DataFolder::Exists(newName); ++number)
        newName = name + ".damaged-" + std::to_string(number);

    if (DataFolder::Exists(name + "-wal"))
        DataFolder::Rename(name + "-wal", newName + "-wal");
    DataFolder::Delete(name + "-shm");
    DataFolder::Rename(name, newName);
    Log::Warning(DataFolder::PathOf(name) + " is damaged and has been set aside as " + newName);
}

/// SQLite takes an empty file for a new database, and fills a last page that is cut short with zeros. But ours is never
/// empty once it has had a good copy made, and holds whole pages unless a write-ahead log has yet to be merged into it.
bool WasCutShort()
{
    const std::optional<std::string> contents = DataFolder::Read(databaseName);
    if (!contents)
        return false;
    if (contents->empty())
        return DataFolder::Exists(goodCopyName);
    return contents->size() % pageSize != 0 && !DataFolder::Exists(std::string(databaseName) + "-wal");
}

}

PrefsFiles::PrefsFiles() : _lock(DataFolder::PathOf("lock"), File::Mode::Append)
{
    if (!_lock.TryLock())
        throw StorageException("Another copy of the game is already running on " + DataFolder::Path());
}

void PrefsFiles::Load()
{
    if (!WasCutShort() && TryLoad())
        return;

    SetAside(databaseName);
    _condition = TryRestore() ? Prefs::Condition::Restored : Prefs::Condition::Lost;
    if (_condition == Prefs::Condition::Lost)
        _database.emplace(DataFolder::PathOf(databaseName));
}

void PrefsFiles::RenewGoodCopy()
{
    try
    {
        const std::string copy = _database->Copy();
        if (DataFolder::Read(goodCopyName) != copy)
            DataFolder::Write(goodCopyName, copy);
    }
    catch (const StorageException& error)
    {
        Log::Warning("The spare copy of the saved game was not renewed. " + error.Message());
    }
}

bool PrefsFiles::TryLoad()
{
    try
    {
        _rows = _database.emplace(DataFolder::PathOf(databaseName)).Load();
        return true;
    }
    catch (const DamagedDatabaseException&)
    {
        _database.reset();
        return false;
    }
}

bool PrefsFiles::TryRestore()
{
    const std::string copy = DataFolder::Read(goodCopyName).value_or("");
    if (copy.empty())
        return false;
    try
    {
        DataFolder::Write(databaseName, copy);
    }
    catch (const StorageException&)
    {
        // An empty file makes the next launch try again, where no file would make it start afresh.
        File marker(DataFolder::PathOf(databaseName), File::Mode::Append);
        throw;
    }
    if (TryLoad())
        return true;
    SetAside(databaseName);
    return false;
}

}
