#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// Keeps the record of the star chest and the level chest.
class ChestChallengeDataManager : public Component
{
public:
    void Initialise();
    bool Initialized() const;
};

}
