#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

class ButtonScreenManager;

namespace Ui
{
class RectTransform;
}

/// Shrinks a column of challenge buttons, down to a floor, so that every button that wants to be shown finds room
/// above the play button on a short screen. Past the floor the column's priorities decide which stay hidden.
class ButtonColumnFit final : public Component
{
public:
    struct Wiring
    {
        Ref<ButtonScreenManager> manager;
        Ref<Ui::RectTransform> column;
    };

    static constexpr float MinimumScale = 0.75f;

    explicit ButtonColumnFit(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The scale at which the wanted buttons just fit, between the floor and 1.
    float FitScale() const;
    void OnLateUpdate() override;

private:
    Wiring _wiring;
};

}
