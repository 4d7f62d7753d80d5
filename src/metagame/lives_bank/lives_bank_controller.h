#pragma once

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/lives_bank/received_life_info.h"

#include <vector>

namespace Tumbletile
{

/// Keeps the lives that the community has sent until the player takes them.
class LivesBankController : public SingletonBehaviourWithGet<LivesBankController>
{
public:
    /// The bank's limit is tested once, before the first.
    void GiveMultipleLivesToBank(const std::vector<ReceivedLifeInfo>& lives);
};

}
