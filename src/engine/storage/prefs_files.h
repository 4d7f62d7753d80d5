#pragma once

#include "engine/storage/file.h"
#include "engine/storage/prefs_database.h"

namespace Tumbletile
{

/// The preference store's files in the data folder: the lock that keeps other copies of the game out, prefs.db, and
/// the last good copy that takes its place when it is damaged.
class PrefsFiles
{
public:
    /// Takes the lock, or throws `StorageException`.
    PrefsFiles();

    /// Opens the database, mending it if need be, or throws `StorageException`. A new one waits for the disk a few
    /// times, so this may run on another thread, while nothing else uses these files.
    void Load();

    PrefsDatabase& Database() { return *_database; }
    Prefs::Condition ConditionAtOpen() const { return _condition; }

    /// The rows that the database held when it was opened.
    PrefsDatabase::Tables TakeRows() { return std::move(_rows); }

    /// A failure is logged, and leaves the previous copy as it is.
    void RenewGoodCopy();

private:
    bool TryLoad();
    bool TryRestore();

    File _lock;
    std::optional<PrefsDatabase> _database;
    PrefsDatabase::Tables _rows;
    Prefs::Condition _condition = Prefs::Condition::Sound;
};

}
