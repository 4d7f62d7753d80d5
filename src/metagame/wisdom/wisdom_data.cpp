#include "metagame/wisdom/wisdom_data.h"

#include "engine/storage/prefs.h"
#include "metagame/storage/stored_json.h"
#include "runtime/rounding.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr int FastWinDivisor = 8;
constexpr int SlowWinDivisor = 10;
constexpr int LeastPointsForAWin = 5;

}

void WisdomData::CalculateWisdom(int points, float levelTime, float timePassed)
{
    const bool wasFast = levelTime - timePassed > 0.5f * levelTime;
    _wisdomPoints =
        AddSaturated(_wisdomPoints, std::max(points / (wasFast ? FastWinDivisor : SlowWinDivisor), LeastPointsForAWin));
    Save();
}

void WisdomData::Load()
{
    _wisdomPoints = Prefs::GetInt(WisdomSaveKey);
    // The total only grows from nothing.
    RangeCheck range;
    range("points", _wisdomPoints, 0, std::numeric_limits<int>::max());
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
