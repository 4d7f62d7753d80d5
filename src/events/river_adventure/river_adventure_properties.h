#pragma once

#include "challenges/core/base_challenge_properties.h"

namespace Tumbletile
{

/// The settings of the river adventure. The car race reads its level, from which the race runs in its later window.
class RiverAdventureProperties : public BaseChallengeProperties
{
};

}
