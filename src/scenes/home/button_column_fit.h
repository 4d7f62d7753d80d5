#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Tumbletile
{

class ButtonScreenManager;
class ChallengeShowButton;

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
    /// Fits the column again once something that the fit depends on may have changed.
    void OnLateUpdate() override;

private:
    /// A child of the column, and its challenge button if it has one, with whether that wanted to be shown.
    struct Watched
    {
        std::shared_ptr<SceneObject> child;
        Ref<ChallengeShowButton> button;
        bool wanted = false;
    };

    /// Whether the picture has changed since the last fit, or the column's children, or which of them want to be
    /// shown: all that the fit depends on.
    bool Unsettled();

    Wiring _wiring;
    std::uint64_t _fittedAt = std::numeric_limits<std::uint64_t>::max();
    std::vector<Watched> _watched;
};

}
