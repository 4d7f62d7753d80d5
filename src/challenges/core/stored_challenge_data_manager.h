#pragma once

#include "challenges/core/challenge_data_manager.h"
#include "metagame/storage/stored_json.h"
#include "runtime/date_time.h"

namespace Tumbletile
{

/// A challenge's record as JSON under one preference key. One that is absent or unreadable starts anew.
template <std::derived_from<ChallengeData> Record = ChallengeData>
class StoredChallengeDataManager : public ChallengeDataManager
{
public:
    explicit StoredChallengeDataManager(std::string key) : _key(std::move(key)) {}

    void Initialise() override { Load(); }

    void Save() override
    {
        static_cast<ChallengeData&>(_record) = _shared;
        SaveStored(_key, _record);
    }

    /// With `_storesHeldRecord`, a record that was held to its ranges is stored as held, so that it is reported once;
    /// one with a damaged end is stored when the controller gives it the window's end.
    void Load() override
    {
        bool held = false;
        const auto stored = LoadStored<Record>(_key, [&](Record& record, RangeCheck& range) {
            HoldToSettings(record, range);
            held = !range.Outside().empty();
        });
        if (!stored)
            return Save();
        _record = *stored;
        _shared = _record;
        if (held && _storesHeldRecord && !_shared.eventEndDamaged)
            Save();
    }

protected:
    /// For a record whose values are all mended as it is read, but for its end: nothing else waits for a controller.
    bool _storesHeldRecord = false;

    /// Holds the values of a record just read whose ranges come from the challenge's settings.
    virtual void HoldToSettings(Record&, RangeCheck&) {}

    /// Changes one of the record's fields and saves the record.
    template <class T>
    void Store(T& field, T value)
    {
        field = std::move(value);
        Save();
    }

    /// For a record with `eventActivated` and `properActivationDate`: the day from which the event's cycle counts,
    /// which the first call fixes at `now`.
    DateTime FixedActivationDate(DateTime now)
    {
        if (!_record.eventActivated)
        {
            _record.properActivationDate = now;
            _record.eventActivated = true;
            Save();
        }
        return _record.properActivationDate;
    }

    /// For the challenge's own fields. Those of `ChallengeData` are in `_shared`.
    Record _record;

private:
    std::string _key;
};

}
