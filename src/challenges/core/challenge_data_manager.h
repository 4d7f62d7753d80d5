#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace Tumbletile
{

class JsonFields;

/// What the record of every challenge begins with. Times are ticks.
struct ChallengeData
{
    std::int64_t eventEndTime = 0;
    /// The player has not joined this period yet.
    bool firstTimeShowing = true;
    bool isCompleted = false;
    std::int64_t lastTimeTokenCollected = 0;

    void Fields(JsonFields& field);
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

    void SetEventEndTime(std::int64_t endTime);
    void SetFirstTimeShowing(bool firstTime);
    void SetIsCompleted(bool isComplete);
    void SetLastTimeTokenCollected(std::int64_t lastTime);

    void OnStart() override;

protected:
    ChallengeData _shared;
};

}
