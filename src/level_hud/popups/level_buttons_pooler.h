#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// Marks the object under which level buttons are pooled.
class LevelButtonsPooler final : public Component
{
};

}
