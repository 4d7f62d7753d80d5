#include "metagame/wisdom/wisdom_data.h"

#include "engine/storage/prefs.h"
#include "metagame/hub/data_manager.h"
#include "metagame/storage/stored_json.h"
#include "runtime/rounding.h"

#include <algorithm>
#include <limits>

namespace Tumbletile
{

namespace
{

constexpr int FastWinDivisor = 8;
constexpr int SlowWinDivisor = 10;
constexpr int LeastPointsForAWin = 5;
/// Far more than a win gives: its share is an eighth of the level's score, which is at most ten points a triple, so
/// that only a level of 8000 triples would reach it.
constexpr int MostPointsForAWin = 10000;

}

void WisdomData::CalculateWisdom(int points, float levelTime, float timePassed)
{
    const bool wasFast = levelTime - timePassed > 0.5f * levelTime;
    _wisdomPoints =
        AddSaturated(_wisdomPoints, std::max(points / (wasFast ? FastWinDivisor : SlowWinDivisor), LeastPointsForAWin));
    Save();
}

int WisdomData::MostPointsAt(int levelIndex)
{
    // The player has won fewer levels than the number of the level to play next.
    return MultiplySaturated(std::max(levelIndex, 0), MostPointsForAWin);
}

void WisdomData::Load()
{
    _wisdomPoints = Prefs::GetInt(WisdomSaveKey);
    // The total only grows from nothing, by what the levels won give.
    const auto hub = DataManager::Get();
    RangeCheck range;
    range("points", _wisdomPoints, 0, hub ? MostPointsAt(hub->GlobalLevelIndex()) : std::numeric_limits<int>::max());
    ReportOutOfRange(WisdomSaveKey, range);
    if (!range.Outside().empty())
        Save();
}

void WisdomData::Save() const
{
    Prefs::SetInt(WisdomSaveKey, _wisdomPoints);
    Prefs::Save();
}

}
