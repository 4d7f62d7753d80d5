#pragma once

#include "engine/scene/world.h"
#include "engine/ui/layout.h"

namespace Tumbletile::Ui
{

/// Cuts off whatever lies below its object outside its rectangle, for the eye and for taps. The cut stays upright.
class Clip final : public Element
{
public:
    explicit Clip(Insets padding = {}) : _padding(padding) {}

    Insets Padding() const { return _padding; }

    void OnEnable() override { World::MarkChanged(); }
    void OnDisable() override { World::MarkChanged(); }
    void CopyLookTo(SceneObject& target) const override { target.Add<Clip>(_padding)->SetEnabled(Enabled()); }

private:
    Insets _padding;
};

}
