#pragma once

#include "challenges/core/challenge_data_manager.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

/// A sale's record as one JSON object under its own preference key, written after every change. `Record` names the
/// framework's fields that it keeps, `EventEndTime` and `FirstTimeShowing`, and perhaps `IsCompleted`; the others
/// live in memory only. A key that is absent is written with the defaults.
template <class Record>
class SaleDataManager : public ChallengeDataManager
{
public:
    explicit SaleDataManager(std::string key) : _key(std::move(key)) {}

    void Initialise() override { Load(); }

    void Save() override
    {
        _record.EventEndTime = _shared.eventEndTime;
        _record.FirstTimeShowing = _shared.firstTimeShowing;
        if constexpr (requires { _record.IsCompleted; })
            _record.IsCompleted = _shared.isCompleted;
        SaveStored(_key, _record);
    }

    void Load() override
    {
        const auto stored = LoadStored<Record>(_key);
        if (!stored)
            return Save();
        _record = *stored;
        _shared.eventEndTime = _record.EventEndTime;
        _shared.firstTimeShowing = _record.FirstTimeShowing;
        if constexpr (requires { _record.IsCompleted; })
            _shared.isCompleted = _record.IsCompleted;
        if constexpr (requires { _record.EventEndDamaged; })
            _shared.eventEndDamaged = _record.EventEndDamaged;
    }

protected:
    Record _record;

private:
    std::string _key;
};

}
