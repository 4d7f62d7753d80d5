#pragma once

#include "foundation/singletons/singleton.h"
#include "metagame/wisdom/wisdom_data.h"

namespace Tumbletile
{

class LevelRuntimeData;

/// Awards wisdom points for won levels, in the edition that has them.
class WisdomController : public Singleton<WisdomController>
{
public:
    WisdomController() { _wisdomData.Load(); }

    /// Starts listening for won levels.
    void Initialize();
    void CalculateWisdom(const LevelRuntimeData& level);

    int WisdomPoints() const { return _wisdomData.WisdomPoints(); }

private:
    WisdomData _wisdomData;
};

}
