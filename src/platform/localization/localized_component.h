#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// Renders when it is enabled and, while it is, whenever the language changes.
class ALocalizedComponent : public Component
{
public:
    virtual void OnLocalizationUpdate() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}
