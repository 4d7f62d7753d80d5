#pragma once

#include "engine/storage/prefs.h"
#include "runtime/json_record.h"
#include "runtime/log.h"

#include <mutex>
#include <string>

namespace Tumbletile::Device
{

/// What a local service keeps across launches: a JSON record that is committed with the frame's preferences, and
/// that clearing those leaves alone. Usable from any thread.
template <class Record>
class StoredRecord
{
public:
    /// A stored text that cannot be read is reported, and the record starts afresh.
    explicit StoredRecord(std::string name) : _name(std::move(name))
    {
        const auto text = Prefs::GetRecord(_name);
        if (!text)
            return;
        if (auto stored = TryFromJsonText<Record>(*text))
            _record = std::move(*stored);
        else
            Log::Warning("The stored state of \"" + _name + "\" cannot be read, and starts afresh.");
    }

    Record Get() const
    {
        std::lock_guard lock(_mutex);
        return _record;
    }

    /// `_state.Update([](State& state) { ++state.launches; })`. The change must not use this object.
    template <class Change>
    void Update(Change change)
    {
        std::lock_guard lock(_mutex);
        change(_record);
        Prefs::SetRecord(_name, ToJsonText(_record));
    }

private:
    std::string _name;
    mutable std::mutex _mutex;
    Record _record = {};
};

}
