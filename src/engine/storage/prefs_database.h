#pragma once

#include "engine/storage/prefs.h"
#include "engine/storage/storage_exception.h"

#include <map>
#include <memory>

struct sqlite3;

namespace Tumbletile
{

/// The file is not a sound preference store, as opposed to one that cannot be reached.
class DamagedDatabaseException : public StorageException
{
public:
    using StorageException::StorageException;
};

/// The SQLite file behind `Prefs`. Every failure throws a `StorageException`.
class PrefsDatabase
{
public:
    /// Rows by key. As a set of changes, a key without a value is one to delete.
    using Rows = std::map<std::string, std::optional<Prefs::Value>, std::less<>>;

    struct Tables
    {
        Rows prefs = {};
        Rows records = {};
    };

    /// Opens or makes the file. A damaged one is left as it is, and throws `DamagedDatabaseException`.
    explicit PrefsDatabase(std::string path);

    Tables Load();

    /// Makes all of the changes or none. They outlast the process at once, and a power cut after `Flush`.
    void Apply(const Tables& changes);
    void Flush();

    /// The bytes of a file with the same contents, which are checked first.
    std::string Copy();

    /// Starts an empty write-ahead log without changing any value, so that the next `Apply` need not.
    void StartLog();

private:
    class Statement;

    void Execute(const std::string& sql);
    void CheckIntegrity();
    Rows LoadTable(const std::string& table);
    void ApplyToTable(const std::string& table, const Rows& changes);
    int Check(int result) const;

    std::string _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    bool _hasUnflushedChanges = false;
};

}
