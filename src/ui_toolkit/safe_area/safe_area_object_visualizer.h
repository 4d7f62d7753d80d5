#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// A development aid: outlines the safe area on the canvas above it.
class SafeAreaObjectVisualizer final : public Component
{
public:
    void OnStart() override;
};

}
