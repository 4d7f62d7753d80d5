#pragma once

#include "engine/ui/layout.h"

namespace Tumbletile
{

enum class AdjustForEnum
{
    None,
    Top,
    Bottom,
};

/// Moves its part of the frame-rate monitor clear of the top notch or of the footer banner, once.
class FrameMonitorCustomPositioning final : public Ui::Element
{
public:
    explicit FrameMonitorCustomPositioning(AdjustForEnum adjustFor) : _abjustForEnum(adjustFor) {}

    void AbjustPositionFromTop() const;
    void AbjustPositionFromBottom() const;

    void OnStart() override;

private:
    void MoveUp(float pixels) const;

    AdjustForEnum _abjustForEnum;
};

}
