#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace Tumbletile
{

class JsonFields;
class RangeCheck;

/// What the record of every challenge begins with. Times are ticks of the local clock.
struct ChallengeData
{
    std::int64_t eventEndTime = 0;
    /// The player has not joined this period yet.
    bool firstTimeShowing = true;
    bool isCompleted = false;
    std::int64_t lastTimeTokenCollected = 0;
    /// Not stored: the end read was one that no window could have. It counts as none until the controller gives it the
    /// end of the window open now (`BaseChallengeController::MendDamagedEnd`).
    bool eventEndDamaged = false;

    void Fields(JsonFields& field);
    /// A last collection that no clock could have written is taken to be now, so that nothing that was collected
    /// today counts as due again.
    void HoldDates(RangeCheck& range);
};

/// Keeps the stored record of one challenge. Each of its setters saves. See `StoredChallengeDataManager`.
class ChallengeDataManager : public Component
{
public:
    /// For a record that no controller initialises.
    bool initialiseSelf = false;

    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void Initialise() = 0;

    std::int64_t GetEventEndTime() const { return _shared.eventEndTime; }
    bool GetFirstTimeShowing() const { return _shared.firstTimeShowing; }
    bool GetIsCompleted() const { return _shared.isCompleted; }
    std::int64_t GetLastTimeTokenCollected() const { return _shared.lastTimeTokenCollected; }
    /// The stored end was one that no window could have, and has not been given one since.
    bool EventEndDamaged() const { return _shared.eventEndDamaged; }

    /// Also mends a damaged end.
    void SetEventEndTime(std::int64_t endTime);
    void SetFirstTimeShowing(bool firstTime);
    void SetIsCompleted(bool isComplete);
    void SetLastTimeTokenCollected(std::int64_t lastTime);

    void OnStart() override;

protected:
    ChallengeData _shared;
};

}
