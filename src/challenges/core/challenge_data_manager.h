#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// The stored record of one challenge.
class ChallengeDataManager : public Component
{
public:
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void Initialise() = 0;
};

}
