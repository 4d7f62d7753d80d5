#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

/// A screen's two rows, in which reward icons line up before they fly.
class RewardsTargetAnimation final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::RectTransform> startPositionBelow;
        Ref<Ui::RectTransform> startPositionAbove;
        Ref<Ui::RowLayout> layoutGroupBelow;
        Ref<Ui::RowLayout> layoutGroupAbove;
    };

    static constexpr float IconSize = 130;

    explicit RewardsTargetAnimation(Wiring wiring) : _parts(std::move(wiring)) {}

    const Ref<Ui::RectTransform>& StartPositionBelow() const { return _parts.startPositionBelow; }
    const Ref<Ui::RectTransform>& StartPositionAbove() const { return _parts.startPositionAbove; }

    /// While it is off, the icons keep their places.
    void SetLayoutEnabled(bool enabled) const;
    void ResetPosition() const;

    void OnCreate() override;

private:
    Wiring _parts;
    Vector2 _originalPositionBelow;
    Vector2 _originalPositionAbove;
};

/// The lower row lies on the middle of the new node, which the caller may move: `Ui::Node(rows).CenterAt(...)`.
/// Icons fly straight up or down, so centre it on the destination.
Ref<RewardsTargetAnimation> BuildRewardsTargetAnimation(Ui::Node parent);

}
